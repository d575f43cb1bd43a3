// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace ui {

// Every window is designed in twips; 15 twips make one logical pixel.
inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel: 705 twips -> 47 px, 1565 -> 104 px.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QRect TwipsRect(int left, int top, int width, int height);
void PlaceInTwips(QWidget& widget, int left, int top, int width, int height);

// A font of the design. Zero points keep the parent's font.
struct FontDesign {
  double points = 0;
  bool bold = false;
  const char* face = nullptr;  // nullptr: "MS Sans Serif"
  bool italic = false;
};

// The designed face when the system has it, else Liberation Sans or Arimo standing in
// for it, else the system's sans-serif.
QFont DesignFont(double points, bool bold, const QString& family = QStringLiteral("MS Sans Serif"));
QFont DesignFont(const FontDesign& design);

}  // namespace ui
