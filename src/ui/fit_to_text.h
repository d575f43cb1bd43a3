// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;
class QLabel;
class QRect;
class QString;
class QWidget;

namespace ui {

// Places a label that is sized to its text: the designed place fits the designed
// font, so with another font the label takes its text's size, keeping the designed
// top and, for centred labels, the designed centre (else the designed left edge).
void FitToText(QLabel& label, const QRect& design);

// The design's face is not on every system: with a wider substitute, a text that must
// stay on one line is set smaller, down to 6 points, until it fits `room` pixels.
QFont FontToFit(const QFont& design, const QString& text, int room);

// The caption of a label, button, check box, option button or frame, in `font`, fits
// inside what the control's style leaves for it: its whole height with descenders, and
// a word-wrapped label's text within its contents once wrapped.
bool CaptionFits(const QWidget& control, const QFont& font);

// Sets the control's font smaller, down to 6 points, until its caption fits (a
// substitute face may be wider or taller than the designed one).
void FitCaption(QWidget& control);

// The same, with the caption the control has then, just before it first paints: the
// fonts are first read after the window is on the screen, as for any plain window,
// instead of before it shows.
void FitCaptionWhenPainted(QWidget& control);

}  // namespace ui
