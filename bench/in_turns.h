// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// What a benchmark reports: the floor's and the subject's time per run under these
// names, in these units, and the most the ratio may be (none without a target name).
struct Figures {
  const char* floor;
  const char* subject;
  double scale;  // 1e9 for nanoseconds, 1e6 for microseconds, 1e3 for milliseconds
  double target = 0;
  const char* targetName = nullptr;
};

// Runs `floor` and `subject` in turns, once each per iteration, so both meet the same
// machine; the iteration's time is the subject's (use with UseManualTime).
template <class Floor, class Subject>
void InTurns(benchmark::State& state, const Figures& figures, Floor floor, Subject subject) {
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
  };
  double floorSeconds = 0;
  double subjectSeconds = 0;
  for (auto _ : state) {
    auto begin = Clock::now();
    floor();
    floorSeconds += since(begin);
    begin = Clock::now();
    subject();
    const double seconds = since(begin);
    subjectSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters[figures.floor] = floorSeconds / n * figures.scale;
  state.counters[figures.subject] = subjectSeconds / n * figures.scale;
  state.counters["ratio"] = subjectSeconds / floorSeconds;
  if (figures.targetName != nullptr) {
    state.counters[figures.targetName] = figures.target;
  }
}

}  // namespace bench
