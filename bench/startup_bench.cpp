// SPDX-License-Identifier: GPL-3.0-or-later
// In one process, the span from creating the main window to its first exposure on the
// screen, for the program's main window and for a minimal window with the same buttons.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/mdi_form1.h"
#include "startup_minimal_window.h"
#include "store/data_file.h"

namespace {

QString g_dataFilePath;

void WaitUntilExposed(QWidget& window) {
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
}

template <typename Create>
void TimeStart(benchmark::State& state, Create create) {
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    auto window = create();
    window->show();
    WaitUntilExposed(*window);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    window.reset();
    QApplication::processEvents();
  }
}

void BM_MainWindowStart(benchmark::State& state) {
  TimeStart(state, [] { return app::MDIForm1::Start(g_dataFilePath); });
}
BENCHMARK(BM_MainWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(20);

void BM_MinimalWindowStart(benchmark::State& state) {
  TimeStart(state, [] { return std::make_unique<MinimalWindow>(); });
}
BENCHMARK(BM_MinimalWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(20);

// A data file with the signature and all 96 category titles; false when it could not be
// written, which would leave nothing to time.
bool MakeDataFile(const QString& path) {
  store::DataFile file;
  std::fclose(std::fopen(path.toLocal8Bit().constData(), "w"));
  bool written = file.Open(path.toStdString()).ok() &&
                 file.Write(store::kHeaderRecord, store::HeaderRecord{store::kSignature, {}}).ok();
  for (int g = 1; g <= store::kGroupCount; ++g) {
    written =
        written &&
        file.Write(store::GroupNameRecord(g), store::UnitRecord{"0", "Group " + std::to_string(g), ""}).ok();
  }
  for (int n = 1; n <= store::kCategoryCount; ++n) {
    written = written && file.Write(store::CategoryTitleRecord(n),
                                    store::UnitRecord{"1", "Category " + std::to_string(n), ""})
                             .ok();
  }
  return written && file.Write(store::kLastRecord, store::UnitRecord{}).ok();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QTemporaryDir dir;
  g_dataFilePath = dir.filePath(QStringLiteral("Vrmd98.vrm"));
  if (!MakeDataFile(g_dataFilePath)) {
    std::fprintf(stderr, "cannot write the data file %s\n", qPrintable(g_dataFilePath));
    return 1;
  }
  // The first window pays for loading fonts and styles once; leave that out of both.
  {
    MinimalWindow warm;
    warm.show();
    WaitUntilExposed(warm);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
