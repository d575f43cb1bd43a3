// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_reader.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

#include "ui/child_form.h"

namespace ui {
namespace {

// Shapes what screen readers learn about forms and combo boxes. InstallAccessibleForms registers
// KitInterface, the factory Qt asks for an object's interface, and it answers for ChildForm and
// NamedComboBox. The hidden mark is a dynamic property on the control itself, read afresh whenever
// AccessibleForm lists its children.
constexpr char kHiddenProperty[] = "vrmHiddenFromScreenReaders";

// A form's children as a screen reader walks them, without the hidden helpers: the
// widget's own list would announce them as nameless buttons and boxes.
class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(QWidget* form) : QAccessibleWidget(form, QAccessible::Client) {}

  // Count, child and index all go through Shown(), so their numbering agrees as long as the
  // children and their marks stay the same.
  int childCount() const override { return static_cast<int>(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // A hidden child, or an object that is no widget, is not in the list and gives -1 as well.
    return child == nullptr ? -1 : static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // Dialogs and menus parented to the form are windows of their own, not part of its content.
      if (child != nullptr && !child->isWindow() && !IsHiddenFromScreenReaders(*child)) {
        shown.append(child);
      }
    }
    return shown;
  }
};

class AccessibleCombo : public QAccessibleWidget {
 public:
  explicit AccessibleCombo(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    const auto* combo = static_cast<const QComboBox*>(widget());
    if (kind == QAccessible::Value) {
      return combo->currentText();
    }
    // Without an accessible name, the base class chooses the name.
    if (kind == QAccessible::Name && !combo->accessibleName().isEmpty()) {
      return combo->accessibleName();
    }
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = static_cast<const QComboBox*>(widget())->isEditable();
    return state;
  }
};

// The class name is not needed, since the casts also match derived classes. Qt takes over the
// returned interface; nullptr leaves the object to other factories.
QAccessibleInterface* KitInterface(const QString&, QObject* object) {
  if (auto* form = qobject_cast<ChildForm*>(object)) {
    return new AccessibleForm(form);
  }
  if (auto* combo = qobject_cast<NamedComboBox*>(object)) {
    return new AccessibleCombo(combo);
  }
  return nullptr;
}

}  // namespace

void HideFromScreenReaders(QWidget& control) { control.setProperty(kHiddenProperty, true); }

bool IsHiddenFromScreenReaders(const QWidget& control) { return control.property(kHiddenProperty).toBool(); }

void NameAfterBox(QWidget& control, const QLineEdit& nameBox, const QString& named, const QString& unnamed) {
  // The texts are captured by value because the connection outlives this call; `control` is also
  // the connection's context, so the reference ends with it.
  const auto rename = [&control, named, unnamed](const QString& name) {
    const QString trimmed = name.trimmed();
    control.setAccessibleName(trimmed.isEmpty() ? unnamed : named.arg(trimmed));
  };
  // textChanged reports only later edits, so the present text is applied here: " Salt " with
  // "Weight of %1" gives "Weight of Salt".
  rename(nameBox.text());
  QObject::connect(&nameBox, &QLineEdit::textChanged, &control, rename);
}

void InstallAccessibleForms() {
  // A static's initializer runs once, so repeated calls do not register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&KitInterface);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace ui
