// SPDX-License-Identifier: GPL-3.0-or-later
// The store on slow storage: each benchmark runs with every system call of the store
// made 5 ms slower (as on a network home folder or a slow card) and without. Its floor
// moves the same bytes with the fewest plain calls, through the same slowed calls and
// timed in turns in one run: one read for a read, one write and one flush for a save.
// Counters: calls and floor_calls per operation, ms and floor_ms, and ratio = ms / floor_ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/data_file.h"
#include "store/record_writes.h"
#include "store/system_calls.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// A complete data file of 4,833 records in a folder of its own.
class BenchFile {
 public:
  BenchFile() {
    std::string pattern = (fs::temp_directory_path() / "vrm_store_bench_XXXXXX").string();
    m_dir = ::mkdtemp(pattern.data());
    m_path = (m_dir / "Vrmd98.vrm").string();
    std::ofstream out(m_path, std::ios::binary);
    out << std::string(store::kLastRecord * store::kRecordSize, 'x');
  }
  ~BenchFile() { fs::remove_all(m_dir); }
  const std::string& Path() const { return m_path; }

 private:
  fs::path m_dir;
  std::string m_path;
};

// Times `operation` and `floor` in turns; the seam slows and counts both.
template <typename Operation, typename Floor>
void AgainstFloor(benchmark::State& state, Operation operation, Floor floor) {
  store::FaultSeam seam{.delay = std::chrono::microseconds(state.range(0))};
  store::ScopedFaultSeam slowed(seam);
  double seconds = 0;
  double floorSeconds = 0;
  long calls = 0;
  long floorCalls = 0;
  for (auto _ : state) {
    long before = seam.calls;
    auto begin = Clock::now();
    floor();
    floorSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
    floorCalls += seam.calls - before;

    before = seam.calls;
    begin = Clock::now();
    operation();
    const double taken = std::chrono::duration<double>(Clock::now() - begin).count();
    seconds += taken;
    calls += seam.calls - before;
    state.SetIterationTime(taken);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["calls"] = static_cast<double>(calls) / n;
  state.counters["floor_calls"] = static_cast<double>(floorCalls) / n;
  state.counters["ms"] = 1000 * seconds / n;
  state.counters["floor_ms"] = 1000 * floorSeconds / n;
  state.counters["ratio"] = seconds / floorSeconds;
}

int OpenPlain(const std::string& path) {
  return store::sys::Open(AT_FDCWD, path.c_str(), O_RDWR | O_CLOEXEC);
}

// Start-up as the program makes it: open while looking for a journal, then read records
// 1 to 42 (the signature, the window position, the group names) or 1 to 601 (also the
// titles of group 1's categories).
void BM_StartUp(benchmark::State& state) {
  const BenchFile data;
  const int count = static_cast<int>(state.range(1));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * store::kRecordSize);
  AgainstFloor(
      state,
      [&] {
        store::DataFile file;
        const store::Opening opening = store::OpenAndRecover(file, data.Path());
        if (!opening.opened.ok() || !opening.recovered.ok()) {
          state.SkipWithError("cannot open the data file");
        }
        benchmark::DoNotOptimize(file.ReadRecords(1, count));
        static_cast<void>(file.Close());
      },
      [&] {
        const int fd = OpenPlain(data.Path());
        benchmark::DoNotOptimize(store::sys::Pread(fd, bytes.data(), bytes.size(), 0));
        store::sys::Close(fd);
      });
}
BENCHMARK(BM_StartUp)
    ->ArgNames({"delay_us", "records"})
    ->ArgsProduct({{0, 5000}, {42, 601}})
    ->UseManualTime();

// Opening a category: its title and 32 slots, 1,980 bytes.
void BM_OpenCategory(benchmark::State& state) {
  const BenchFile data;
  store::DataFile file;
  if (!file.Open(data.Path()).ok()) {
    state.SkipWithError("cannot open the data file");
  }
  const int fd = OpenPlain(data.Path());
  std::vector<std::uint8_t> bytes(33 * store::kRecordSize);
  AgainstFloor(
      state, [&] { benchmark::DoNotOptimize(file.ReadRecords(store::CategoryTitleRecord(29), 33)); },
      [&] {
        benchmark::DoNotOptimize(store::sys::Pread(fd, bytes.data(), bytes.size(),
                                                   store::RecordOffset(store::CategoryTitleRecord(29))));
      });
  store::sys::Close(fd);
}
BENCHMARK(BM_OpenCategory)->ArgName("delay_us")->Arg(0)->Arg(5000)->UseManualTime();

// Saving a category, journal and all, against writing its 1,980 bytes and one flush.
void BM_SaveCategory(benchmark::State& state) {
  const BenchFile data;
  store::DataFile file;
  if (!file.Open(data.Path()).ok()) {
    state.SkipWithError("cannot open the data file");
  }
  std::vector<store::RecordImage> images;
  for (int i = 0; i < 1 + store::kUnitSlots; ++i) {
    images.push_back({static_cast<store::RecordNumber>(store::CategoryTitleRecord(29) + i), {}});
  }
  const std::vector<std::uint8_t> bytes(images.size() * store::kRecordSize, 'y');
  const int fd = OpenPlain(data.Path());
  AgainstFloor(
      state,
      [&] {
        if (!store::WriteRecords(file, images).ok()) {
          state.SkipWithError("the save failed");
        }
      },
      [&] {
        benchmark::DoNotOptimize(store::sys::Pwrite(fd, bytes.data(), bytes.size(),
                                                    store::RecordOffset(images.front().number), false));
        store::sys::Fsync(fd);
      });
  store::sys::Close(fd);
}
BENCHMARK(BM_SaveCategory)->ArgName("delay_us")->Arg(0)->Arg(5000)->UseManualTime();

}  // namespace
