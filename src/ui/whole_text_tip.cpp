// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/whole_text_tip.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace ui {
namespace {

// Pixels a line edit keeps free on each side of its text inside the contents.
constexpr int kLineEditMargin = 2;

// Width left for the text, found by describing the box to its style as a sunken line edit.
// Contents 100 pixels wide without text margins leave 100 - 2 * 2 = 96.
int LineEditRoom(const QLineEdit& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.contentsRect();
  option.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (box.isReadOnly()) {
    option.state |= QStyle::State_ReadOnly;
  }
  const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
  const QMargins margins = box.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin;
}

// Handles the same kinds of control as IsTextClipped; a kind added to one is needed in the other,
// or its tip would be empty.
QString WholeText(const QWidget& control) {
  if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
    // The text as shown: a password box gives its mask characters, not what was typed.
    return box->displayText();
  }
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(&control)) {
    return box->toPlainText();
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return label->text();
  }
  return {};
}

// Answers the tooltip request itself, so the text is measured only when asked for.
class WholeTextTip : public QObject {
 public:
  // `hovered` is the widget the pointer rests on: a scroll area's viewport.
  WholeTextTip(QWidget& control, QWidget& hovered) : QObject(&control), m_control(control) {
    hovered.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) {
      return false;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    // Measured at each request, so the answer follows the present text, font and size.
    if (IsTextClipped(m_control)) {
      QToolTip::showText(help->globalPos(), WholeText(m_control), &m_control);
    } else {
      // A tip from an earlier request may still be on the screen.
      QToolTip::hideText();
    }
    // Consumed in both cases, so a tooltip set on the hovered widget itself does not appear.
    return true;
  }

 private:
  QWidget& m_control;
};

}  // namespace

bool IsTextClipped(const QWidget& control) {
  if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
    return box->fontMetrics().horizontalAdvance(box->displayText()) > LineEditRoom(*box);
  }
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(&control)) {
    // The ranges are kept whether or not the bars are shown.
    return box->horizontalScrollBar()->maximum() > 0 || box->verticalScrollBar()->maximum() > 0;
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    // The label's margin is free space inside its contents, so it comes off each side.
    const QRect room = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    // The zero height does not limit the result, which grows with the text: in a room 30 pixels
    // high, two lines of 13 need 26 and fit, three need 39 and are clipped.
    const QRect needed =
        label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 0), flags, label->text());
    return needed.width() > room.width() || needed.height() > room.height();
  }
  // Other kinds of control never count as clipped.
  return false;
}

void ShowWholeTextWhenClipped(QLineEdit& box) { new WholeTextTip(box, box); }
// The mouse rests on the viewport, which gets the tooltip request first, while the scroll bars
// that tell of clipping belong to the box.
void ShowWholeTextWhenClipped(QPlainTextEdit& box) { new WholeTextTip(box, *box.viewport()); }
void ShowWholeTextWhenClipped(QLabel& label) { new WholeTextTip(label, label); }

}  // namespace ui
