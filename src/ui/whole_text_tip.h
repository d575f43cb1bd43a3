// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace ui {

// While the text of `box` is wider (or, in a multi-line box, taller) than the box
// shows, hovering it shows the whole text as a tooltip; text that fits shows none. A
// long result would otherwise be cut off with no sign of it.
void ShowWholeTextWhenClipped(QLineEdit& box);
void ShowWholeTextWhenClipped(QPlainTextEdit& box);
void ShowWholeTextWhenClipped(QLabel& label);

// Whether the control's text is cut off; false for other kinds of control.
bool IsTextClipped(const QWidget& control);

}  // namespace ui
