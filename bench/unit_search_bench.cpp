// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a unit over the whole shipped catalogue, and reading the catalogue into the
// index. Each is timed in turns with a floor over the same data in the same run: a
// keystroke's query against a plain case-sensitive substring scan of the same names,
// the reading against reading the same records as raw bytes. The Find Unit window
// itself: opening it (reading every category) against opening an empty form of the
// same design, and a keystroke in its box against the same key in that form. The counters give
// both figures, their ratio and the target.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QStringListModel>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_source.h"
#include "converter/find_unit.h"
#include "converter/unit_search.h"
#include "data_file_image.h"
#include "in_turns.h"
#include "store/data_file.h"
#include "ui/child_form.h"
#include "ui/control_table.h"

namespace {

const format::Regional kUs = format::Regional::usEnglish();

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The shipped data file, built afresh from the catalogue source into a file of its
// own, with the names of its shown units.
class Shipped {
 public:
  Shipped() {
    std::vector<catalogue::SourceError> errors;
    std::istringstream files(VRM_CATALOGUE_SOURCES);
    for (std::string file; std::getline(files, file, ',');) {
      catalogue::ParseSource(ReadAll(file), file, m_catalogue, errors);
    }
    std::string name = (std::filesystem::temp_directory_path() / "vrm_unit_search_bench_XXXXXX").string();
    ::close(::mkstemp(name.data()));
    m_path = name;
    std::ofstream(m_path, std::ios::binary | std::ios::trunc)
        << catalogue::BytesFromImage(catalogue::BuildImage(m_catalogue));
    if (!errors.empty() || !m_file.Open(m_path).ok()) {
      std::abort();
    }
    for (const auto& [number, category] : m_catalogue.categories) {
      for (const catalogue::Unit& unit : category.units) {
        if (catalogue::IsShownMark(unit.mark)) {
          m_names.push_back(unit.name);
        }
      }
    }
  }
  ~Shipped() {
    (void)m_file.Close();
    std::filesystem::remove(m_path);
  }

  const store::DataFile& File() const { return m_file; }
  const std::vector<std::string>& Names() const { return m_names; }

