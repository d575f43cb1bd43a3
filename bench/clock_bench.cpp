// SPDX-License-Identifier: GPL-3.0-or-later
// What one second of the personal clock costs: the age arithmetic alone, and the whole
// tick of the window (six labels, the face and the caption), which runs on the user
// interface thread between keystrokes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "set_up.h"
#include "store/data_file.h"
#include "tools/fun_clock.h"
#include "tools/personal_clock.h"

namespace {

void BM_TickClock(benchmark::State& state) {
  const format::Regional us = format::Regional::usEnglish();
  const format::DateTime now = format::DateTime::FromParts(2000, 1, 1, 12, 30, 15);
  for (auto _ : state) {
    tools::ClockLabels labels = tools::TickClock("1/1/1990", "18:45:30", now, us);
    benchmark::DoNotOptimize(labels);
  }
}
BENCHMARK(BM_TickClock)->Unit(benchmark::kMicrosecond);

void BM_FunClockTick(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("Vrmd98.vrm")).toStdString();
  QFile create(QString::fromStdString(path));
  create.open(QIODevice::WriteOnly);
  create.write("VRMD9803");
  create.close();
  store::DataFile file;
  bench::Required(file.Open(path));
  bench::Required(file.Write(store::kClockRecord, store::ClockRecord{"Bench", "1/1/1990", "18:45:30"}));
  tools::FunClock clock(file);
  clock.show();
  for (auto _ : state) {
    clock.Tick();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_FunClockTick)->Unit(benchmark::kMicrosecond);

}  // namespace
