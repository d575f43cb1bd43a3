// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/general_converter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QShowEvent>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "converter/category_clipboard.h"
#include "converter/conversion.h"
#include "converter/display_choice.h"
#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/keyboard.h"
#include "ui/message_box.h"
#include "ui/regional_settings.h"
#include "ui/screen_reader.h"
#include "ui/whole_text_tip.h"

namespace converter {
namespace {

using ui::FromStd;
using ui::IndexedName;
using namespace ui::design;
using ui::ToStd;

const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("General Converter"),
                                    .widthTwips = 9825,
                                    .heightTwips = 6045,
                                    .name = "GeneralConverter",
                                    .font = {8.25, true}};

constexpr int kLightGreenPaper = 0x80FF80;
constexpr int kBlueInk = 0x0000FF;
constexpr int kBlackInk = 0x000000;
constexpr int kLightGreyPaper = 0xE0E0E0;

constexpr ui::ControlSpec kUnitTitle{.name = "UnitTitle",
                                     .kind = Kind::MultiLineBox,
                                     .left = 0,
                                     .top = 0,
                                     .width = 7215,
                                     .height = 360,
                                     .text = "Unit Title",
                                     .look = kCentred,
                                     .paper = kLightGreenPaper,
                                     .ink = kBlueInk,
                                     .font = {9.75, true, "Arial"}};

// The arrays of 32 as their row 0 stands: rows 0-15 lie in the left column, rows 16-31
// in the right one (AtRow), each lower than the one before by the row height. The
// factor box lies under the value box.
constexpr ui::ControlSpec kConversn{.name = "Conversn",
                                    .kind = Kind::Box,
                                    .left = 2480,
                                    .top = 360,
                                    .width = 2200,
                                    .height = 285,
                                    .ink = kBlackInk};
constexpr ui::ControlSpec kUnitName{.name = "UnitName",
                                    .kind = Kind::Box,
                                    .left = 45,
                                    .top = 360,
                                    .width = 2400,
                                    .height = 285,
                                    .paper = kLightGreyPaper,
                                    .ink = kBlackInk};
constexpr ui::ControlSpec kUnitFactor{.name = "UnitFactor",
                                      .kind = Kind::Box,
                                      .left = 2480,
                                      .top = 360,
                                      .width = 2200,
                                      .height = 285,
                                      .paper = kLightGreyPaper,
                                      .ink = kBlackInk};
constexpr ui::ControlSpec kCheck1{"Check1", Kind::CheckBox, 2180, 360, 255, 255};

constexpr ui::ControlSpec kCommand1{"Command1", Kind::Button, 480, 5040, 1335, 375, "Configure"};
constexpr ui::ControlSpec kCommand2{"Command2", Kind::Button, 3360, 5040, 1335, 375, "Save"};

// Later ones lie in front: the label's last pixel covers the list's edge.
constexpr ui::ControlSpec kControls[] = {
    {"Command3", Kind::Button, 7680, 5040, 1335, 375, "Close"},
    {"Command4", Kind::Button, 9180, 30, 300, 300, "X"},
    {"Command5", Kind::Button, 6240, 5040, 1335, 375, "Cancel"},
    {"Command6", Kind::Button, 4800, 5040, 1335, 375, "Clear"},
    {"Combo1", Kind::Combo, 8100, 30, 1050, 315, "Default"},
    {"DecimalPoint1", Kind::Box, 0, 0, 0, 0},
    // The default button lies below the visible part of the window.
    {"Command7", Kind::TabButton, 480, 6120, 1335, 375},
    {"Command8", Kind::Button, 1920, 5040, 1335, 375, "Button"},
    {"Label1", Kind::Label, 7320, 60, 795, 255, "Decimal", kMiddle},
};

struct ButtonKey {
  const char* button;
  QKeyCombination keys;
};
constexpr ButtonKey kButtonKeys[] = {
    {"Command1", Qt::CTRL | Qt::Key_E}, {"Command2", Qt::CTRL | Qt::Key_S},
    {"Command6", Qt::CTRL | Qt::Key_L}, {"Command5", Qt::CTRL | Qt::Key_R},
    {"Command3", Qt::CTRL | Qt::Key_W}, {"Command8", Qt::CTRL | Qt::Key_G},
};
constexpr QKeyCombination kCopyCategoryKeys = Qt::CTRL | Qt::SHIFT | Qt::Key_C;

bool IsWindowKey(const QKeyEvent& key) {
  const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key()));
  return pressed == kCopyCategoryKeys ||
         std::any_of(std::begin(kButtonKeys), std::end(kButtonKeys),
                     [pressed](const ButtonKey& k) { return k.keys == pressed; });
}

