// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/percentage1.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <vector>

#include "tools/recipe_clipboard.h"
#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/copy_command.h"
#include "ui/keyboard.h"
#include "ui/message_box.h"
#include "ui/regional_settings.h"
#include "ui/screen_reader.h"
#include "ui/whole_text_tip.h"

namespace tools {
namespace {

using namespace ui::design;

// Builds and runs the recipe sheet: a fixed table of controls plus a computed grid of component
// rows. The constructor creates the controls, sets their first texts, connects the signals and
// then loads the stored recipe over those texts. Each edit of a weight leads to Recompute, which
// copies the boxes into plain texts, has RecomputePercentages work on them and shows the result.
// Entries is the common snapshot of the boxes, used for saving, for copying and as the starting
// point of a load.
const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("Percentage"),
                                    .widthTwips = 9720,
                                    .heightTwips = 6750,
                                    .name = "Percentage1",
                                    .font = {8.25, false}};

constexpr int kGrey = 0xC0C0C0;
constexpr int kLightCyan = 0x80FFFF;
constexpr unsigned kHeader = kBordered | kCentred;
constexpr ui::FontDesign kBold{8.25, true};

// The constructor and NameControls find these controls by name, so a renamed entry must be renamed
// there too. The component rows are not listed here, because their places are computed from
// kBlocks.
constexpr ui::ControlSpec kControls[] = {
    {"UnitTitle", Kind::MultiLineBox, 0, 0, 7215, 360, "Percentage\n", kCentred, 0x80FF80, 0x0000FF, kBold},
    {"Label4", Kind::Label, 7320, 60, 735, 255, "Decimal"},
    {"Combo1", Kind::Combo, 8060, 10, 1100, 315, "4"},
    {"Command4", Kind::Button, 9180, 30, 300, 300, "X"},
    {"Label5", Kind::Label, 75, 380, 1500, 300, "Components", kHeader, kLightCyan, kSystemColour, kBold},
    {"Label6", Kind::Label, 1560, 380, 1500, 300, "Weight (parts)", kHeader, kLightCyan, kSystemColour,
     kBold},
    {"Label7", Kind::Label, 3050, 380, 1650, 300, "Percentage", kHeader, kLightCyan, kSystemColour, kBold},
    {"Label1", Kind::Label, 4785, 380, 1500, 300, "Components", kHeader, kLightCyan, kSystemColour, kBold},
    {"Label2", Kind::Label, 6270, 380, 1500, 300, "Weight (parts)", kHeader, kLightCyan, kSystemColour,
     kBold},
    {"Label3", Kind::Label, 7760, 380, 1700, 300, "Percentage", kHeader, kLightCyan, kSystemColour, kBold},
    {"Label8", Kind::Label, 360, 5040, 1620, 375, "Total Weight", kBordered, kGrey},
    {"w", Kind::Label, 1980, 5040, 3195, 375, "", kBordered, 0x00FFFF, kSystemColour, kBold},
    {"cmdClear", Kind::Button, 5400, 5040, 1095, 375, "Clear", kPlain, kSystemColour, kSystemColour, kBold},
    {"Command2", Kind::Button, 6720, 5040, 1095, 375, "Save", kPlain, kSystemColour, kSystemColour, kBold},
    {"Command3", Kind::Button, 8040, 5040, 1095, 375, "Close", kPlain, kSystemColour, kSystemColour, kBold},
    {"DecimalPercent1", Kind::Box, 1560, 5880, 1500, 300},
    {"Command1", Kind::TabButton, 4080, 5880, 1095, 375},
};

// The two blocks of twelve rows: where a row's name, weight and percentage stand.
struct Block {
  // Horizontal places only; the top of a row comes from its position within the block.
  int nameLeft, nameWidth, weightLeft, weightWidth, percentLeft, percentWidth;
};
// The left edges of the columns repeat those of the header labels in kControls, so a header and
// its column must be moved together.
constexpr Block kBlocks[] = {{75, 1485, 1560, 1490, 3050, 1650}, {4785, 1485, 6270, 1490, 7760, 1700}};
// Two blocks of 12 give room for 24 components; a larger component count would index past the end
// of kBlocks.
constexpr int kRowsPerBlock = 12;
constexpr int kFirstRowTop = 740;
// Rows are 300 high with a gap of 60. The last one starts at 740 + 11 * 360 = 4700 and ends at
// 5000, just above the total and the buttons at 5040.
constexpr int kRowPitch = 360;
constexpr int kRowHeight = 300;

// Changes a weight box with its signals held back; true when its text changed, where
// textChanged would have run a recomputation.
template <typename Change>
bool ChangedQuietly(QLineEdit& weight, Change change) {
  // The text is compared because the blocked signal can no longer tell whether anything changed.
  // The blocker lasts until the return, so a recomputation by the caller runs with signals
  // restored.
  const QString before = weight.text();
  const QSignalBlocker blocker(weight);
  change(weight);
  return weight.text() != before;
}

}  // namespace

