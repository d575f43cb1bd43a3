// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "app/mdi_form1.h"
#include "support/temp_data_file.h"
#include "tools/fun_clock.h"

namespace {

QImage Drawn(const QIcon& icon, int size) { return icon.pixmap(size).toImage(); }

// Every drawing, 16 to 256 pixels, as the sizes that ask for it get it.
TEST(ApplicationIcon, HasADrawingForEverySizeThatIsNotBlank) {
  const QIcon icon = app::WindowFrameIcon();
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage image = Drawn(icon, size);
    EXPECT_EQ(image.size(), QSize(size, size));
    // Transparent corners, an opaque middle.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
  }
}

// The window system is sent every size an icon offers as a window first shows: the
// icon offers the sizes frames show, in the drawings' own pixels (which come unpacked
// with the program).
TEST(ApplicationIcon, TheFrameIsOfferedTheSizesItShowsInTheDrawingsOwnPixels) {
  const QIcon frame = app::WindowFrameIcon();
  EXPECT_EQ(frame.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    SCOPED_TRACE(size);
    const QImage png(QStringLiteral(":/icon/%1.png").arg(size), "png");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(Drawn(frame, size), QPixmap::fromImage(png).toImage());
  }
}

// A title bar's or a toolbar's icon on a screen of two or three device pixels to the
// pixel is taken from the drawing of that many pixels, never a small one enlarged.
TEST(ApplicationIcon, IsDrawnForTheDevicePixelsOfAHighDensityScreen) {
  const QIcon icon = app::WindowFrameIcon();
  for (const double ratio : {2.0, 3.0}) {
    for (const int size : {16, 24, 32, 48, 64}) {
      SCOPED_TRACE(testing::Message() << size << " at " << ratio);
      const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
      EXPECT_EQ(pixmap.size(), QSize(size, size) * ratio);
      EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
    }
  }
  // Where a drawing of exactly that many pixels exists, it is the one shown.
  EXPECT_EQ(icon.pixmap(QSize(16, 16), 2.0).toImage(), Drawn(icon, 32));
  EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).toImage(), Drawn(icon, 64));
  EXPECT_EQ(icon.pixmap(QSize(64, 64), 2.0).toImage(), Drawn(icon, 128));
}

TEST(ApplicationIcon, MarksTheMainWindowAndEveryChildWindowButTheClock) {
  const QIcon before = QApplication::windowIcon();
  QApplication::setWindowIcon(app::WindowFrameIcon());
  testing_support::TempDataFile data;
  auto window = app::MDIForm1::Start(QString::fromStdString(data.Path()));
  ASSERT_NE(window, nullptr);
  const QImage ours = Drawn(app::WindowFrameIcon(), 16);
  EXPECT_EQ(Drawn(window->windowIcon(), 16), ours);

  for (const char* name : {"Command15", "Command14", "Command13", "Command16", "Command19", "Command17",
                           "Command23", "Command1"}) {
    QTest::mouseClick(window->menuWidget()->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  window->ShowGroupNamesDialog();
  ASSERT_EQ(window->MdiArea()->subWindowList().size(), 9);
  for (QMdiSubWindow* child : window->MdiArea()->subWindowList()) {
    SCOPED_TRACE(child->widget()->objectName().toStdString());
    // The clock's frame shows the face the clock chose, every other frame the program's icon.
    const bool clock = qobject_cast<tools::FunClock*>(child->widget()) != nullptr;
    const QImage expected = clock ? Drawn(child->widget()->windowIcon(), 16) : ours;
    EXPECT_EQ(Drawn(child->windowIcon(), 16), expected);
    EXPECT_EQ(expected == ours, !clock);
  }
  window.reset();
  QApplication::setWindowIcon(before);
}

}  // namespace