 private:
  catalogue::Catalogue m_catalogue;
  std::string m_path;
  store::DataFile m_file;
  std::vector<std::string> m_names;
};

const Shipped& ShippedFile() {
  static const Shipped shipped;
  return shipped;
}

// How the counters name and scale one benchmark's figures.
// What a user types, a key at a time: short texts that match many units and longer
// ones that match few.
const char* const kTyped[] = {"f",    "fu",  "fur",      "furl",   "g",     "gi",  "gil",    "gill",
                              "m",    "me",  "met",      "metr",   "metre", "a",   "an",     "ang",
                              "angs", "ton", "Ångström", "gallon", "cup",   "per", "square", "cubic"};

void BM_FindUnitKeystroke(benchmark::State& state) {
  const Shipped& shipped = ShippedFile();
  converter::UnitSearch search;
  if (!search.Load(shipped.File(), kUs).ok()) {
    state.SkipWithError("the shipped file cannot be read");
    return;
  }
  std::size_t turn = 0;
  const auto typed = [&turn] { return kTyped[turn % std::size(kTyped)]; };
  const auto scan = [&] {
    const std::string text = typed();
    std::vector<const std::string*> scanned;
    for (const std::string& name : shipped.Names()) {
      if (name.find(text) != std::string::npos) {
        scanned.push_back(&name);
      }
    }
    benchmark::DoNotOptimize(scanned.data());
  };
  const auto find = [&] {
    const std::vector<converter::FoundUnit> found = search.Find(typed());
    benchmark::DoNotOptimize(found.data());
    ++turn;
  };
  bench::InTurns(state, {"scan_us", "find_us", 1e6, 1000, "target_us"}, scan, find);
  state.counters["units"] = static_cast<double>(search.UnitCount());
}

// The records the index reads, in the same blocks: the 8 group captions and each
// category's 33 records.
void ReadRaw(const store::DataFile& file) {
  benchmark::DoNotOptimize(file.ReadRecords(store::GroupNameRecord(1), store::kGroupCount));
  for (int category = 1; category <= store::kCategoryCount; ++category) {
    benchmark::DoNotOptimize(file.ReadRecords(store::CategoryTitleRecord(category), 1 + store::kUnitSlots));
  }
  benchmark::ClobberMemory();
}

void BM_LoadUnitIndex(benchmark::State& state) {
  const store::DataFile& file = ShippedFile().File();
  const auto load = [&file] {
    converter::UnitSearch search;
    benchmark::DoNotOptimize(search.Load(file, kUs));
  };
  bench::InTurns(
      state, {"raw_ms", "load_ms", 1e3, 20, "target_ms"}, [&file] { ReadRaw(file); }, load);
}

// A main window's client area, shown, where the Find window opens; floor and subject
// get one each, so neither paints over the other.
QMdiArea& Area(int which) {
  static QMdiArea* areas[2] = {};
  if (areas[which] == nullptr) {
    areas[which] = new QMdiArea;
    areas[which]->resize(640, 394);
    areas[which]->show();
    QApplication::processEvents();
  }
  return *areas[which];
}

constexpr QSize kMainTwips{9600, 7200};

// A form of the Find window's design with only its box and its list, which shows
// `lines`.
ui::ChildForm* PlainForm(const QStringList& lines) {
  auto* form = new ui::ChildForm({.caption = QStringLiteral("Find Unit"),
                                  .widthTwips = 5400,
                                  .heightTwips = 4440,
                                  .frame = ui::ChildWindowDesign::Frame::Fixed,
                                  .placement = ui::ChildWindowDesign::Placement::Centred});
  const ui::ControlSpec controls[] = {{"Text1", ui::Kind::Box, 120, 390, 5160, 315},
                                      {"List1", ui::Kind::List, 120, 780, 5160, 2940}};
  ui::BuildControls(*form, controls);
  ui::ControlNamed<QListView>(*form, "List1").setModel(new QStringListModel(lines, form));
  return form;
}

// Shows `form` as the frame shows a child window and lets it paint.
void Show(ui::ChildForm* form, int area) {
  ui::ShowChild(Area(area), form, kMainTwips);
  QApplication::processEvents();
}

void Close(ui::ChildForm* form) {
  form->CloseWindow();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenFindUnit(benchmark::State& state) {
  const store::DataFile& file = ShippedFile().File();
  bench::InTurns(
      state, {"empty_form_ms", "open_ms", 1e3, 20, "target_ms"},
      [] {
        ui::ChildForm* form = PlainForm({});
        Show(form, 0);
        Close(form);
      },
      [&file] {
        auto* form = new converter::FindUnit(file);
        Show(form, 1);
        Close(form);
      });
}

// Types the last letter of `text` into `box` after the rest, as a user's key, and lets
// the window paint.
void TypeLastLetter(QLineEdit& box, const QString& text) {
  box.setText(text.chopped(1));
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, text.right(1));
  QApplication::sendEvent(&box, &key);
  QApplication::processEvents();
}

// The floor is the same key in a plain form whose list shows a page of names that stays:
// what typing and painting cost before any unit is found.
void BM_FindUnitWindowKeystroke(benchmark::State& state) {
  const store::DataFile& file = ShippedFile().File();
  QStringList page;
  for (std::size_t i = 0; i < 30 && i < ShippedFile().Names().size(); ++i) {
    page << QString::fromStdString(ShippedFile().Names()[i]);
  }
  ui::ChildForm* plain = PlainForm(page);
  Show(plain, 0);
  auto* form = new converter::FindUnit(file);
  Show(form, 1);
  auto& plainBox = ui::ControlNamed<QLineEdit>(*plain, "Text1");
  auto& box = ui::ControlNamed<QLineEdit>(*form, "Text1");
  std::size_t turn = 0;
  const auto typed = [&turn] { return QString::fromUtf8(kTyped[turn % std::size(kTyped)]); };
  bench::InTurns(
      state, {"plain_us", "keystroke_us", 1e6, 1000, "target_us"}, [&] { TypeLastLetter(plainBox, typed()); },
      [&] {
        TypeLastLetter(box, typed());
        ++turn;
      });
  Close(plain);
  Close(form);
}

BENCHMARK(BM_FindUnitKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadUnitIndex)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFindUnit)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindUnitWindowKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
