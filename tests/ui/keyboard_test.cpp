// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/child_form.h"
#include "ui/control_table.h"

namespace {

using namespace ui::design;

// Two child windows side by side, each with a box and a button built by the kit.
struct TwoWindows {
  // The member order matters: main is declared first, and setCentralWidget, addSubWindow and the
  // kit's controls hang everything else under it. Destroying main therefore deletes the area, both
  // forms and their boxes and buttons, and no destructor is needed here.
  QMainWindow main;
  QMdiArea* area = new QMdiArea;
  ui::ChildForm* first = new ui::ChildForm({"First", 3000, 3000});
  ui::ChildForm* second = new ui::ChildForm({"Second", 3000, 3000});

  TwoWindows() {
    main.setCentralWidget(area);
    for (ui::ChildForm* form : {first, second}) {
      // Both forms get the same two object names. That is harmless because Box and Button search
      // only below the form they are given.
      ui::SetTabStops({ui::BuildControl(*form, {"Text1", Kind::Box, 0, 0, 1500, 300}),
                       ui::BuildControl(*form, {"Command1", Kind::Button, 0, 600, 1500, 300, "Save"})});
      area->addSubWindow(form)->show();
    }
    main.show();
    // Focus and key events need a window that is on screen, so the constructor waits before
    // activating it. A fatal ASSERT cannot be used in a constructor, hence EXPECT.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.activateWindow();
  }
  static QLineEdit* Box(ui::ChildForm* form) { return form->findChild<QLineEdit*>("Text1"); }
  static QPushButton* Button(ui::ChildForm* form) { return form->findChild<QPushButton*>("Command1"); }
};

// The spy is not cleared, so its count runs on: Return and the keypad's Enter bring it to 2, and
// the final 2 proves that neither Ctrl+Return nor Return in the text box added a click.
TEST(PressOnEnter, EnterOnAFocusedKitButtonPressesItAndOnlyThatOne) {
  TwoWindows w;
  QSignalSpy clicks(TwoWindows::Button(w.first), &QPushButton::clicked);
  TwoWindows::Button(w.first)->setFocus();
  QTest::keyClick(TwoWindows::Button(w.first), Qt::Key_Return);
  QTest::keyClick(TwoWindows::Button(w.first), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks.count(), 2);
  QTest::keyClick(TwoWindows::Button(w.first), Qt::Key_Return, Qt::ControlModifier);
  TwoWindows::Box(w.first)->setFocus();
  QTest::keyClick(TwoWindows::Box(w.first), Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 2);
}

TEST(AddButtonShortcut, ActsInItsOwnWindowWhileTheButtonIsEnabledAndNamesItsKeys) {
  TwoWindows w;
  QPushButton* save = TwoWindows::Button(w.first);
  save->setToolTip("Store the sheet");
  // The key sequence is added to the tool tip in parentheses, while the button's own text stays as
  // it was.
  ui::AddButtonShortcut(*w.first, *save, QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(save->toolTip(), "Store the sheet (Ctrl+S)");
  EXPECT_EQ(save->text(), "Save");
  QSignalSpy clicks(save, &QPushButton::clicked);

  struct Case {
    ui::ChildForm* focusIn;
    bool enabled;
    int clicks;
  };
  // The button belongs to the first window in all three cases. The last one keeps it enabled but
  // types in the second window, so 0 clicks there comes from the focus and not from the button's
  // state.
  const Case cases[] = {{w.first, true, 1}, {w.first, false, 0}, {w.second, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focusIn->windowTitle().toStdString() + (c.enabled ? " enabled" : " disabled"));
    // Clearing makes each count stand for its own case instead of adding to the one before.
    clicks.clear();
    save->setEnabled(c.enabled);
    TwoWindows::Box(c.focusIn)->setFocus();
    QTest::keyClick(TwoWindows::Box(c.focusIn), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), c.clicks);
  }
}

}  // namespace
