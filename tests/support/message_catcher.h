// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace testing_support {

// While it lives, presses OK on every message box that opens and keeps what it said,
// so a modal box never blocks a test: `texts` holds the texts, `titled` the same as
// "title|text".
class MessageCatcher {
 public:
  MessageCatcher() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        titled << box->windowTitle() + "|" + box->text();
        box->accept();
      }
    });
    m_timer.start(10);
  }

  QStringList texts;
  QStringList titled;

 private:
  QTimer m_timer;
};

}  // namespace testing_support
