// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/whole_text_tip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

namespace {

// The two texts are chosen against the control widths below: the short one fits in 120 pixels and
// the long one does not.
const QString kShort = "12.5";
const QString kLong = "1.23456789012345678901234567890E+300";

TEST(IsTextClipped, OnlyATextWiderOrTallerThanItsControl) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  auto* framelessBox = new QLineEdit(&window);
  framelessBox->setFrame(false);
  auto* lines = new QPlainTextEdit(&window);
  // With both scroll bars off, the text area keeps its size whatever the text, and text that
  // overflows has no bar to reveal it.
  lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* label = new QLabel(&window);
  auto* wrapped = new QLabel(&window);
  wrapped->setWordWrap(true);
  for (QWidget* control : std::initializer_list<QWidget*>{box, framelessBox, lines, label, wrapped}) {
    // One fixed size for all the controls leaves the text as the only thing that decides the
    // outcome.
    control->setFixedSize(120, 40);
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // Whatever is neither kind of edit is cast to a label unchecked, so only labels may reach the
  // last branch. Pending events are then processed, so that layout work the new text has queued is
  // done before the measuring.
  const auto set = [](QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      edit->setText(text);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
      multi->setPlainText(text);
    } else {
      static_cast<QLabel*>(control)->setText(text);
    }
    QApplication::processEvents();
  };
  struct Case {
    QWidget* control;
    QString text;
    bool clipped;
  };
  // Each line is one letter wide, so this text can overflow only in height: five lines do not fit
  // in 40 pixels. It covers the wrapped label, where "one two" still fits.
  const QString tall = "a\nb\nc\nd\ne";
  const Case cases[] = {
      {box, kShort, false},        {box, kLong, true},     {framelessBox, kShort, false},
      {framelessBox, kLong, true}, {lines, kShort, false}, {lines, tall, true},
      {label, kShort, false},      {label, kLong, true},   {wrapped, "one two", false},
      {wrapped, tall, true},       {box, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->metaObject()->className() + (": " + c.text.toStdString()));
    set(c.control, c.text);
    EXPECT_EQ(ui::IsTextClipped(*c.control), c.clipped);
  }
}

TEST(ShowWholeTextWhenClipped, HoveringAClippedBoxShowsItsWholeText) {
  QWidget window;
  auto* box = new QLineEdit(kLong, &window);
  box->setFixedWidth(100);
  ui::ShowWholeTextWhenClipped(*box);
  auto* lines = new QPlainTextEdit(&window);
  lines->setGeometry(0, 40, 100, 30);
  lines->setPlainText(kLong);
  ui::ShowWholeTextWhenClipped(*lines);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // Sending the help event directly skips the delay before a tool tip appears. The event needs the
  // same point twice, in the widget's coordinates and in the screen's.
  const auto hover = [](QWidget* widget) {
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
  };
  hover(box);
  EXPECT_EQ(QToolTip::text(), kLong);
  // The pointer rests on the viewport of a multi-line box.
  lines->setPlainText(kLong + "\n" + kShort + "\n" + kShort);
  QApplication::processEvents();
  hover(lines->viewport());
  EXPECT_EQ(QToolTip::text(), kLong + "\n" + kShort + "\n" + kShort);
  // The text changes long after the tip was installed, so clipping has to be judged at each hover
  // and not once at the start.
  box->setText(kShort);
  hover(box);
  // Qt hides a tool tip after a short delay, so the test waits for it to go instead of checking at
  // once.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

}  // namespace
