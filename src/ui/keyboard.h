// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

class QPlainTextEdit;
class QPushButton;
class QShortcut;
class QWidget;

// What keyboard users need beyond the designed tab orders: shortcuts for buttons,
// Enter on a focused button, Ctrl+Enter for a new line, focus that stays in its area.
namespace ui {

// A shortcut for `button` that acts while the focus is anywhere in `window` and only
// while the button is enabled and shown, as a click would. The button's caption stays
// as designed; its tooltip names the keys ("Ctrl+S").
QShortcut* AddButtonShortcut(QWidget& window, QPushButton& button, const QKeySequence& keys);

// Enter or Return on the focused `button` presses it; outside a dialog a push button
// ignores them by itself.
void PressOnEnter(QPushButton& button);

// Ctrl+Enter starts a new line in `box`, where the window's default button takes the
// plain Enter.
void BreakLineOnCtrlEnter(QPlainTextEdit& box);

// Moves the focus to the next (or previous) tab stop inside `area`, wrapping round at
// its ends and never leaving it: the tab stops are the enabled controls shown in
// `area` that take the focus on Tab. False when `area` has none to move to.
bool FocusNextTabStopWithin(QWidget& area, bool next);

}  // namespace ui
