// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own steps on slow storage (a network home folder, a slow card): the
// main window's start, opening a category and a converter Save, with every system call
// of the store made 5 ms slower through the store's seam. Each step runs slowed and
// unslowed in turns in one run, so `added_ms` is what the slow storage costs it; the
// floor is the fewest plain calls that move the same bytes, slowed the same way (an
// open and one read for a start, one read for an opening, one write and one flush for
// a save).
// Counters: calls and floor_calls per step, added_ms, floor_ms, ratio = added_ms /
// floor_ms, and target_ms, the most the slow storage may add.
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/mdi_form1.h"
#include "app/toolbar_captions.h"
#include "set_up.h"
#include "store/data_file.h"
#include "store/record_writes.h"
#include "store/system_calls.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::microseconds kSlowCall{5000};
constexpr int kCategoryRecords = 1 + store::kUnitSlots;

QString g_path;

double Seconds(const std::function<void()>& step) {
  const auto begin = Clock::now();
  step();
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

// `prepare` runs untimed before each of `step`'s runs.
void AgainstFloor(benchmark::State& state, double targetMs, const std::function<void()>& prepare,
                  const std::function<void()>& step, const std::function<void()>& floor) {
  store::FaultSeam seam;
  const store::ScopedFaultSeam installed(seam);
  double slowed = 0;
  double unslowed = 0;
  double floorSeconds = 0;
  long calls = 0;
  long floorCalls = 0;
  for (auto _ : state) {
    seam.delay = {};
    prepare();
    unslowed += Seconds(step);

    seam.delay = kSlowCall;
    prepare();
    long before = seam.calls;
    const double taken = Seconds(step);
    slowed += taken;
    calls += seam.calls - before;
    state.SetIterationTime(taken);

    before = seam.calls;
    floorSeconds += Seconds(floor);
    floorCalls += seam.calls - before;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["calls"] = static_cast<double>(calls) / n;
  state.counters["floor_calls"] = static_cast<double>(floorCalls) / n;
  state.counters["added_ms"] = 1000 * (slowed - unslowed) / n;
  state.counters["floor_ms"] = 1000 * floorSeconds / n;
  state.counters["ratio"] = (slowed - unslowed) / floorSeconds;
  state.counters["target_ms"] = targetMs;
}

int OpenPlain() { return store::sys::Open(AT_FDCWD, g_path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC); }

// One read of `count` records from `first`.
void ReadFloor(int fd, store::RecordNumber first, int count) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * store::kRecordSize);
  benchmark::DoNotOptimize(store::sys::Pread(fd, bytes.data(), bytes.size(), store::RecordOffset(first)));
}

std::unique_ptr<app::MDIForm1> StartMain() {
  std::unique_ptr<app::MDIForm1> main = app::MDIForm1::Start(g_path);
  QApplication::processEvents();
  return main;
}

// From opening the file to the window shown with its captions, against an open and one
// read; the window and the floor's descriptor go untimed.
void BM_StartUpOnSlowStorage(benchmark::State& state) {
  std::unique_ptr<app::MDIForm1> main;
  int fd = -1;
  AgainstFloor(
      state, 15,
      [&] {
        main.reset();
        if (fd >= 0) {
          store::sys::Close(fd);
          fd = -1;
        }
      },
      [&] { main = StartMain(); },
      [&] {
        fd = OpenPlain();
        ReadFloor(fd, store::kHeaderRecord, app::kStartUpRecords);
      });
  if (fd >= 0) {
    store::sys::Close(fd);
  }
}

// The converter made, its 33 records read and shown, as a category button does.
void BM_OpenCategoryOnSlowStorage(benchmark::State& state) {
  const std::unique_ptr<app::MDIForm1> main = StartMain();
  const int fd = OpenPlain();
  int position = 1;
  AgainstFloor(
      state, 30,
      [&] {
        position = 3 - position;
        if (QWidget* open = main->Converter()) {
          delete open->parentWidget();
        }
        QApplication::processEvents();
      },
      [&] { main->OpenCategory(position); },
      [&] { ReadFloor(fd, store::CategoryTitleRecord(position), kCategoryRecords); });
  store::sys::Close(fd);
}

// Save in configure mode: the journal, the records, the flushes and the reading back.
void BM_SaveOnSlowStorage(benchmark::State& state) {
  const std::unique_ptr<app::MDIForm1> main = StartMain();
  main->OpenCategory(1);
  QWidget* converter = main->Converter();
  auto* configure = converter->findChild<QPushButton*>(QStringLiteral("Command1"));
  auto* save = converter->findChild<QPushButton*>(QStringLiteral("Command2"));
  const std::vector<std::uint8_t> bytes(kCategoryRecords * store::kRecordSize, ' ');
  const int fd = OpenPlain();
  AgainstFloor(
      state, 50,
      [&] {
        configure->click();
        QApplication::processEvents();
      },
      [&] { save->click(); },
      [&] {
        benchmark::DoNotOptimize(store::sys::Pwrite(
            fd, bytes.data(), bytes.size(), store::RecordOffset(store::CategoryTitleRecord(1)), false));
        store::sys::Fsync(fd);
      });
  store::sys::Close(fd);
}

BENCHMARK(BM_StartUpOnSlowStorage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenCategoryOnSlowStorage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SaveOnSlowStorage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A data file whose categories 1 and 2 hold 32 shown units each.
void WriteDataFile(const QString& path) {
  store::DataFile file;
  QFile(path).open(QIODevice::WriteOnly);
  bench::Required(file.Open(path.toStdString()));
  std::vector<store::RecordImage> images{
      {store::kHeaderRecord, store::Encode(store::HeaderRecord{store::kSignature, {}})},
      {store::kLastRecord, {}}};
  for (int category = 1; category <= 2; ++category) {
    images.push_back(
        {store::CategoryTitleRecord(category), store::Encode(store::UnitRecord{"1", "Full", "4"})});
    for (int s = 0; s < store::kUnitSlots; ++s) {
      images.push_back(
          {store::UnitSlotRecord(category, s),
           store::Encode(store::UnitRecord{"1", "Unit " + std::to_string(s), std::to_string(s + 1)})});
    }
  }
  bench::Required(store::WriteRecords(file, images));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  QTemporaryDir dir;
  g_path = dir.filePath(QStringLiteral("Vrmd98.vrm"));
  WriteDataFile(g_path);
  if (StartMain() == nullptr) {
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