struct RowColumn {
  int nameLeft, checkLeft, valueLeft;
};
constexpr RowColumn kRowColumns[] = {{45, 2180, 2480}, {4830, 6960, 7260}};
constexpr int kRowsPerColumn = 16;
constexpr int kRowHeight = 285;

// Row `row` of an array whose row 0 is `first`, at `left` of the row's column.
ui::ControlSpec AtRow(ui::ControlSpec first, int row, int RowColumn::*left) {
  first.left = kRowColumns[row / kRowsPerColumn].*left;
  first.top += kRowHeight * (row % kRowsPerColumn);
  return first;
}

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kMagenta(255, 0, 255);
const QColor kBlue(0, 0, 255);

const QColor& ColourOf(TextColour colour) {
  switch (colour) {
    case TextColour::Red:
      return kRed;
    case TextColour::Magenta:
      return kMagenta;
    case TextColour::Blue:
      return kBlue;
    case TextColour::Black:
      break;
  }
  return kBlack;
}

// The palettes of the four text colours on the paper of `box`: rows share them, so a
// row changing colour takes a palette already made.
std::array<QPalette, 4> InkPalettesOn(const QWidget& box) {
  std::array<QPalette, 4> palettes;
  for (const TextColour colour :
       {TextColour::Black, TextColour::Red, TextColour::Magenta, TextColour::Blue}) {
    QPalette& palette = palettes[static_cast<std::size_t>(colour)];
    palette = box.palette();
    palette.setColor(QPalette::Text, ColourOf(colour));
  }
  return palettes;
}

// A layer of the window holds the controls of one mode, so a change of mode shows one
// layer and hides the other instead of every box. It covers the whole window, so its
// controls keep their designed places, and takes the mouse only over them.
QWidget* NewLayer(QWidget& form) {
  auto* layer = new QWidget(&form);
  layer->setGeometry(form.rect());
  return layer;
}
void FitLayerToItsControls(QWidget& layer) {
  QRegion controls;
  for (const QWidget* control : layer.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    controls += control->geometry();
  }
  layer.setMask(controls);
}

// Text the window puts into a box shows from its start, as a long factor or result
// is read from its first digit.
void ShowText(QLineEdit& box, const QString& text) {
  box.setText(text);
  box.setCursorPosition(0);
}

// A refill for normal mode leaves a box that holds its text already as it is, and says
// whether it changed: setting the text again would announce a change that is none to
// the row's names and to a screen reader. A box takes no typing in normal mode, so the
// edit history it keeps goes unused until Configure sets every text anew.
bool RefillText(QLineEdit& box, const QString& text) {
  const bool changed = box.text() != text;
  if (changed) {
    box.setText(text);
  }
  box.setCursorPosition(0);
  return changed;
}

Qt::CheckState QtCheckState(CheckState state) {
  switch (state) {
    case CheckState::Checked:
      return Qt::Checked;
    case CheckState::Greyed:
      return Qt::PartiallyChecked;
    case CheckState::Unchecked:
      break;
  }
  return Qt::Unchecked;
}

CheckState CheckStateOfBox(const QCheckBox& box) {
  switch (box.checkState()) {
    case Qt::Checked:
      return CheckState::Checked;
    case Qt::PartiallyChecked:
      return CheckState::Greyed;
    case Qt::Unchecked:
      break;
  }
  return CheckState::Unchecked;
}

