// SPDX-License-Identifier: GPL-3.0-or-later
// What one keystroke costs in the percentage sheet (24 rows formatted again at every
// weight change, 24 times over while it opens) and in the temperature window, each
// against the plainest work that shows the same: the same numbers read and written
// with the C library, the same number of plain controls made or set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "in_turns.h"
#include "set_up.h"
#include "store/data_file.h"
#include "tools/frm_temperature.h"
#include "tools/percentage.h"
#include "tools/percentage1.h"
#include "ui/twips.h"

namespace {

constexpr int kRows = store::kComponentCount;

std::string Weight(int row) { return std::to_string(12.5 * (row + 1)); }

// A data file whose recipe has all 24 weights filled.
struct FullRecipe {
  QTemporaryDir dir;
  store::DataFile file;
  FullRecipe() {
    bench::OpenNewDataFile(file, dir.filePath(QStringLiteral("Vrmd98.vrm")).toStdString());
    bench::Required(file.Write(store::kSheetTitleRecord, store::UnitRecord{"", "Bench", "4"}));
    for (int i = 0; i < kRows; ++i) {
      bench::Required(file.Write(static_cast<store::RecordNumber>(store::kFirstComponentRecord + i),
                                 store::UnitRecord{"", "Part", Weight(i)}));
    }
  }
};

// `count` plain controls of the windows' size (1500 x 300 twips) in two columns, shown.
template <class Control>
struct Plain {
  QWidget window;
  std::vector<Control*> controls;
  explicit Plain(int count) {
    for (int i = 0; i < count; ++i) {
      controls.push_back(new Control(&window));
      ui::PlaceInTwips(*controls.back(), (i % 2) * 4700, 700 + (i / 2) * 360, 1500, 300);
    }
    window.show();
    QApplication::processEvents();
  }
};

void BM_RecomputePercentages(benchmark::State& state) {
  tools::PercentageFigures figures;
  for (int i = 0; i < kRows; ++i) {
    figures.weights[i] = Weight(i);
  }
  const format::Regional us = format::Regional::usEnglish();
  std::array<std::string, kRows> plain;
  bench::InTurns(
      state, {"strtod_printf_ns", "recompute_ns", 1e9},
      [&] {
        double total = 0;
        std::array<double, kRows> weights{};
        for (int i = 0; i < kRows; ++i) {
          weights[i] = std::strtod(figures.weights[i].c_str(), nullptr);
          total += weights[i];
        }
        char text[32];
        for (int i = 0; i < kRows; ++i) {
          std::snprintf(text, sizeof text, "%.4f%%", 100 * weights[i] / total);
          plain[i] = text;
        }
        benchmark::DoNotOptimize(plain);
      },
      [&] {
        tools::RecomputePercentages(figures, "##,##0.0000%", us);
        benchmark::DoNotOptimize(figures.total);
      });
}
BENCHMARK(BM_RecomputePercentages)->UseManualTime();

// The sheet made from its 25 records, against a plain window with its controls: 24
// rows of name and weight boxes and percentage labels, the title and the choice list,
// filled alike.
void BM_PercentageSheetOpen(benchmark::State& state) {
  FullRecipe recipe;
  bench::InTurns(
      state, {"plain_form_ms", "open_ms", 1e3},
      [] {
        QWidget form;
        new QPlainTextEdit(QStringLiteral("Bench"), &form);
        auto* choice = new QComboBox(&form);
        choice->addItem(QStringLiteral("4"));
        for (int i = 0; i < kRows; ++i) {
          new QLineEdit(QStringLiteral("Part"), &form);
          new QLineEdit(QString::fromStdString(Weight(i)), &form);
          new QLabel(QStringLiteral("1.2345%"), &form);
        }
        benchmark::DoNotOptimize(&form);
      },
      [&] {
        tools::Percentage1 sheet(recipe.file);
        benchmark::DoNotOptimize(&sheet);
      });
}
BENCHMARK(BM_PercentageSheetOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// A weight typed: the total and 24 percentages shown again, against a plain box and 25
// plain labels set and painted.
void BM_PercentageWeightKeystroke(benchmark::State& state) {
  FullRecipe recipe;
  tools::Percentage1 sheet(recipe.file);
  sheet.show();
  auto* weight = sheet.findChild<QLineEdit*>(QStringLiteral("w1_0"));
  Plain<QLineEdit> plainWeight(1);
  Plain<QLabel> plainFigures(kRows + 1);
  int round = 0;
  bench::InTurns(
      state, {"plain_set_us", "keystroke_us", 1e6},
      [&] {
        plainWeight.controls[0]->setText(round % 2 ? QStringLiteral("20") : QStringLiteral("10"));
        for (QLabel* label : plainFigures.controls) {
          label->setText(round % 2 ? QStringLiteral("1.2345%") : QStringLiteral("2.3456%"));
        }
        QApplication::processEvents();
      },
      [&] {
        weight->setText(++round % 2 ? QStringLiteral("10") : QStringLiteral("20"));
        QApplication::processEvents();
      });
}
BENCHMARK(BM_PercentageWeightKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A Celsius figure typed and its key released: the other three scales shown again,
// against the four plain boxes set and painted.
void BM_TemperatureKeystroke(benchmark::State& state) {
  tools::frmTemperature window;
  window.show();
  auto* celsius = window.findChild<QLineEdit*>(QStringLiteral("C"));
  Plain<QLineEdit> plain(4);
  int round = 0;
  bench::InTurns(
      state, {"plain_set_us", "keystroke_us", 1e6},
      [&] {
        ++round;
        for (QLineEdit* box : plain.controls) {
          box->setText(round % 2 ? QStringLiteral("98.6") : QStringLiteral("310.15"));
        }
        QApplication::processEvents();
      },
      [&] {
        celsius->setText(round % 2 ? QStringLiteral("37") : QStringLiteral("100"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(celsius, &release);
        QApplication::processEvents();
      });
}
BENCHMARK(BM_TemperatureKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
