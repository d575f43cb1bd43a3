// SPDX-License-Identifier: GPL-3.0-or-later
// What one keystroke costs in the percentage sheet (24 rows formatted again at every
// weight change, 24 times over while it opens) and in the temperature window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <string>

#include "set_up.h"
#include "store/data_file.h"
#include "tools/frm_temperature.h"
#include "tools/percentage.h"
#include "tools/percentage1.h"

namespace {

// A data file whose recipe has all 24 weights filled.
struct FullRecipe {
  QTemporaryDir dir;
  store::DataFile file;
  FullRecipe() {
    const std::string path = dir.filePath(QStringLiteral("Vrmd98.vrm")).toStdString();
    QFile create(QString::fromStdString(path));
    create.open(QIODevice::WriteOnly);
    create.write("VRMD9803");
    create.close();
    bench::Required(file.Open(path));
    bench::Required(file.Write(store::kSheetTitleRecord, store::UnitRecord{"", "Bench", "4"}));
    for (int i = 0; i < store::kComponentCount; ++i) {
      bench::Required(file.Write(static_cast<store::RecordNumber>(store::kFirstComponentRecord + i),
                                 store::UnitRecord{"", "Part", std::to_string(12.5 * (i + 1))}));
    }
  }
};

void BM_RecomputePercentages(benchmark::State& state) {
  tools::PercentageFigures figures;
  for (int i = 0; i < store::kComponentCount; ++i) {
    figures.weights[i] = std::to_string(12.5 * (i + 1));
  }
  const format::Regional us = format::Regional::usEnglish();
  for (auto _ : state) {
    tools::RecomputePercentages(figures, "##,##0.0000%", us);
    benchmark::DoNotOptimize(figures.total);
  }
}
BENCHMARK(BM_RecomputePercentages);

void BM_PercentageSheetOpen(benchmark::State& state) {
  FullRecipe recipe;
  for (auto _ : state) {
    tools::Percentage1 sheet(recipe.file);
    benchmark::DoNotOptimize(&sheet);
  }
}
BENCHMARK(BM_PercentageSheetOpen)->Unit(benchmark::kMillisecond);

void BM_PercentageWeightKeystroke(benchmark::State& state) {
  FullRecipe recipe;
  tools::Percentage1 sheet(recipe.file);
  sheet.show();
  auto* weight = sheet.findChild<QLineEdit*>(QStringLiteral("w1_0"));
  int round = 0;
  for (auto _ : state) {
    weight->setText(++round % 2 ? QStringLiteral("10") : QStringLiteral("20"));
    QApplication::processEvents();
  }
}
BENCHMARK(BM_PercentageWeightKeystroke)->Unit(benchmark::kMicrosecond);

void BM_TemperatureKeystroke(benchmark::State& state) {
  tools::frmTemperature window;
  window.show();
  auto* celsius = window.findChild<QLineEdit*>(QStringLiteral("C"));
  celsius->setText(QStringLiteral("37"));
  for (auto _ : state) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(celsius, &release);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TemperatureKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
