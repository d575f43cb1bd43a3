// The converter's keystroke, opening and saving. A keystroke is held against the floor
// that Qt widgets set, 32 plain QLineEdit::setText calls, with and without their
// repaint: the counters give both figures and their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>

#include "app/mdi_form1.h"
#include "converter/general_converter.h"
#include "set_up.h"
#include "store/data_file.h"
#include "ui/twips.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRows = 32;

app::MDIForm1* g_main = nullptr;

double Seconds(Clock::time_point begin) {
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

// Alternating results, so every setText really changes the text.
QString SampleText(int row, int round) {
  return QString::number((round % 2 ? 1234.5678 : 2469.1356) * (row + 1), 'f', 4);
}

// 32 boxes laid out as the converter's value boxes, in a shown window.
struct PlainBoxes {
  QWidget window;
  QLineEdit* boxes[kRows];
  PlainBoxes() {
    window.resize(ui::TwipsToPixels(9825), ui::TwipsToPixels(6045));
    for (int r = 0; r < kRows; ++r) {
      boxes[r] = new QLineEdit(&window);
      ui::PlaceInTwips(*boxes[r], r < 16 ? 2480 : 7260, 360 + 285 * (r % 16), 2200, 285);
    }
    window.show();
    QApplication::processEvents();
  }
};

converter::GeneralConverter* OpenFullCategory() {
  g_main->OpenCategory(1);
  auto* window = qobject_cast<converter::GeneralConverter*>(g_main->Converter());
  QApplication::processEvents();
  return window;
}

// A key released in the first value box of a 32-unit category, against 32 plain
// setText calls, timed in turns within one run so that both meet the same machine.
// The typed text alternates outside the timing, so every other row gets a new result.
void KeystrokeAgainstSetText(benchmark::State& state, bool repaint) {
  PlainBoxes plain;
  converter::GeneralConverter* window = OpenFullCategory();
  auto* source = window->findChild<QLineEdit*>(QStringLiteral("Conversn_0"));
  source->setFocus();
  double plainSeconds = 0;
  double keystrokeSeconds = 0;
  int round = 0;
  for (auto _ : state) {
    ++round;
    source->setText(round % 2 ? QStringLiteral("2.5") : QStringLiteral("3.75"));
    QApplication::processEvents();

    auto begin = Clock::now();
    for (int r = 0; r < kRows; ++r) {
      plain.boxes[r]->setText(SampleText(r, round));
    }
    if (repaint) {
      QApplication::processEvents();
    }
    plainSeconds += Seconds(begin);
    QApplication::processEvents();

    QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    begin = Clock::now();
    QApplication::sendEvent(source, &release);
    if (repaint) {
      QApplication::processEvents();
    }
    const double keystroke = Seconds(begin);
    keystrokeSeconds += keystroke;
    state.SetIterationTime(keystroke);
    QApplication::processEvents();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["setText32_us"] = plainSeconds / n * 1e6;
  state.counters["keystroke_us"] = keystrokeSeconds / n * 1e6;
  state.counters["ratio"] = keystrokeSeconds / plainSeconds;
  state.counters["at_most"] = repaint ? 1.2 : 1.5;
}

// Painting excluded.
void BM_ConverterKeystroke(benchmark::State& state) { KeystrokeAgainstSetText(state, false); }
// With the repaint that follows, on both sides.
void BM_ConverterKeystrokeRepainted(benchmark::State& state) { KeystrokeAgainstSetText(state, true); }

// Creating the converter, reading its 33 records, filling the rows and showing it;
// then, separately timed, with its first paint. The previous window goes untimed.
void OpenCategory(benchmark::State& state, bool paint) {
  int position = 1;
  for (auto _ : state) {
    position = 3 - position;
    if (QWidget* open = g_main->Converter()) {
      delete open->parentWidget();
    }
    QApplication::processEvents();
    const auto begin = Clock::now();
    g_main->OpenCategory(position);
    if (paint) {
      QApplication::processEvents();
    }
    state.SetIterationTime(Seconds(begin));
    QApplication::processEvents();
  }
}

void BM_OpenCategory(benchmark::State& state) { OpenCategory(state, false); }
void BM_OpenCategoryPainted(benchmark::State& state) { OpenCategory(state, true); }

// Save of a full category: 33 record writes, the flush, the return to normal mode.
void BM_SaveCategory(benchmark::State& state) {
  converter::GeneralConverter* window = OpenFullCategory();
  auto* configure = window->findChild<QPushButton*>(QStringLiteral("Command1"));
  auto* save = window->findChild<QPushButton*>(QStringLiteral("Command2"));
  for (auto _ : state) {
    configure->click();
    QApplication::processEvents();
    const auto begin = Clock::now();
    save->click();
    state.SetIterationTime(Seconds(begin));
    QApplication::processEvents();
  }
}

BENCHMARK(BM_ConverterKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConverterKeystrokeRepainted)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCategory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCategoryPainted)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCategory)->UseManualTime()->Unit(benchmark::kMillisecond);

// A data file whose categories 1 and 2 hold 32 shown units each, choice "4".
void WriteDataFile(const QString& path) {
  QFile(path).open(QIODevice::WriteOnly);
  store::DataFile file;
  bench::Required(file.Open(path.toStdString()));
  bench::Required(file.Write(store::kHeaderRecord, store::HeaderRecord{store::kSignature, {}}));
  bench::Required(file.Write(store::kLastRecord, store::UnitRecord{}));
  for (int category = 1; category <= 2; ++category) {
    bench::Required(
        file.Write(store::CategoryTitleRecord(category), store::UnitRecord{"1", "Full category", "4"}));
    for (int s = 0; s < kRows; ++s) {
      const std::string factor = s == 0 ? "1" : std::to_string(1.2345678901234 * (s + 1) * (s % 5 + 1));
      bench::Required(file.Write(store::UnitSlotRecord(category, s),
                                 store::UnitRecord{"1", "Unit " + std::to_string(s), factor}));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Vrmd98.vrm"));
  WriteDataFile(path);
  std::unique_ptr<app::MDIForm1> main = app::MDIForm1::Start(path);
  if (!main) {
    return 1;
  }
  g_main = main.get();
  QApplication::processEvents();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