void SetTabStop(QWidget& widget, bool tabStop) {
  widget.setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

GeneralConverter::GeneralConverter(store::DataFile& file, int category, const UnitDefinitions* definitions)
    : ui::ChildForm(kDesign), m_file(file), m_category(category), m_definitions(definitions) {
  BuildControls();
  Connect();
  Load();
}

void GeneralConverter::FocusValueBox(int row) {
  if (!IsConfiguring() && row >= 0 && row < kRowCount) {
    m_rows[static_cast<std::size_t>(row)].value->setFocus(Qt::OtherFocusReason);
  }
}

void GeneralConverter::BuildControls() {
  m_unitTitle = ui::BuildControlAs<QPlainTextEdit>(*this, kUnitTitle);
  m_unitTitle->installEventFilter(this);
  m_unitTitle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_unitTitle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_unitTitle->setAccessibleName(tr("Category title"));
  m_valueLayer = NewLayer(*this);
  for (int r = 0; r < kRowCount; ++r) {
    Row& row = m_rows[static_cast<std::size_t>(r)];
    row.value = ui::BuildControlAs<QLineEdit>(*m_valueLayer, AtRow(kConversn, r, &RowColumn::valueLeft),
                                              IndexedName(kConversn.name, r));
    row.value->installEventFilter(this);
    ui::ShowWholeTextWhenClipped(*row.value);
    // Hidden with its layer in configure mode, a value box is then no tab stop.
    SetTabStop(*row.value, true);
  }
  FitLayerToItsControls(*m_valueLayer);
  for (int r = 0; r < kRowCount; ++r) {
    Row& row = m_rows[static_cast<std::size_t>(r)];
    row.name = ui::BuildControlAs<QLineEdit>(*this, AtRow(kUnitName, r, &RowColumn::nameLeft),
                                             IndexedName(kUnitName.name, r));
    row.name->setAccessibleName(tr("Name of unit %1").arg(r + 1));
    row.name->installEventFilter(this);
  }
  m_whitePaper = InkPalettesOn(*m_rows[0].value);
  m_greyPaper = InkPalettesOn(*m_rows[0].name);
  m_configure = ui::BuildControlAs<QPushButton>(*this, kCommand1);
  m_save = ui::BuildControlAs<QPushButton>(*this, kCommand2);
  ui::BuildControls(*this, kControls);
  m_close = &ui::ControlNamed<QPushButton>(*this, "Command3");
  m_x = &ui::ControlNamed<QPushButton>(*this, "Command4");
  m_cancel = &ui::ControlNamed<QPushButton>(*this, "Command5");
  m_clear = &ui::ControlNamed<QPushButton>(*this, "Command6");
  m_groupNames = &ui::ControlNamed<QPushButton>(*this, "Command8");
  m_decimalPoint = &ui::ControlNamed<QLineEdit>(*this, "DecimalPoint1");
  m_decimalPoint->hide();
  ui::HideFromScreenReaders(*m_decimalPoint);

  m_combo = &ui::ControlNamed<QComboBox>(*this, "Combo1");
  m_combo->setCompleter(nullptr);  // a typed "S" must stay "S", not complete to "Sci 1"
  for (const std::string_view choice : kDisplayChoices) {
    m_combo->addItem(QString::fromLatin1(choice.data(), static_cast<qsizetype>(choice.size())));
  }
  m_combo->setCurrentIndex(m_combo->findText(QStringLiteral("Default")));
  m_combo->setAccessibleName(tr("Display format"));

  SetDesignTabOrder();
  m_combo->setFocusPolicy(Qt::StrongFocus);

  // Results hold digits, signs, separators and an exponent letter, all narrow glyphs.
  const QFontMetrics metrics(m_rows[0].value->font());
  int widest = 1;
  for (const QChar c : QStringLiteral("0123456789+-E.,' \u00a0\u202f")) {
    widest = std::max(widest, metrics.horizontalAdvance(c));
  }
  constexpr int kFrameAndMargins = 10;  // pixels of a box that hold no text
  m_resultCharsThatFit = (ui::TwipsToPixels(kConversn.width) - kFrameAndMargins) / widest;

  AddKeys();
  ShowMode(Mode::Normal);
}

void GeneralConverter::BuildConfigureControls() {
  m_configureLayer = NewLayer(*this);
  for (int r = 0; r < kRowCount; ++r) {
    Row& row = m_rows[static_cast<std::size_t>(r)];
    row.factor = ui::BuildControlAs<QLineEdit>(
        *m_configureLayer, AtRow(kUnitFactor, r, &RowColumn::valueLeft), IndexedName(kUnitFactor.name, r));
    // Configure fills every factor box next; the colour stays the row's.
    row.loadedFactor.clear();
    row.factor->setPalette(m_greyPaper[static_cast<std::size_t>(row.factorInk)]);
    SetTabStop(*row.factor, true);
    row.factor->installEventFilter(this);
    row.check = ui::BuildControlAs<QCheckBox>(*m_configureLayer, AtRow(kCheck1, r, &RowColumn::checkLeft),
                                              IndexedName(kCheck1.name, r));
    // Only the user's edits check the row; the window's own fills set checks as
    // each step says.
    connect(row.factor, &QLineEdit::textEdited, this, [this, r] {
      SetRowCheck(r, CheckState::Checked);
      ShowDefinition(r);
    });
    NameRow(r, row.name->text());
  }
  FitLayerToItsControls(*m_configureLayer);
  SetDesignTabOrder();
}

// The designed tab order of the controls built so far; ShowMode picks the tab stops of
// each mode, and the check boxes and buttons never are.
void GeneralConverter::SetDesignTabOrder() {
  std::vector<QWidget*> tabOrder{m_unitTitle};
  for (const Row& row : m_rows) {
    tabOrder.push_back(row.value);
  }
  for (const Row& row : m_rows) {
    tabOrder.push_back(row.name);
    if (row.factor != nullptr) {
      tabOrder.push_back(row.factor);
    }
  }
  tabOrder.push_back(m_configure);
  tabOrder.push_back(m_save);
  for (const Row& row : m_rows) {
    if (row.check != nullptr) {
      tabOrder.push_back(row.check);
    }
  }
  for (const char* name :
       {"Command3", "Command4", "Command5", "Command6", "Combo1", "DecimalPoint1", "Command7", "Command8"}) {
    tabOrder.push_back(&ui::ControlNamed<QWidget>(*this, name));
  }
  ui::SetTabOrder(tabOrder);
}

void GeneralConverter::Connect() {
  connect(m_combo, &QComboBox::currentTextChanged, this, &GeneralConverter::DeterminDecimalPoint);
  connect(m_unitTitle, &QPlainTextEdit::textChanged, this,
          [this] { emit TitleEdited(m_unitTitle->toPlainText()); });
  for (int r = 0; r < kRowCount; ++r) {
    const Row& row = m_rows[static_cast<std::size_t>(r)];
    connect(row.name, &QLineEdit::textChanged, this, [this, r](const QString& name) { NameRow(r, name); });
    connect(row.name, &QLineEdit::textEdited, this, [this, r] { ShowDefinition(r); });
  }
  connect(m_configure, &QPushButton::clicked, this, &GeneralConverter::Configure);
  connect(m_save, &QPushButton::clicked, this, &GeneralConverter::Save);
  connect(m_cancel, &QPushButton::clicked, this, &GeneralConverter::Cancel);
  connect(m_clear, &QPushButton::clicked, this, &GeneralConverter::Clear);
  connect(m_groupNames, &QPushButton::clicked, this, &GeneralConverter::GroupNamesRequested);
  connect(m_close, &QPushButton::clicked, this, &GeneralConverter::CloseWindow);
  connect(m_x, &QPushButton::clicked, this, &GeneralConverter::CloseWindow);
}

void GeneralConverter::Load() {
  ui::RefreshSystemRegional();
  const format::Regional& regional = ui::SystemRegional();
  store::UnitRecord title{"", ToStd(m_unitTitle->toPlainText()), ToStd(m_combo->currentText())};
  CategorySlots units;
  // The loading goes on past every failure: a title that cannot be read keeps the
  // designed "Unit Title" and "Default", a slot that cannot be read stays hidden.
  static_cast<void>(LoadCategory(m_file, m_category, title, units));
  m_unitTitle->setPlainText(FromStd(title.Name));
  SetChoiceText(FromStd(title.Value));
  const int shown = FillCompacted(units, true, regional);
  for (int r = 0; r < kRowCount; ++r) {
    Row& row = m_rows[static_cast<std::size_t>(r)];
    if (r < shown) {
      SetRowInks(row, LoadedColour(FactorText(row), regional), true);
    }
    // A filled row took its unit's name as its text changed.
    if (row.name->text().isEmpty()) {
      NameRow(r, QString());
    }
  }
}

void GeneralConverter::DeterminDecimalPoint() {
  m_decimalPoint->setText(FromStd(PatternForDisplayChoice(m_combo->currentText().toStdString())));
}

void GeneralConverter::Convert(int source) {
  RowFactors factors;
  for (std::size_t r = 0; r < factors.size(); ++r) {
    factors[r] = FactorText(m_rows[r]);
  }
  const ConversionChanges changes =
      ConvertRows(factors, source, m_rows[static_cast<std::size_t>(source)].value->text().toStdString(),
                  m_decimalPoint->text().toStdString(), ui::SystemRegional());
  for (std::size_t r = 0; r < factors.size(); ++r) {
    Row& row = m_rows[r];
    const RowChange& change = changes[r];
    if (change.value) {
      const QString result = FromStd(*change.value);
      if (result != row.value->text()) {
        row.value->setText(result);
        // A short result shows whole anyway; bringing a long one back to its start
        // is worth its cost only then, at every key.
        if (result.size() > m_resultCharsThatFit) {
          row.value->setCursorPosition(0);
        }
      }
    }
    SetRowInks(row, change.nameAndValue, false);
    if (change.factorTurnsRed) {
      SetInk(row.factor, row.factorInk, TextColour::Red, m_greyPaper);
    }
  }
}

void GeneralConverter::Configure() {
  if (m_configureLayer == nullptr) {
    BuildConfigureControls();
  }
  ShowMode(Mode::Configure);
  const format::Regional& regional = ui::SystemRegional();
  const CategorySlots units = ReadSlots();
  for (int s = 0; s < kRowCount; ++s) {
    const store::UnitRecord& slot = units[static_cast<std::size_t>(s)];
    Row& row = m_rows[static_cast<std::size_t>(s)];
    row.slot = s;
    SetRowCheck(s, CheckStateOf(slot, regional));
    ShowText(*row.name, FromStd(slot.Name));
    ShowText(*row.factor, FromStd(FactorForDisplay(slot.Value, regional)));
    ShowDefinition(s);
  }
  m_unitTitle->setFocus(Qt::OtherFocusReason);
}

// A save that fails says so and leaves the window in configure mode with the edits on
// screen, so the user can try again.
void GeneralConverter::Save() {
  const format::Regional& regional = ui::SystemRegional();
  CategorySlots units;
  for (int r = 0; r < kRowCount; ++r) {
    const Row& row = m_rows[static_cast<std::size_t>(r)];
    units[static_cast<std::size_t>(r)] = SlotRecord(CheckStateOfBox(*row.check), ToStd(row.name->text()),
                                                    FactorForStorage(ToStd(row.factor->text()), regional));
  }
  const store::Status saved =
      SaveCategory(m_file, m_category,
                   TitleRecord(ToStd(m_unitTitle->toPlainText()), ToStd(m_combo->currentText())), units);
  if (!saved) {
    ui::ShowMessage(this, tr("The category could not be saved: %1.\n%2")
                              .arg(FromStd(saved.message()), FromStd(store::SaveFailureAdvice(saved))));
    return;
  }
  ShowMode(Mode::Normal);
  // The saved slots as the file now holds them (cut to their fields, trimmed), without
  // reading them back: a whole save leaves exactly these bytes.
  for (store::UnitRecord& unit : units) {
    unit = store::Decode<store::UnitRecord>(store::Encode(unit));
  }
  FillCompacted(units, false, regional);
  m_rows[0].value->setFocus(Qt::OtherFocusReason);
}

void GeneralConverter::Cancel() {
  FillCompacted(ReadSlots(), true, ui::SystemRegional());
  ShowMode(Mode::Normal);
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || !isAncestorOf(focused)) {
    // Another window has the focus: this one keeps it where the Tab would lead.
    m_rows[0].value->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The focus left the disabled Cancel button for the display choice, where the Tab
  // goes on from; a box that is no tab stop now hands it on the same way.
  if ((focused->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) {
    m_combo->setFocus(Qt::OtherFocusReason);
  }
  ui::SendTab();
}

void GeneralConverter::Clear() {
  for (int r = 0; r < kRowCount; ++r) {
    const Row& row = m_rows[static_cast<std::size_t>(r)];
    row.name->clear();
    row.factor->clear();
    SetRowCheck(r, CheckState::Unchecked);
    ShowDefinition(r);
  }
  m_unitTitle->clear();
}

void GeneralConverter::AddKeys() {
  for (const ButtonKey& k : kButtonKeys) {
    ui::AddButtonShortcut(*this, ui::ControlNamed<QPushButton>(*this, k.button), QKeySequence(k.keys));
  }
  // The boxes hand these keys on to the shortcuts (eventFilter): where the desktop binds
  // one of them in a text box (Ctrl+E is the end of the line on X11) the box would take it.
  m_combo->lineEdit()->installEventFilter(this);
  m_copyCategory = new QAction(tr("Copy Category"), this);
  m_copyCategory->setShortcut(QKeySequence(kCopyCategoryKeys));
  m_copyCategory->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(m_copyCategory);
  connect(m_copyCategory, &QAction::triggered, this, &GeneralConverter::CopyCategory);
}

// The rows as shown, for a paste into a spreadsheet's columns.
void GeneralConverter::CopyCategory() {
  std::vector<std::string> names;
  std::vector<std::string> values;
  for (const Row& row : m_rows) {
    if (row.slot >= 0) {
      names.push_back(ToStd(row.name->text()));
      values.push_back(ToStd(row.value->text()));
    }
  }
  QGuiApplication::clipboard()->setText(
      FromStd(CategoryClipboardText(ToStd(m_unitTitle->toPlainText()), names, values)));
}

void GeneralConverter::ShowValueMenu(QLineEdit& box, const QPoint& at) {
  QMenu* menu = box.createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  menu->addAction(m_copyCategory);
  menu->popup(at);
}

// As a click on the row's check box, which a keyboard user cannot reach by Tab.
void GeneralConverter::ToggleRowCheck(int row) { m_rows[static_cast<std::size_t>(row)].check->click(); }

// The definition holds only for the unit as shipped: an edited name or factor gets none.
void GeneralConverter::ShowDefinition(int row) {
  Row& shown = m_rows[static_cast<std::size_t>(row)];
  std::optional<std::string_view> definition;
  if (m_definitions != nullptr && shown.slot >= 0 && !shown.name->text().isEmpty()) {
    definition = m_definitions->Find(m_category, shown.slot, ToStd(shown.name->text()),
                                     FactorForStorage(FactorText(shown), ui::SystemRegional()));
  }
  shown.name->setToolTip(
      definition ? QString::fromUtf8(definition->data(), static_cast<qsizetype>(definition->size()))
                 : QString());
}

void GeneralConverter::ShowMode(Mode mode) {
  m_mode = mode;
  const bool configuring = mode == Mode::Configure;
  SetTabStop(*m_unitTitle, configuring);
  m_unitTitle->setReadOnly(!configuring);
  for (const Row& row : m_rows) {
    row.name->setReadOnly(!configuring);
    SetTabStop(*row.name, configuring);
  }
  m_valueLayer->setVisible(!configuring);
  if (m_configureLayer != nullptr) {
    m_configureLayer->setVisible(configuring);
  }
  m_configure->setEnabled(!configuring);
  m_save->setEnabled(configuring);
  m_cancel->setEnabled(configuring);
  m_clear->setEnabled(configuring);
  m_groupNames->setEnabled(configuring);
  m_copyCategory->setEnabled(!configuring);
}

CategorySlots GeneralConverter::ReadSlots() const {
  CategorySlots units;
  // Configure, Cancel and the end of a save go on past a slot that cannot be read: it
  // shows as hidden.
  static_cast<void>(LoadCategorySlots(m_file, m_category, units));
  return units;
}

int GeneralConverter::FillCompacted(const CategorySlots& units, bool withChecks,
                                    const format::Regional& regional) {
  const std::vector<int> shown = ShownSlots(units, regional);
  for (int r = 0; r < kRowCount; ++r) {
    Row& row = m_rows[static_cast<std::size_t>(r)];
    const int slot = r < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(r)] : -1;
    bool changed = row.slot != slot;
    row.slot = slot;
    if (slot < 0) {
      changed |= RefillText(*row.name, QString());
      changed |= SetFactorText(row, std::string());
      // Cleared as the user would, so the typed value can be taken back.
      if (!row.value->text().isEmpty()) {
        row.value->clear();
      }
    } else {
      const store::UnitRecord& unit = units[static_cast<std::size_t>(slot)];
      if (withChecks && row.check != nullptr) {
        SetRowCheck(r, CheckStateOf(unit, regional));
      }
      changed |= RefillText(*row.name, FromStd(unit.Name));
      changed |= SetFactorText(row, FactorForDisplay(unit.Value, regional));
    }
    // The definition follows the slot, the name and the factor.
    if (changed) {
      ShowDefinition(r);
    }
  }
  return static_cast<int>(shown.size());
}

bool GeneralConverter::SetFactorText(Row& row, const std::string& factor) {
  if (row.factor != nullptr) {
    return RefillText(*row.factor, FromStd(factor));
  }
  const bool changed = row.loadedFactor != factor;
  row.loadedFactor = factor;
  return changed;
}

std::string GeneralConverter::FactorText(const Row& row) const {
  return row.factor != nullptr ? row.factor->text().toStdString() : row.loadedFactor;
}

void GeneralConverter::SetChoiceText(const QString& choice) {
  const int index = m_combo->findText(choice, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) {
    m_combo->setCurrentIndex(index);
  } else {
    m_combo->setEditText(choice);
  }
  DeterminDecimalPoint();
}

// A screen reader says which unit a value or factor box belongs to.
void GeneralConverter::NameRow(int row, const QString& unitName) {
  const Row& named = m_rows[static_cast<std::size_t>(row)];
  named.value->setAccessibleName(unitName.isEmpty() ? tr("Row %1: no unit").arg(row + 1) : unitName);
  if (named.factor != nullptr) {
    named.factor->setAccessibleName(unitName.isEmpty() ? tr("Row %1: factor").arg(row + 1)
                                                       : tr("Factor of %1").arg(unitName));
    named.check->setAccessibleName(unitName.isEmpty() ? tr("Show row %1").arg(row + 1)
                                                      : tr("Show %1").arg(unitName));
  }
}

// The palette changes only where the colour really changes: a conversion touches up
// to 96 boxes at every key release, and most keep their colour. A factor box not yet
// built takes its colour when it is.
void GeneralConverter::SetInk(QLineEdit* box, TextColour& ink, TextColour colour,
                              const InkPalettes& palettes) {
  if (ink == colour) {
    return;
  }
  ink = colour;
  if (box != nullptr) {
    box->setPalette(palettes[static_cast<std::size_t>(colour)]);
  }
}

void GeneralConverter::SetRowInks(Row& row, TextColour nameAndValue, bool factorToo) {
  SetInk(row.value, row.valueInk, nameAndValue, m_whitePaper);
  SetInk(row.name, row.nameInk, nameAndValue, m_greyPaper);
  if (factorToo) {
    SetInk(row.factor, row.factorInk, nameAndValue, m_greyPaper);
  }
}

void GeneralConverter::SetRowCheck(int row, CheckState state) {
  m_rows[static_cast<std::size_t>(row)].check->setCheckState(QtCheckState(state));
}

bool GeneralConverter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && IsWindowKey(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  // Enter moves on (the default button); Ctrl+Enter starts a new line of the title,
  // which a plain text box would not do by itself.
  if (watched == m_unitTitle && event->type() == QEvent::KeyPress && !m_unitTitle->isReadOnly()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & Qt::ControlModifier) != 0) {
      m_unitTitle->insertPlainText(QStringLiteral("\n"));
      return true;
    }
  }
  if (event->type() == QEvent::KeyRelease) {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [watched](const Row& row) { return row.value == watched; });
    if (found != m_rows.end()) {
      Convert(static_cast<int>(found - m_rows.begin()));
    }
  }
  if (event->type() == QEvent::KeyPress && IsConfiguring()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
      const auto found = std::find_if(m_rows.begin(), m_rows.end(), [watched](const Row& row) {
        return row.name == watched || row.factor == watched;
      });
      if (found != m_rows.end()) {
        ToggleRowCheck(static_cast<int>(found - m_rows.begin()));
        return true;
      }
    }
  }
  if (event->type() == QEvent::ContextMenu) {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [watched](const Row& row) { return row.value == watched; });
    if (found != m_rows.end()) {
      ShowValueMenu(*found->value, static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return ui::ChildForm::eventFilter(watched, event);
}

// Typing a number is what the user opens a category for. Set once the window stands in
// its frame: a focus set before would have to move with it.
void GeneralConverter::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && !m_shownOnce) {
    m_shownOnce = true;
    m_rows[0].value->setFocus(Qt::OtherFocusReason);
  }
  ui::ChildForm::showEvent(event);
}

void GeneralConverter::closeEvent(QCloseEvent* event) {
  emit ClosedByUser();
  ui::ChildForm::closeEvent(event);
}

}  // namespace converter