Percentage1::Percentage1(store::DataFile& dataFile) : ChildForm(kDesign), m_dataFile(dataFile) {
  ui::BuildControls(*this, kControls);
  m_UnitTitle = &ui::ControlNamed<QPlainTextEdit>(*this, "UnitTitle");
  m_UnitTitle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_Combo1 = &ui::ControlNamed<QComboBox>(*this, "Combo1");
  // These are the choices that have a pattern with a fixed number of decimals; other text typed
  // into the box selects "Percent".
  for (int n = 0; n <= 14; ++n) {
    m_Combo1->addItem(QString::number(n));
  }
  m_Combo1->setEditText(QStringLiteral("4"));
  // This hidden box holds the display pattern: DeterminDecimalPercent writes it and Recompute
  // reads it back.
  m_DecimalPercent1 = &ui::ControlNamed<QLineEdit>(*this, "DecimalPercent1");
  m_DecimalPercent1->hide();
  m_total = &ui::ControlNamed<QLabel>(*this, "w");

  for (int i = 0; i < store::kComponentCount; ++i) {
    // The quotient picks the block and the remainder the row: i = 13 is block 1, row 1, with its
    // top at 740 + 360 = 1100.
    const Block& block = kBlocks[i / kRowsPerBlock];
    const int top = kFirstRowTop + kRowPitch * (i % kRowsPerBlock);
    const ui::ControlSpec name{.name = "Text1",
                               .kind = Kind::Box,
                               .left = block.nameLeft,
                               .top = top,
                               .width = block.nameWidth,
                               .height = kRowHeight,
                               .look = kCentred,
                               .paper = kGrey};
    const ui::ControlSpec weight{.name = "w1",
                                 .kind = Kind::Box,
                                 .left = block.weightLeft,
                                 .top = top,
                                 .width = block.weightWidth,
                                 .height = kRowHeight};
    const ui::ControlSpec percentage{.name = "c1",
                                     .kind = Kind::Label,
                                     .left = block.percentLeft,
                                     .top = top,
                                     .width = block.percentWidth,
                                     .height = kRowHeight,
                                     .look = kBordered | kRightAligned,
                                     .paper = 0xFFFF80};
    m_names[i] = ui::BuildControlAs<QLineEdit>(*this, name, ui::IndexedName(name.name, i));
    // This text stays in the row if its record cannot be read.
    m_names[i]->setText(QStringLiteral("Component #%1").arg(i + 1));
    m_weights[i] = ui::BuildControlAs<QLineEdit>(*this, weight, ui::IndexedName(weight.name, i));
    m_percentages[i] = ui::BuildControlAs<QLabel>(*this, percentage, ui::IndexedName(percentage.name, i));
  }
  // The designed order: each name before its weight, so Tab and Enter from a name
  // box go on to that row's weight.
  std::vector<QWidget*> tabOrder;
  for (int i = 0; i < store::kComponentCount; ++i) {
    tabOrder.push_back(m_names[i]);
    tabOrder.push_back(m_weights[i]);
  }
  for (const char* name : {"cmdClear", "Command1", "Combo1", "Command4", "UnitTitle", "DecimalPercent1",
                           "Command2", "Command3"}) {
    tabOrder.push_back(&ui::ControlNamed<QWidget>(*this, name));
  }
  ui::SetTabOrder(tabOrder);
  for (QLineEdit* weight : m_weights) {
    weight->setFocusPolicy(Qt::StrongFocus);
  }
  // StrongFocus takes the focus by Tab and by click but not by the mouse wheel, so scrolling over
  // the list does not pull the focus out of a weight box.
  m_Combo1->setFocusPolicy(Qt::StrongFocus);
  ui::ControlNamed<QPushButton>(*this, "Command1").hide();
  ui::HideFromScreenReaders(*m_DecimalPercent1);
  ui::BreakLineOnCtrlEnter(*m_UnitTitle);
  // This has to follow the loop that builds the rows, since it uses their box pointers.
  NameControls();

  connect(&ui::ControlNamed<QPushButton>(*this, "cmdClear"), &QPushButton::clicked, this,
          &Percentage1::Clear);
  connect(&ui::ControlNamed<QPushButton>(*this, "Command2"), &QPushButton::clicked, this, &Percentage1::Save);
  for (const char* close : {"Command3", "Command4"}) {
    connect(&ui::ControlNamed<QPushButton>(*this, QString::fromLatin1(close)), &QPushButton::clicked, this,
            &Percentage1::CloseWindow);
  }
  // The same keys as the converter's buttons of the same captions.
  ui::AddButtonShortcut(*this, ui::ControlNamed<QPushButton>(*this, "cmdClear"),
                        QKeySequence(Qt::CTRL | Qt::Key_L));
  ui::AddButtonShortcut(*this, ui::ControlNamed<QPushButton>(*this, "Command2"),
                        QKeySequence(Qt::CTRL | Qt::Key_S));
  ui::AddButtonShortcut(*this, ui::ControlNamed<QPushButton>(*this, "Command3"),
                        QKeySequence(Qt::CTRL | Qt::Key_W));
  // Load and Clear recompute as these would, reading the regional settings once.
  for (QLineEdit* weight : m_weights) {
    // The slot takes no argument and so ignores the new text; the recomputation reads all the
    // weight boxes itself.
    connect(weight, &QLineEdit::textChanged, this, &Percentage1::RecomputeNow);
  }
  std::vector<QLineEdit*> boxes(m_names.begin(), m_names.end());
  boxes.insert(boxes.end(), m_weights.begin(), m_weights.end());
  // The text is built when the command runs, so it holds the sheet as it then stands.
  ui::AddCopyCommand(
      *this, tr("Copy Recipe"), [this] { return ui::FromStd(ClipboardText()); }, boxes);
  // Loading comes last because it reads the first texts out of the finished controls and keeps
  // them for records that fail.
  Load();
  m_weights[0]->setFocus();
}

