#include "ui/fit_to_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>

namespace ui {

void FitToText(QLabel& label, const QRect& design) {
  const QSize size = label.sizeHint();
  QRect place(design.topLeft(), size);
  if (label.alignment() & Qt::AlignHCenter) {
    place.moveLeft(design.center().x() - size.width() / 2);
  }
  label.setGeometry(place);
}

QFont FontToFit(const QFont& design, const QString& text, int room) {
  constexpr double kSmallestPoints = 8;
  QFont font = design;
  while (font.pointSizeF() > kSmallestPoints && QFontMetrics(font).horizontalAdvance(text) > room) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  return font;
}

}  // namespace ui
