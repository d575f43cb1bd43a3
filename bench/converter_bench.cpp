// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's keystroke, opening and saving, each against a floor that Qt widgets
// set, built beside it in the same run: a keystroke against 32 plain QLineEdit::setText
// calls, with and without their repaint; an opening against a window of the same
// visible widgets; the return to normal mode of a save or Cancel, less its own storage
// work, against plain rows switched widget by widget. The counters give both figures
// and their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/mdi_form1.h"
#include "converter/category.h"
#include "converter/general_converter.h"
#include "converter/unit_definitions.h"
#include "set_up.h"
#include "store/data_file.h"
#include "ui/twips.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRows = 32;

app::MDIForm1* g_main = nullptr;
QString g_path;

double Seconds(Clock::time_point begin) {
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

// Alternating results, so every setText really changes the text.
QString SampleText(int row, int round) {
  return QString::number((round % 2 ? 1234.5678 : 2469.1356) * (row + 1), 'f', 4);
}

// A floor's own top-level window, shown beside the main window without taking the
// activation from it.
void ShowBeside(QWidget& window) {
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  window.show();
  QApplication::processEvents();
  if (QApplication::activeWindow() != g_main) {
    g_main->activateWindow();
    QApplication::processEvents();
  }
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
    ShowBeside(window);
  }
};

