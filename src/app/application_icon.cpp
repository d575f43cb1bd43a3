// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_icon.h"

// The drawings live in a static library, whose resources must be registered by hand.
static void RegisterApplicationIcon() { Q_INIT_RESOURCE(application_icon); }

namespace app {

QIcon ApplicationIcon() {
  RegisterApplicationIcon();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace app