void Percentage1::NameControls() {
  m_UnitTitle->setAccessibleName(QStringLiteral("Sheet title"));
  m_Combo1->setAccessibleName(QStringLiteral("Display format"));
  // The caption of this button is a bare "X", which says little when read aloud.
  ui::ControlNamed<QPushButton>(*this, "Command4").setAccessibleName(QStringLiteral("Close"));
  for (int i = 0; i < store::kComponentCount; ++i) {
    m_names[i]->setAccessibleName(QStringLiteral("Name of component %1").arg(i + 1));
    // The first text keeps its %1 open for the component's name, while the second gets the row
    // number here.
    ui::NameAfterBox(*m_weights[i], *m_names[i], QStringLiteral("Weight of %1"),
                     QStringLiteral("Component %1 weight").arg(i + 1));
    ui::ShowWholeTextWhenClipped(*m_names[i]);
    ui::ShowWholeTextWhenClipped(*m_weights[i]);
    ui::ShowWholeTextWhenClipped(*m_percentages[i]);
  }
  ui::ShowWholeTextWhenClipped(*m_total);
}

// Percentages and total are taken from the labels rather than calculated again, so the copy
// matches the screen, also after Clear has blanked the total.
std::string Percentage1::ClipboardText() const {
  PerComponent<std::string> percentages;
  for (int i = 0; i < store::kComponentCount; ++i) {
    percentages[i] = ui::ToStd(m_percentages[i]->text());
  }
  return RecipeClipboardText(Entries(), percentages, ui::ToStd(m_total->text()));
}