// Every benchmark starts from the same state, whatever ran before it: no converter
// open, no deletion pending and the main window active, as when the user clicks in it.
// An earlier benchmark's top-level window, shown and gone, leaves no window active, and
// in an inactive window an opening costs half as much again.
void StartFresh() {
  if (QWidget* open = g_main->Converter()) {
    delete open->parentWidget();
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  g_main->activateWindow();
  QApplication::processEvents();
  if (QApplication::activeWindow() != g_main) {
    std::fputs("the main window could not be made active\n", stderr);
    std::exit(1);
  }
}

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
  StartFresh();
  PlainBoxes plain;
  converter::GeneralConverter* window = OpenFullCategory();
  auto* source = window->findChild<QLineEdit*>(QStringLiteral("Conversn_0"));
  source->setFocus();
  // Typed in the regional form, so every locale converts the same values.
  const QString twoAndAHalf = QLocale().toString(2.5);
  const QString threeAndThreeQuarters = QLocale().toString(3.75);
  double plainSeconds = 0;
  double keystrokeSeconds = 0;
  int round = 0;
  for (auto _ : state) {
    ++round;
    source->setText(round % 2 ? twoAndAHalf : threeAndThreeQuarters);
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
  state.counters["at_most"] = repaint ? 1.2 : 1.15;
}

// Painting excluded.
void BM_ConverterKeystroke(benchmark::State& state) { KeystrokeAgainstSetText(state, false); }
// With the repaint that follows, on both sides.
void BM_ConverterKeystrokeRepainted(benchmark::State& state) { KeystrokeAgainstSetText(state, true); }

// Creating the converter, reading its 33 records, filling the rows and showing it;
// then, separately timed, with its first paint. The previous window goes untimed.
void OpenCategory(benchmark::State& state, bool paint) {
  StartFresh();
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

QLineEdit* PlainBox(QWidget& window, int left, int top, int width, const QString& text) {
  auto* box = new QLineEdit(text, &window);
  ui::PlaceInTwips(*box, left, top, width, 285);
  return box;
}

// What an opened category shows, built with plain widgets in the same MDI area: the
// title, the choice list, the label, six buttons and 32 rows of name and value boxes
// in the same fonts and colours, filled with the same texts.
QMdiSubWindow* OpenFloorWindow(QMdiArea& area) {
  auto* window = new QWidget;
  QFont bold(QStringLiteral("MS Sans Serif"));
  bold.setPointSizeF(8.25);
  bold.setBold(true);
  window->setFont(bold);
  window->resize(ui::TwipsToPixels(9825), ui::TwipsToPixels(6045));
  auto* title = new QPlainTextEdit(QStringLiteral("Full category"), window);
  ui::PlaceInTwips(*title, 0, 0, 7215, 360);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(9.75);
  arial.setBold(true);
  title->setFont(arial);
  QPalette green = title->palette();
  green.setColor(QPalette::Base, QColor(128, 255, 128));
  green.setColor(QPalette::Text, QColor(0, 0, 255));
  title->setPalette(green);
  title->setReadOnly(true);
  auto* label = new QLabel(QStringLiteral("Decimal"), window);
  ui::PlaceInTwips(*label, 7320, 60, 795, 255);
  auto* choice = new QComboBox(window);
  choice->setEditable(true);
  for (int i = 0; i < 26; ++i) {
    choice->addItem(QString::number(i));
  }
  choice->setCurrentText(QStringLiteral("4"));
  ui::PlaceInTwips(*choice, 8100, 30, 1050, 315);
  auto* x = new QPushButton(QStringLiteral("X"), window);
  ui::PlaceInTwips(*x, 9180, 30, 300, 300);
  const char* buttons[] = {"Configure", "Button", "Save", "Clear", "Cancel", "Close"};
  for (int b = 0; b < 6; ++b) {
    auto* button = new QPushButton(QString::fromLatin1(buttons[b]), window);
    ui::PlaceInTwips(*button, 480 + 1440 * b, 5040, 1335, 375);
    button->setEnabled(b == 0 || b == 5);
  }
  for (int r = 0; r < kRows; ++r) {
    const int top = 360 + 285 * (r % 16);
    QLineEdit* name = PlainBox(*window, r < 16 ? 45 : 4830, top, 2400, QStringLiteral("Unit %1").arg(r));
    QPalette grey = name->palette();
    grey.setColor(QPalette::Base, QColor(224, 224, 224));
    name->setPalette(grey);
    name->setReadOnly(true);
    PlainBox(*window, r < 16 ? 2480 : 7260, top, 2200, QString());
  }
  QMdiSubWindow* frame = area.addSubWindow(window, Qt::SubWindow | Qt::FramelessWindowHint);
  frame->setGeometry(QRect(QPoint(0, 0), window->size()));
  frame->show();
  return frame;
}

// Opening a full category, painted, against the floor window opened and painted in
// turn in the same run. The previous windows go untimed.
void BM_OpenCategoryAgainstFloor(benchmark::State& state) {
  StartFresh();
  QMdiArea& area = *g_main->MdiArea();
  int position = 1;
  double floorSeconds = 0;
  double openSeconds = 0;
  for (auto _ : state) {
    position = 3 - position;
    if (QWidget* open = g_main->Converter()) {
      delete open->parentWidget();
    }
    QApplication::processEvents();
    auto begin = Clock::now();
    QMdiSubWindow* floor = OpenFloorWindow(area);
    QApplication::processEvents();
    floorSeconds += Seconds(begin);
    delete floor;
    QApplication::processEvents();

    begin = Clock::now();
    g_main->OpenCategory(position);
    QApplication::processEvents();
    const double open = Seconds(begin);
    openSeconds += open;
    state.SetIterationTime(open);
    QApplication::processEvents();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorSeconds / n * 1e3;
  state.counters["open_ms"] = openSeconds / n * 1e3;
  state.counters["ratio"] = openSeconds / floorSeconds;
  state.counters["at_most"] = 1.05;
}

// The rows of the converter as plain widgets, switched between the modes widget by
// widget: every box's lock, tab stop and visibility.
struct PlainRowsWindow {
  QWidget window;
  struct Row {
    QLineEdit* name;
    QLineEdit* value;
    QLineEdit* factor;
    QCheckBox* check;
  };
  Row rows[kRows];
  PlainRowsWindow() {
    window.resize(ui::TwipsToPixels(9825), ui::TwipsToPixels(6045));
    for (int r = 0; r < kRows; ++r) {
      const int top = 360 + 285 * (r % 16);
      rows[r].name = PlainBox(window, r < 16 ? 45 : 4830, top, 2400, QStringLiteral("Unit %1").arg(r));
      rows[r].value = PlainBox(window, r < 16 ? 2480 : 7260, top, 2200, QString());
      rows[r].factor = PlainBox(window, r < 16 ? 2480 : 7260, top, 2200, QStringLiteral("1.5"));
      rows[r].check = new QCheckBox(&window);
      ui::PlaceInTwips(*rows[r].check, r < 16 ? 2180 : 6960, top, 255, 255);
    }
    Switch(true);
    ShowBeside(window);
  }
  void Switch(bool configuring) {
    const auto tabStop = [](bool stop) { return stop ? Qt::StrongFocus : Qt::ClickFocus; };
    for (const Row& row : rows) {
      row.name->setReadOnly(!configuring);
      row.factor->setReadOnly(!configuring);
      row.name->setFocusPolicy(tabStop(configuring));
      row.factor->setFocusPolicy(tabStop(configuring));
      row.value->setFocusPolicy(tabStop(!configuring));
      row.factor->setVisible(configuring);
      row.value->setVisible(!configuring);
      row.check->setVisible(configuring);
    }
  }
};

// The return to normal mode as a save or Cancel ends, against the plain rows switched
// widget by widget, timed in turns in the same run. Beside them the step's own storage
// work is done directly on the data file; what the step takes beyond it, `switch_us`,
// is its switch of the mode with the refill of the rows and the move of the focus.
void ReturnToNormalMode(benchmark::State& state, bool saving) {
  StartFresh();
  PlainRowsWindow plain;
  converter::GeneralConverter* window = OpenFullCategory();
  auto* configure = window->findChild<QPushButton*>(QStringLiteral("Command1"));
  auto* leave =
      window->findChild<QPushButton*>(saving ? QStringLiteral("Command2") : QStringLiteral("Command5"));
  store::DataFile file;
  if (!file.Open(g_path.toStdString()).ok()) {
    state.SkipWithError("cannot open the data file");
    return;
  }
  store::UnitRecord title;
  converter::CategorySlots units;
  static_cast<void>(converter::LoadCategory(file, 1, title, units));
  double perWidgetSeconds = 0;
  double leaveSeconds = 0;
  double storageSeconds = 0;
  for (auto _ : state) {
    plain.Switch(true);
    QApplication::processEvents();
    auto begin = Clock::now();
    plain.Switch(false);
    perWidgetSeconds += Seconds(begin);
    QApplication::processEvents();

    configure->click();
    QApplication::processEvents();
    begin = Clock::now();
    leave->click();
    const double left = Seconds(begin);
    leaveSeconds += left;
    state.SetIterationTime(left);
    QApplication::processEvents();

    begin = Clock::now();
    if (saving) {
      static_cast<void>(converter::SaveCategory(file, 1, title, units));
    } else {
      static_cast<void>(converter::LoadCategorySlots(file, 1, units));
    }
    storageSeconds += Seconds(begin);
  }
  const double n = static_cast<double>(state.iterations());
  const double switchSeconds = leaveSeconds - storageSeconds;
  state.counters[saving ? "save_us" : "cancel_us"] = leaveSeconds / n * 1e6;
  state.counters["storage_us"] = storageSeconds / n * 1e6;
  state.counters["switch_us"] = switchSeconds / n * 1e6;
  state.counters["per_widget_us"] = perWidgetSeconds / n * 1e6;
  state.counters["ratio"] = switchSeconds / perWidgetSeconds;
  state.counters["at_most"] = 0.25;
}

// Save of a full category: its 33 record writes and the flush are the storage work.
void BM_SaveCategory(benchmark::State& state) { ReturnToNormalMode(state, true); }
// Cancel: its reading of the 32 slots is the storage work.
void BM_ReturnToNormalMode(benchmark::State& state) { ReturnToNormalMode(state, false); }

BENCHMARK(BM_ConverterKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConverterKeystrokeRepainted)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCategory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCategoryPainted)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCategoryAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCategory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReturnToNormalMode)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A data file whose categories 1 and 2 hold 32 shown units each, choice "4", and
// `definitions` for every one of them, so each row shows its definition as shipped.
void WriteDataFile(const QString& path, const std::string& definitions) {
  store::DataFile file;
  bench::OpenNewDataFile(file, path.toStdString());
  bench::Required(file.Write(store::kLastRecord, store::UnitRecord{}));
  std::ofstream lines(definitions, std::ios::binary);
  for (int category = 1; category <= 2; ++category) {
    bench::Required(
        file.Write(store::CategoryTitleRecord(category), store::UnitRecord{"1", "Full category", "4"}));
    for (int s = 0; s < kRows; ++s) {
      const std::string factor = s == 0 ? "1" : std::to_string(1.2345678901234 * (s + 1) * (s % 5 + 1));
      const std::string name = "Unit " + std::to_string(s);
      bench::Required(file.Write(store::UnitSlotRecord(category, s), store::UnitRecord{"1", name, factor}));
      lines << converter::DefinitionLine(
                   {category, s, name, factor, name + ": " + factor + " base units exactly"})
            << '\n';
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // In memory where the system offers it, so the storage work a save's switch is told
  // apart from stays small and steady: the flush to a disk is the storage benchmarks'.
  const QString memory = QStringLiteral("/dev/shm");
  QTemporaryDir dir((QFileInfo(memory).isWritable() ? memory : QDir::tempPath()) +
                    QStringLiteral("/verimund-bench-XXXXXX"));
  // The definitions are found in the user's data folder, as an installed program finds
  // its shipped ones.
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
  QDir(dir.path()).mkdir(QStringLiteral("verimund"));
  QApplication application(argc, argv);
  const QString path = dir.filePath(QStringLiteral("Vrmd98.vrm"));
  WriteDataFile(path,
                QFile::encodeName(dir.filePath(QStringLiteral("verimund/definitions.txt"))).toStdString());
  g_path = path;
  std::unique_ptr<app::MDIForm1> main = app::MDIForm1::Start(path);
  if (!main) {
    return 1;
  }
  g_main = main.get();
  QApplication::processEvents();
  if (OpenFullCategory()->findChild<QLineEdit*>(QStringLiteral("UnitName_31"))->toolTip().isEmpty()) {
    std::fputs("the units' definitions were not found\n", stderr);
    return 1;
  }

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
