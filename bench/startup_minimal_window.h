// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QWidget>

// The yardstick for start-up: a frame with an area for child windows and a panel of
// 28 labelled buttons, as plain as Qt makes it, with no data file behind it.
class MinimalWindow : public QMainWindow {
 public:
  MinimalWindow() {
    setWindowTitle(QStringLiteral("Minimal"));
    auto* area = new QMdiArea(this);
    area->setBackground(Qt::white);
    setCentralWidget(area);
    auto* panel = new QWidget(this);
    panel->setFixedHeight(86);
    QFont font = panel->font();
    font.setBold(true);
    panel->setFont(font);
    for (int i = 0; i < 16; ++i) {
      auto* button = new QPushButton(QStringLiteral("Button %1").arg(i), panel);
      button->setGeometry((i % 8) * 79, (i / 8) * 24, 77, 20);
    }
    for (int i = 0; i < 12; ++i) {
      auto* button = new QPushButton(QStringLiteral("Category %1").arg(i), panel);
      button->setGeometry((i % 6) * 105, 47 + (i / 6) * 17, 105, 17);
    }
    setMenuWidget(panel);
    setFixedSize(640, 480);
  }
};
