// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for whole-process start-up: a Qt Widgets program that shows the minimal
// window and waits, linked with nothing else.
#include <QApplication>

#include "startup_minimal_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  MinimalWindow window;
  window.show();
  return QApplication::exec();
}
