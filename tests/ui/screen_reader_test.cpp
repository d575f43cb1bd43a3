// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_reader.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QPushButton>

#include "ui/child_form.h"
#include "ui/control_table.h"

namespace {

using namespace ui::design;

TEST(ScreenReader, AFormShowsItsControlsWithoutItsHiddenHelpers) {
  ui::ChildForm form({"Form", 3000, 3000});
  ui::BuildControl(form, {"Text1", Kind::Box, 0, 0, 1500, 300});
  ui::BuildControl(form, {"Command1", Kind::TabButton, 0, 4000, 1500, 300});
  // Pattern, like Command1, is placed at 4000, below the form's height of 3000. Neither may appear
  // in the tree, though only Pattern is hidden by an explicit call.
  QWidget* holder = ui::BuildControl(form, {"Pattern", Kind::Box, 0, 4000, 1500, 300});
  ui::HideFromScreenReaders(*holder);
  auto* combo = ui::BuildControlAs<QComboBox>(form, {"Combo1", Kind::Combo, 0, 400, 1500, 300, "4"});
  combo->setAccessibleName("Display format");

  // Qt keeps ownership of the interface, so the test does not delete it.
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&form);
  ASSERT_NE(tree, nullptr);
  QStringList children;
  for (int i = 0; i < tree->childCount(); ++i) {
    QAccessibleInterface* child = tree->child(i);
    children << child->object()->objectName();
    // Index and child must agree in both directions, counting only the children that are shown:
    // Combo1 is at 1 although two left-out controls were built before it.
    EXPECT_EQ(tree->indexOfChild(child), i);
  }
  EXPECT_EQ(children, QStringList({"Text1", "Combo1"}));

  // A list that takes typed text is heard by its name, and its text is its value.
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo);
  EXPECT_EQ(list->role(), QAccessible::ComboBox);
  EXPECT_EQ(list->text(QAccessible::Name), "Display format");
  EXPECT_EQ(list->text(QAccessible::Value), "4");
  // The editable state tells a reader that text can be typed, which the combo box role alone does
  // not say.
  EXPECT_TRUE(list->state().editable);
}

}  // namespace
