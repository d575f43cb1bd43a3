// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ui/control_table.h"

class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace ui {

// A child window's design: how the main window frames and places it, and the form's
// name, font and background, which its controls take unless their own design differs.
// The size in twips is the area the controls are laid out in; a frame adds its title
// bar and borders around it.
struct ChildWindowDesign {
  enum class Frame { None, Fixed };
  enum class Placement { TopLeft, Centred };

  QString caption;
  int widthTwips = 0;
  int heightTwips = 0;
  Frame frame = Frame::None;
  Placement placement = Placement::TopLeft;
  bool minimizeButton = false;
  const char* name = nullptr;  // the form's design name, its objectName
  FontDesign font = {};
  int paper = kSystemColour;
  // Esc closes the window; only for windows whose closing loses no edit.
  bool escapeCloses = false;
};

// The content of a child window. Tab and Shift+Tab cycle through its own tab stops
// only, in the focus chain's order, and never leave it for the toolbar or another
// child window. Enter on a focused button of the kit presses it.
class ChildForm : public QWidget {
  Q_OBJECT

 public:
  explicit ChildForm(ChildWindowDesign design, QWidget* parent = nullptr);

  const ChildWindowDesign& design() const { return m_design; }
  // Closes the child window that holds this form (or the form itself when unframed),
  // running the form's closeEvent.
  void CloseWindow();

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  ChildWindowDesign m_design;
};

// Frames `form` as a child window of `area` per its design (caption, size, frame,
// top-left or centred placement) and shows it in front. A centred window is centred
// on a main window of `mainTwips` (outer size), 2000 twips above the middle.
QMdiSubWindow* ShowChild(QMdiArea& area, ChildForm* form, QSize mainTwips);

// Sends a Tab keystroke to the focused control, so the focus moves to the next one.
void SendTab();

// Makes Enter (or keypad Enter) in any field of `form` press `button`, as a dialog's
// default button works. Enter on another push button presses that button instead;
// Ctrl+Enter is left to the field (a new line in a multi-line box).
class DefaultButton : public QObject {
  Q_OBJECT

 public:
  DefaultButton(QWidget& form, QPushButton& button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& m_form;
  QPointer<QPushButton> m_button;
};

// The invisible default button that only sends Tab, so Enter moves to the next field.
// It lies at its designed place, outside the visible part of the window.
QPushButton* AddTabButton(QWidget& form, const char* objectName, const QRect& place);

}  // namespace ui
