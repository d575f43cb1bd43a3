// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <QWidget>
#include <cmath>

namespace ui {

int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void PlaceInTwips(QWidget& widget, int left, int top, int width, int height) {
  widget.setGeometry(TwipsRect(left, top, width, height));
}

// The design's faces are rarely installed on Linux, and fontconfig answers them with the
// plain sans-serif, whose wider letters clip the designed captions. Liberation Sans and
// Arimo share Arial's widths, which the designed places were measured with. Qt takes
// the first of the families that is installed, else the system's sans-serif, and looks
// only when the font is first measured or drawn: asking the font database here instead
// would read every installed font before the first window is on the screen.
QFont DesignFont(double points, bool bold, const QString& family) {
  QFont font;
  font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont DesignFont(const FontDesign& design) {
  QFont font = design.face != nullptr
                   ? DesignFont(design.points, design.bold, QString::fromLatin1(design.face))
                   : DesignFont(design.points, design.bold);
  font.setItalic(design.italic);
  return font;
}

}  // namespace ui
