// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into an unchanged program so that a timer outside the process
// sees its start-up end at a chosen point: the program needs no option of its own for
// being timed. VRM_STARTUP_STAGE says where:
//   map    the first top-level window has been mapped and exposed: end at once;
//   paint  that window has painted and the display server has drawn it: end at once;
//   exit   (or unset) the same, then quit as from the event loop, so the program's own
//          shut-down is timed too.
// VRM_STARTUP_REPORT names a file to receive that window's title, to check what was timed.
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>

namespace {

enum class Stage { Map, Paint, Exit };

Stage StageFromEnvironment() {
  const QByteArray stage = qgetenv("VRM_STARTUP_STAGE");
  if (stage == "map") {
    return Stage::Map;
  }
  if (stage == "paint") {
    return Stage::Paint;
  }
  return Stage::Exit;
}

void Report(const QWindow& window) {
  const QString path = qEnvironmentVariable("VRM_STARTUP_REPORT");
  if (path.isEmpty()) {
    return;
  }
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file.write(window.title().toUtf8() + '\n');
  }
}

class EndAtFirstExposure : public QObject {
 public:
  EndAtFirstExposure(Stage stage, QObject* parent) : QObject(parent), m_stage(stage) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !watched->isWindowType()) {
      return false;
    }
    const auto* window = static_cast<QWindow*>(watched);
    if (!window->isTopLevel() || !window->isExposed()) {
      return false;
    }
    parent()->removeEventFilter(this);
    Report(*window);
    if (m_stage == Stage::Map) {
      _exit(0);
    }
    // Hand the exposure to the window here, which paints and flushes before returning,
    // so that what follows comes after the first paint.
    watched->event(event);
    if (m_stage == Stage::Paint) {
      QGuiApplication::sync();
      _exit(0);
    }
    QCoreApplication::exit(0);
    return true;
  }

 private:
  Stage m_stage;
};

void WatchForFirstExposure() {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new EndAtFirstExposure(StageFromEnvironment(), application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstExposure)
