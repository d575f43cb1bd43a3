// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

#include "ui/twips.h"

// Every window is laid out from a table of its controls, as designed in twips, and
// built by one builder: a reviewer checks the table line by line against the design.
namespace ui {

// The words of a window's design table; a window file takes them all with
// `using namespace ui::design;`.
inline namespace design {

// The kinds of control the windows are built from.
// - A FittedLabel takes its text's size, keeping the designed top and, when centred,
//   the designed centre: the designed place fits the designed font only.
// - A CheckBox has three states; a click only checks or unchecks it, greyed comes from
//   the program.
// - A Picture shows the image its text names, centred in a sunken border.
// - A TabButton is the default button that only sends Tab, so Enter moves to the next
//   field; it takes no focus and usually lies outside the visible part of the window.
// - A List shows the lines of a model the window gives it, one of which can be current.
enum class Kind {
  Label,
  FittedLabel,
  Box,
  MultiLineBox,
  Combo,
  List,
  Button,
  TabButton,
  CheckBox,
  Option,
  Frame,
  Picture
};

// Looks of a control beyond its kind.
enum Look : unsigned {
  kPlain = 0,
  kBordered = 1,
  kCentred = 2,
  kRightAligned = 4,
  // Text centred from top to bottom (labels).
  kMiddle = 8,
  // The text stays on one line, set smaller (down to 6 points) until it fits.
  kOneLine = 16,
  // A button that Enter in any field of the window presses.
  kDefault = 32,
  // The caption is fitted just before the control first paints, not when it is built
  // (FitCaptionWhenPainted): for the window shown at start.
  kFitWhenPainted = 64,
};

// Colours as 0xRRGGBB; kSystemColour keeps the style's own.
inline constexpr int kSystemColour = -1;

}  // namespace design

// One control at its designed place in twips. A control with a `frame` lies inside
// the Frame control of that name, its place counted from the frame's corner.
struct ControlSpec {
  const char* name;
  Kind kind;
  int left, top, width, height;
  const char* text = "";
  unsigned look = kPlain;
  int paper = kSystemColour;
  int ink = kSystemColour;
  FontDesign font = {};
  const char* frame = nullptr;
};

// Black text on a paper the design fixes, whatever the desktop's theme gives; dark grey
// while disabled, which still stands out 3:1 on the lightest and the greyest papers.
void SetBlackInk(QPalette& palette, QPalette::ColorRole role);

// Builds one control in `form`, named `name` (the table's name unless the control is
// one of an indexed array, "w1_3"). Boxes, lists, check boxes and buttons take the
// focus by mouse only; SetTabStops names the tab stops.
QWidget* BuildControl(QWidget& form, const ControlSpec& control, const QString& name);
inline QWidget* BuildControl(QWidget& form, const ControlSpec& control) {
  return BuildControl(form, control, QString::fromLatin1(control.name));
}

// The same, as the widget type its kind makes (a Box is a QLineEdit).
template <typename Widget>
Widget* BuildControlAs(QWidget& form, const ControlSpec& control, const QString& name) {
  auto* widget = qobject_cast<Widget*>(BuildControl(form, control, name));
  Q_ASSERT(widget != nullptr);
  return widget;
}
template <typename Widget>
Widget* BuildControlAs(QWidget& form, const ControlSpec& control) {
  return BuildControlAs<Widget>(form, control, QString::fromLatin1(control.name));
}

// Builds the controls in table order; later ones lie in front of earlier ones.
void BuildControls(QWidget& form, std::span<const ControlSpec> controls);

// The control of that design name; it must exist.
template <typename Widget>
Widget& ControlNamed(const QWidget& form, const QString& name) {
  auto* widget = form.findChild<Widget*>(name);
  Q_ASSERT(widget != nullptr);
  return *widget;
}
template <typename Widget>
Widget& ControlNamed(const QWidget& form, const char* name) {
  return ControlNamed<Widget>(form, QString::fromLatin1(name));
}

// Puts the controls in this order for Tab, the last one leading back to the first;
// whether each is a tab stop stays as it is. For a window whose tab stops change with
// its mode: the designed order of all its controls, of which each mode picks its stops.
void SetTabOrder(const std::vector<QWidget*>& order);

// Makes these controls the tab stops, in this order (SetTabOrder).
void SetTabStops(const std::vector<QWidget*>& stops);

}  // namespace ui
