// SPDX-License-Identifier: GPL-3.0-or-later
// What one second of the personal clock costs: the age arithmetic alone, and the whole
// tick of the window (five labels, the face and the caption), which runs on the user
// interface thread between keystrokes. Each against the plainest work that shows the
// same: the dates read and the counts written with the C library, five plain labels set
// from the local time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "in_turns.h"
#include "set_up.h"
#include "store/data_file.h"
#include "tools/fun_clock.h"
#include "tools/personal_clock.h"

namespace {

void BM_TickClock(benchmark::State& state) {
  const format::Regional us = format::Regional::usEnglish();
  const format::DateTime now = format::DateTime::FromParts(2000, 1, 1, 12, 30, 15);
  std::array<std::string, 5> plain;
  bench::InTurns(
      state, {"sscanf_printf_ns", "tick_ns", 1e9},
      [&] {
        using namespace std::chrono;
        int month = 0;
        int day = 0;
        int year = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        std::sscanf("1/1/1990", "%d/%d/%d", &month, &day, &year);
        std::sscanf("18:45:30", "%d:%d:%d", &hour, &minute, &second);
        const sys_days born =
            year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
        const sys_days today = year_month_day{2000y, January, 1d};
        const long long seconds = duration_cast<std::chrono::seconds>(today - born).count() + 12 * 3600 +
                                  30 * 60 + 15 - (hour * 3600 + minute * 60 + second);
        char text[64];
        const long long counts[] = {seconds / 31557600, (today - born).count(), seconds / 3600, seconds / 60,
                                    seconds};
        for (std::size_t i = 0; i < plain.size(); ++i) {
          std::snprintf(text, sizeof text, "%lld", counts[i]);
          plain[i] = text;
        }
        benchmark::DoNotOptimize(plain);
      },
      [&] {
        tools::ClockLabels labels = tools::TickClock("1/1/1990", "18:45:30", now, us);
        benchmark::DoNotOptimize(labels);
      });
}
BENCHMARK(BM_TickClock)->UseManualTime();

void BM_FunClockTick(benchmark::State& state) {
  QTemporaryDir dir;
  store::DataFile file;
  bench::OpenNewDataFile(file, dir.filePath(QStringLiteral("Vrmd98.vrm")).toStdString());
  bench::Required(file.Write(store::kClockRecord, store::ClockRecord{"Bench", "1/1/1990", "18:45:30"}));
  tools::FunClock clock(file);
  clock.show();
  QWidget plainWindow;
  std::array<QLabel*, 5> labels{};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i] = new QLabel(&plainWindow);
    labels[i]->setGeometry(0, static_cast<int>(i) * 25, 400, 24);
  }
  plainWindow.show();
  QApplication::processEvents();
  bench::InTurns(
      state, {"plain_labels_us", "tick_us", 1e6},
      [&] {
        // The counts of the clock's labels change as the local time does, once a second.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const qint64 counts[] = {now / 31557600, now / 86400, now / 3600, now / 60, now};
        for (std::size_t i = 0; i < labels.size(); ++i) {
          labels[i]->setText(QString::number(counts[i]));
        }
        QApplication::processEvents();
      },
      [&] {
        clock.Tick();
        QApplication::processEvents();
      });
}
BENCHMARK(BM_FunClockTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
