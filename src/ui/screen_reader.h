// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QString>

class QLineEdit;
class QWidget;

// What a screen reader is told about the windows' controls.
namespace ui {

// Keeps `control` out of what the window shows a screen reader: helpers with no
// visible role, such as the invisible button that only sends Tab.
void HideFromScreenReaders(QWidget& control);
bool IsHiddenFromScreenReaders(const QWidget& control);

// Names `control` after the component, unit or item that `nameBox` names, following
// every edit of it: `named` takes the box's trimmed text ("Weight of %1"), `unnamed`
// stands while it is empty ("Component 5 weight").
void NameAfterBox(QWidget& control, const QLineEdit& nameBox, const QString& named, const QString& unnamed);

// The windows' lists that also take typed text. A screen reader hears them by their
// accessible name ("Display format"); the platform's own interface would say their
// text instead ("4").
class NamedComboBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;
};

// Registers the accessible side of the child forms, which leaves out their hidden
// helpers, and of the NamedComboBox; the kit's forms call it, once is enough.
void InstallAccessibleForms();

}  // namespace ui
