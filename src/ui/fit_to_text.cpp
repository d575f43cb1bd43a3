// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fit_to_text.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace ui {
namespace {

// Makes captions fit their controls when the fonts at hand differ from the designed ones, either
// by resizing a label or by stepping a font down half a point at a time. CaptionFits asks the
// control's style how much room a caption has, and FitCaption repeats that test with each smaller
// font. FitOnFirstPaint puts this off until the control's first paint event.
constexpr double kSmallestPoints = 6;

// Where QLabel sets its text: the contents less the margin, and less the indent a
// framed label keeps on the sides its text is aligned to.
QRect LabelRoom(const QLabel& label, const QFontMetrics& metrics) {
  QRect room =
      label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  int indent = label.indent();
  // A negative indent means none was set; QLabel then uses half the width of an "x", but only if
  // it has a frame.
  if (indent < 0 && label.frameWidth() > 0) {
    indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
  }
  if (indent > 0) {
    // In a right-to-left layout left and right change places, so the indent must follow the side
    // where the text really sits.
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignLeft) {
      room.setLeft(room.left() + indent);
    }
    if (align & Qt::AlignRight) {
      room.setRight(room.right() - indent);
    }
    if (align & Qt::AlignTop) {
      room.setTop(room.top() + indent);
    }
    if (align & Qt::AlignBottom) {
      room.setBottom(room.bottom() - indent);
    }
  }
  return room;
}

QRect ButtonRoom(const QAbstractButton& button, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(&button);
  // initFrom copies only what every widget has, so the caption is added here.
  option.text = button.text();
  option.rect = button.rect();
  return button.style()->subElementRect(contents, &option, &button);
}

bool LineFits(const QString& text, const QFontMetrics& metrics, const QRect& room) {
  // The "&" before a shortcut letter is not drawn, and with this flag it is not measured either.
  const QSize size = metrics.size(Qt::TextShowMnemonic, text);
  return size.width() <= room.width() && size.height() <= room.height();
}

// Ahead of the control's own painting, which then draws in the fitted font.
class FitOnFirstPaint : public QObject {
 public:
  // The control owns the filter, so one that never paints still frees it.
  explicit FitOnFirstPaint(QWidget& control) : QObject(&control) { control.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Removed first, so that later paints pass by; deleteLater because this object is still
      // inside its own handler.
      watched->removeEventFilter(this);
      FitCaption(*static_cast<QWidget*>(watched));
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void FitToText(QLabel& label, const QRect& design) {
  const QSize size = label.sizeHint();
  QRect place(design.topLeft(), size);
  if (label.alignment() & Qt::AlignHCenter) {
    // A design from x = 10, 100 wide, has its centre at 59; a text 60 wide then starts at 29.
    place.moveLeft(design.center().x() - size.width() / 2);
  }
  label.setGeometry(place);
}

QFont FontToFit(const QFont& design, const QString& text, int room) {
  QFont font = design;
  // From 8 points the sizes tried are 7.5, 7, 6.5 and 6; the last is returned even if the text is
  // still too wide.
  while (font.pointSizeF() > kSmallestPoints && QFontMetrics(font).horizontalAdvance(text) > room) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  return font;
}

bool CaptionFits(const QWidget& control, const QFont& font) {
  const QFontMetrics metrics(font);
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    const QRect room = LabelRoom(*label, metrics);
    if (!label->wordWrap()) {
      return LineFits(label->text(), metrics, room);
    }
    // The height of 65536 only keeps it from limiting the wrapping. A single word wider than the
    // room is not broken and shows in the width.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 16),
                                               Qt::TextWordWrap | Qt::TextShowMnemonic, label->text());
    return wrapped.width() <= room.width() && wrapped.height() <= room.height();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    return LineFits(button->text(), metrics, ButtonRoom(*button, QStyle::SE_PushButtonContents));
  }
  if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
    return LineFits(box->text(), metrics, ButtonRoom(*box, QStyle::SE_CheckBoxContents));
  }
  if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
    return LineFits(option->text(), metrics, ButtonRoom(*option, QStyle::SE_RadioButtonContents));
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.rect = frame->rect();
    // The style must place the title by the font under test, not by the one the control has now.
    option.fontMetrics = metrics;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    return frame->rect().contains(label) &&
           metrics.size(Qt::TextShowMnemonic, option.text).width() <= label.width();
  }
  // Other kinds of control count as fitting, so FitCaption leaves their font alone.
  return true;
}

void FitCaption(QWidget& control) {
  QFont font = control.font();
  // A font set in pixels reports -1 points and cannot be stepped down.
  if (font.pointSizeF() <= 0 || CaptionFits(control, font)) {
    return;
  }
  // The present size has just failed the test, so the first step comes before the next one.
  do {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  } while (font.pointSizeF() > kSmallestPoints && !CaptionFits(control, font));
  control.setFont(font);
}

void FitCaptionWhenPainted(QWidget& control) { new FitOnFirstPaint(control); }

}  // namespace ui
