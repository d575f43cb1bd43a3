// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/child_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ui/twips.h"

namespace {

// A main window with a toolbar button outside the child, and a child form with three
// boxes, of which the second is no tab stop.
struct Fixture {
  // Comes first because members are initialised in order and the button below needs it as its
  // parent. It also ends up owning the area and, through it, the form, so the raw pointers need no
  // delete.
  QMainWindow main;
  QMdiArea* area = new QMdiArea;
  QPushButton* outside = new QPushButton("outside", &main);
  ui::ChildForm* form = new ui::ChildForm({"Child", 3000, 3000});
  QLineEdit* a = new QLineEdit(form);
  QLineEdit* skipped = new QLineEdit(form);
  QPlainTextEdit* c = new QPlainTextEdit(form);

  Fixture() {
    main.setCentralWidget(area);
    // Click focus takes the box out of the Tab order while it can still be focused by hand.
    skipped->setFocusPolicy(Qt::ClickFocus);
    // Otherwise the editor would insert a tab character and the focus would never leave it.
    c->setTabChangesFocus(true);
    // Placed at y = 500, below the designed height of 3000 twips, which is 200 pixels.
    ui::AddTabButton(*form, "Command7", QRect(0, 500, 10, 10));
    area->addSubWindow(form)->show();
    main.show();
    // Focus checks need an active window, so the window has to be exposed before it is activated
    // and the focus set.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.activateWindow();
    a->setFocus();
  }
};

TEST(ChildForm, TabCyclesInsideTheChildOnly) {
  Fixture f;
  ASSERT_TRUE(f.a->hasFocus());
  QTest::keyClick(f.a, Qt::Key_Tab);
  EXPECT_TRUE(f.c->hasFocus());
  QTest::keyClick(f.c, Qt::Key_Tab);
  EXPECT_TRUE(f.a->hasFocus());
  // Going back from the first box wraps to the last one and does not reach the button outside.
  QTest::keyClick(f.a, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(f.c->hasFocus());
}

// The key moves on without leaving a break in the first box, and both Return and the keypad's
// Enter do so.
TEST(ChildForm, EnterActsAsTabButCtrlEnterStartsALine) {
  Fixture f;
  QTest::keyClick(f.a, Qt::Key_Return);
  EXPECT_TRUE(f.c->hasFocus());
  EXPECT_TRUE(f.a->text().isEmpty());
  QTest::keyClick(f.c, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(f.c->hasFocus());
  QTest::keyClick(f.c, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(f.a->hasFocus());
}

TEST(ShowChild, PlacesAndSizesTheFrameFromTheDesign) {
  QMdiArea area;
  area.resize(640, 394);
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  auto* centred = new ui::ChildForm(
      {"Probe", 3000, 2000, ui::ChildWindowDesign::Frame::Fixed, ui::ChildWindowDesign::Placement::Centred});
  QMdiSubWindow* frame = ui::ShowChild(area, centred, QSize(9600, 7200));
  // The controls' area has the designed 3000 x 2000 twips; title bar and border come on
  // top, and the whole is centred: (9600 - outer width) / 2, (7200 - 2000 - outer height) / 2.
  ASSERT_TRUE(QTest::qWaitFor([&] { return centred->size() == QSize(200, 133); }));
  const QSize outer = frame->size();
  EXPECT_GT(outer.height(), 133);
  EXPECT_EQ(frame->pos(),
            ui::TwipsRect((9600 - outer.width() * 15) / 2, (5200 - outer.height() * 15) / 2, 0, 0).topLeft());
  EXPECT_EQ(frame->windowTitle(), "Probe");
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(area.activeSubWindow(), frame);

  auto* converterLike = new ui::ChildForm(
      {"Plain", 9825, 6045, ui::ChildWindowDesign::Frame::None, ui::ChildWindowDesign::Placement::TopLeft});
  QMdiSubWindow* plain = ui::ShowChild(area, converterLike, QSize(9600, 7200));
  // 9825 x 6045 twips are 655 x 403 pixels, more than the area's 640 x 394: the window is not
  // shrunk to fit. Without a frame, the outer and inner geometry are the same.
  EXPECT_EQ(plain->geometry(), QRect(0, 0, 655, 403));
  ASSERT_TRUE(QTest::qWaitFor([&] { return converterLike->geometry() == QRect(0, 0, 655, 403); }));
  EXPECT_TRUE(plain->windowFlags() & Qt::FramelessWindowHint);
}

}  // namespace
