// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_icon.h"

#include <QImageReader>
#include <QPixmap>

// The drawings live in a static library, whose resources must be registered by hand.
static void RegisterApplicationIcon() { Q_INIT_RESOURCE(application_icon); }

namespace app {

QIcon ApplicationIcon() {
  RegisterApplicationIcon();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    // Read as PNG without guessing the format: guessing loads every image format
    // plugin (SVG, JPEG...) and their libraries at start-up, for nothing.
    QImageReader reader(QStringLiteral(":/icon/%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace app
