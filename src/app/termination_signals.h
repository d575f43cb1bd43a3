// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace app {

// Turns SIGTERM and SIGHUP into a signal on the event loop, where the program can end
// as its close box ends it. A handler may only write to a pipe; the loop reads it.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void Received();

 private:
  void Drain();

  QSocketNotifier* m_notifier = nullptr;
};

}  // namespace app
