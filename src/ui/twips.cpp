// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <QFontDatabase>
#include <QHash>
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

namespace {

// Asking the font database walks every installed family (some 0.2 ms a time); the
// answer stays the same while the program runs.
bool HasFamily(const QString& family) {
  static QHash<QString, bool> known;
  auto found = known.constFind(family);
  if (found == known.constEnd()) {
    found = known.insert(family, QFontDatabase::hasFamily(family));
  }
  return *found;
}

// The design's faces are rarely installed on Linux, and fontconfig answers them with the
// plain sans-serif, whose wider letters clip the designed captions. Liberation Sans and
// Arimo share Arial's widths, which the designed places were measured with. Empty: the
// system's sans-serif.
QString InstalledFamily(const QString& family) {
  static QHash<QString, QString> chosen;
  auto found = chosen.constFind(family);
  if (found != chosen.constEnd()) {
    return *found;
  }
  QString installed;
  if (HasFamily(family)) {
    installed = family;
  } else {
    for (const char* twin : {"Liberation Sans", "Arimo"}) {
      if (HasFamily(twin)) {
        QFont::insertSubstitution(family, QString::fromLatin1(twin));
        installed = family;
        break;
      }
    }
  }
  return *chosen.insert(family, installed);
}

}  // namespace

QFont DesignFont(double points, bool bold, const QString& family) {
  QFont font;
  if (const QString installed = InstalledFamily(family); !installed.isEmpty()) {
    font.setFamily(installed);
  } else {
    font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
  }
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