void Percentage1::DeterminDecimalPercent() {
  // The tools:: prefix is needed: without it the name would find this member function, which takes
  // no argument.
  m_DecimalPercent1->setText(ui::FromStd(tools::DeterminDecimalPercent(ui::ToStd(m_Combo1->currentText()))));
}

void Percentage1::RecomputeNow() { Recompute(ui::SystemRegional()); }

// The decimals choice is read afresh on each run, because a change of Combo1 is not itself
// connected to a recomputation here; a new choice shows with the next weight change.
void Percentage1::Recompute(const format::Regional& regional) {
  DeterminDecimalPercent();
  PercentageFigures figures;
  for (int i = 0; i < store::kComponentCount; ++i) {
    figures.weights[i] = ui::ToStd(m_weights[i]->text());
    // The shown percentages go in as well, since a total of 0 leaves them standing. Typing 0 over
    // a lone weight of 5 gives total 0 and keeps the row at "100.0000%".
    figures.percentages[i] = ui::ToStd(m_percentages[i]->text());
  }
  RecomputePercentages(figures, ui::ToStd(m_DecimalPercent1->text()), regional);
  m_total->setText(ui::FromStd(figures.total));
  for (int i = 0; i < store::kComponentCount; ++i) {
    m_percentages[i]->setText(ui::FromStd(figures.percentages[i]));
  }
}

Recipe Percentage1::Entries() const {
  Recipe recipe;
  // LinesFromBox is the counterpart of LinesForBox in Load, as the title may have several lines.
  recipe.title = ui::LinesFromBox(m_UnitTitle->toPlainText());
  recipe.decimalsChoice = ui::ToStd(m_Combo1->currentText());
  for (int i = 0; i < store::kComponentCount; ++i) {
    recipe.names[i] = ui::ToStd(m_names[i]->text());
    recipe.weights[i] = ui::ToStd(m_weights[i]->text());
  }
  return recipe;
}

void Percentage1::Load() {
  // Starting from the present entries gives LoadRecipe texts to leave in place where a record
  // fails.
  Recipe recipe = Entries();
  // A record that cannot be read keeps the sheet's first texts for its row, and the
  // sheet opens all the same: loading reads on and says nothing.
  static_cast<void>(LoadRecipe(m_dataFile, recipe));
  m_UnitTitle->setPlainText(ui::LinesForBox(recipe.title));
  // The choice must be set before the weights, because the recomputations below take their pattern
  // from it.
  m_Combo1->setEditText(ui::FromStd(recipe.decimalsChoice));
  const format::Regional regional = ui::SystemRegional();
  for (int i = 0; i < store::kComponentCount; ++i) {
    m_names[i]->setText(ui::FromStd(recipe.names[i]));
    const QString weight = ui::FromStd(recipe.weights[i]);
    // Recomputing row by row can differ from one pass at the end, because percentages survive a
    // total of 0. With weights 5 and -5 the first row gets 100% while it stands alone and keeps it
    // when the second brings the total to 0. If no weight changes, nothing is recomputed and the
    // total stays blank.
    if (ChangedQuietly(*m_weights[i], [&](QLineEdit& box) { box.setText(weight); })) {
      Recompute(regional);
    }
  }
}

// A failed save says why and leaves the sheet open with every entry as it was.
void Percentage1::Save() {
  // Success is silent. Both texts go into one arg() call, so a "%2" inside the advice would not be
  // taken for a placeholder.
  if (store::Status saved = SaveRecipe(m_dataFile, Entries()); !saved) {
    ui::ShowMessage(this,
                    QStringLiteral("The recipe could not be saved.\n%1\n\n(%2)")
                        .arg(ui::FromStd(store::SaveFailureAdvice(saved)), ui::FromStd(saved.message())));
  }
}

// Empties the weights one after another, as a user would, and leaves title, names and decimals
// choice alone. The stored records stay as they are until Save.
void Percentage1::Clear() {
  const format::Regional regional = ui::SystemRegional();
  for (QLineEdit* weight : m_weights) {
    if (ChangedQuietly(*weight, [](QLineEdit& box) { box.clear(); })) {
      Recompute(regional);
    }
  }
  // This must come after the loop, since each recomputation writes the total label again.
  m_total->clear();
}

}  // namespace tools
