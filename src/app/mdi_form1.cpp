// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mdi_form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>

#include "app/custom_tool_bar.h"
#include "app/program_places.h"
#include "app/toolbar_captions.h"
#include "app/window_position.h"
#include "converter/category.h"
#include "converter/general_converter.h"
#include "info/frm_info.h"
#include "info/physical_constants.h"
#include "store/record_writes.h"
#include "tools/frm_loan.h"
#include "tools/frm_solution.h"
#include "tools/frm_temperature.h"
#include "tools/fun_clock.h"
#include "tools/percentage1.h"
#include "ui/build_settings.h"
#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/keyboard.h"
#include "ui/message_box.h"
#include "ui/twips.h"

namespace app {
namespace {

using namespace ui::design;
using ui::TwipsRect;
using ui::TwipsToPixels;

// Row 1: group g (1-8) in order; the captions are replaced from the file at start.
constexpr ui::ControlSpec kGroupButtons[store::kGroupCount] = {
    {"Command26", Kind::Button, 0, 0, 1150, 300, "Unit 1"},
    {"Command27", Kind::Button, 1180, 0, 1150, 300, "Unit 2"},
    {"Command28", Kind::Button, 2360, 0, 1150, 300, "Custom 1"},
    {"Command29", Kind::Button, 3540, 0, 1150, 300, "Custom 2"},
    {"Command32", Kind::Button, 4720, 0, 1150, 300, "Custom 3"},
    {"Command30", Kind::Button, 5900, 0, 1150, 300, "Recipe 1"},
    {"Command31", Kind::Button, 7080, 0, 1150, 300, "Recipe 2"},
    {"Command20", Kind::Button, 8260, 0, 1150, 300, "Recipe 3"},
};

// Row 2: the tool buttons, each with what it does.
struct ToolButton {
  ui::ControlSpec control;
  void (MDIForm1::*action)();
};

// Rows 3 and 4: position k (1-12) in order; captions come from the category titles.
constexpr ui::ControlSpec kCategoryButtons[store::kCategoriesPerGroup] = {
    {"Command1", Kind::Button, 0, 700, 1570, 255},     {"Command2", Kind::Button, 1565, 700, 1570, 255},
    {"Command3", Kind::Button, 3130, 705, 1570, 255},  {"Command4", Kind::Button, 4705, 700, 1570, 255},
    {"Command5", Kind::Button, 6280, 700, 1570, 255},  {"Command6", Kind::Button, 7860, 700, 1570, 255},
    {"Command7", Kind::Button, 0, 960, 1570, 255},     {"Command8", Kind::Button, 1565, 960, 1570, 255},
    {"Command9", Kind::Button, 3130, 960, 1570, 255},  {"Command10", Kind::Button, 4705, 960, 1570, 255},
    {"Command11", Kind::Button, 6280, 960, 1570, 255}, {"Command12", Kind::Button, 7860, 960, 1570, 255},
};

struct RuleSpec {
  QRgb colour;
  int top, height;
};

// Full-width coloured rules between the rows.
constexpr RuleSpec kRules[] = {
    {qRgb(255, 0, 0), 300, 50},
    {qRgb(0, 255, 0), 660, 40},
    {qRgb(255, 255, 0), 1210, 40},
};

constexpr int kToolbarHeightTwips = 1290;

QString JournalFailureText(const store::Status& failure, const store::DataFile& file) {
  const QString journal = QFile::decodeName(file.JournalPath().c_str());
  // Only a journal of this file that could not be played back holds old records.
  const QString what =
      failure.kind() == store::Status::Kind::JournalPending
          ? QStringLiteral(
                "A save that was cut off could not be undone: %1.\n\nThe data file %2 was kept as it "
                "is, and the journal %3 beside it still holds the records as they were before that "
                "save. Do not delete the journal.")
          : QStringLiteral("The journal %3 cannot be used: %1.\n\nThe data file %2 was kept as it is.");
  return what.arg(QString::fromStdString(failure.message()), QFile::decodeName(file.Path().c_str()),
                  journal) +
         QStringLiteral(
             "\n\nVerimund goes on, reading the data file, but cannot save anything until the journal "
             "can be played back or removed; it tries again before every save and at every start.");
}

// The toolbar panel paints its rules itself: cheaper at start than three more widgets.
// Tab and the arrow keys go round its buttons only; F6 leads out of it.
class ToolbarPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  bool focusNextPrevChild(bool next) override { return ui::FocusNextTabStopWithin(*this, next); }
  // A button passes on the up and down arrows; left and right it turns into Tab itself.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
      ui::FocusNextTabStopWithin(*this, event->key() == Qt::Key_Down);
      return;
    }
    QWidget::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const RuleSpec& rule : kRules) {
      const QRect band = TwipsRect(0, rule.top, 0, rule.height);
      painter.fillRect(0, band.top(), width(), band.height(), QColor(rule.colour));
    }
  }
};

}  // namespace

MDIForm1::MDIForm1() : m_mdiArea(new QMdiArea(this)) {
  setObjectName(QStringLiteral("MDIForm1"));
  setWindowTitle(QString::fromLatin1(ui::kApplicationTitle));
  m_mdiArea->setObjectName(QStringLiteral("MdiClient"));
  m_mdiArea->setBackground(Qt::white);
  // The area never scrolls (the frame's size is fixed), so a pan has nothing to move;
  // grabbed, it would send every event of every child window through gesture handling.
  m_mdiArea->viewport()->ungrabGesture(Qt::PanGesture);
  setCentralWidget(m_mdiArea);
  BuildToolbar();
  AddWindowKeys();
  auto* find = new QAction(tr("Find Unit"), this);
  find->setShortcut(QKeySequence::Find);
  find->setShortcutContext(Qt::WindowShortcut);
  connect(find, &QAction::triggered, this, &MDIForm1::ShowFindUnit);
  addAction(find);
  // Coming back to the Find window after a save elsewhere (a category, the group names)
  // finds the units as they are now.
  connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
    if (window != nullptr && m_findUnit != nullptr && window->widget() == m_findUnit) {
      m_findUnit->Reload();
    }
  });
  // The frame is unknown until shown; until then the whole size goes to the client area.
  setFixedSize(TwipsToPixels(kMainWidthTwips), TwipsToPixels(kMainHeightTwips));
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::BuildToolbar() {
  const ToolButton toolButtons[] = {
      {{"Command15", Kind::Button, 0, 360, 1150, 300, "Temperature"}, &MDIForm1::ShowTemperature},
      {{"Command14", Kind::Button, 1180, 360, 1150, 300, "Percentage"}, &MDIForm1::ShowPercentage},
      {{"Command13", Kind::Button, 2360, 360, 1150, 300, "Solution"}, &MDIForm1::ShowSolution},
      {{"Command16", Kind::Button, 3540, 360, 1150, 300, "Loan"}, &MDIForm1::ShowLoan},
      {{"Command19", Kind::Button, 4720, 360, 1150, 300, "Constants"}, &MDIForm1::ShowConstants},
      {{"Command18", Kind::Button, 5900, 360, 1150, 300, "Calculator"}, &MDIForm1::StartCalculator},
      {{"Command17", Kind::Button, 7080, 360, 1150, 300, "Clock"}, &MDIForm1::ShowClock},
      {{"Command23", Kind::Button, 8260, 360, 1150, 300, "About"}, &MDIForm1::ShowAbout},
  };
  auto* panel = new ToolbarPanel(this);
  panel->setObjectName(QStringLiteral("Picture1"));
  panel->setFixedHeight(TwipsToPixels(kToolbarHeightTwips));
  panel->setFont(ui::DesignFont(8.25, true));
  std::vector<QWidget*> tabStops;
  // Fitted when first painted, so that the start reads no font before the window shows.
  const auto build = [&](ui::ControlSpec control) {
    control.look |= kFitWhenPainted;
    auto* button = ui::BuildControlAs<QPushButton>(*panel, control);
    tabStops.push_back(button);
    return button;
  };
  for (int g = 0; g < store::kGroupCount; ++g) {
    m_groupButtons[g] = build(kGroupButtons[g]);
    connect(m_groupButtons[g], &QPushButton::clicked, this, [this, g] { SelectGroup(g + 1); });
  }
  for (const auto& [control, action] : toolButtons) {
    connect(build(control), &QPushButton::clicked, this, action);
  }
  for (int k = 0; k < store::kCategoriesPerGroup; ++k) {
    m_categoryButtons[k] = build(kCategoryButtons[k]);
    connect(m_categoryButtons[k], &QPushButton::clicked, this, [this, k] { OpenCategory(k + 1); });
  }
  ui::SetTabStops(tabStops);
  setMenuWidget(panel);
}

void MDIForm1::AddWindowKeys() {
  const auto add = [this](QList<QKeySequence> keys, auto action) {
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  add({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)},
      [this] { m_mdiArea->activateNextSubWindow(); });
  // Shift+Tab arrives as Backtab, with or without the Shift still reported.
  add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_Backtab),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
      [this] { m_mdiArea->activatePreviousSubWindow(); });
  add({QKeySequence(Qt::Key_F6)}, &MDIForm1::SwitchFocusArea);
}

// From the toolbar to the active child window, where its focus was last; from anywhere
// else to the toolbar button that last had the focus, or the first one enabled.
void MDIForm1::SwitchFocusArea() {
  QWidget* toolbar = menuWidget();
  const QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && toolbar->isAncestorOf(focused)) {
    const QMdiSubWindow* active = m_mdiArea->activeSubWindow();
    if (active == nullptr || active->widget() == nullptr) {
      return;
    }
    QWidget* child = active->widget();
    if (QWidget* last = child->focusWidget(); last != nullptr && last->isEnabled() && last->isVisible()) {
      last->setFocus(Qt::OtherFocusReason);
    } else {
      ui::FocusNextTabStopWithin(*child, true);
    }
    return;
  }
  if (QWidget* last = toolbar->focusWidget(); last != nullptr && last->isEnabled()) {
    last->setFocus(Qt::OtherFocusReason);
  } else {
    ui::FocusNextTabStopWithin(*toolbar, true);
  }
}

std::unique_ptr<MDIForm1> MDIForm1::Start(const QString& dataFilePath) {
  std::unique_ptr<MDIForm1> window(new MDIForm1());
  store::DataFile& file = window->m_dataFile;
  // A save that a crash cut off is undone before anything is read.
  const store::Opening opening = store::OpenAndRecover(file, dataFilePath.toStdString());
  if (!opening.opened) {
    if (file.LastOpenFailure() == store::DataFile::OpenFailure::Missing) {
      ui::ShowMessage(nullptr, QStringLiteral("The Data File Is Missing!!!"));
    } else {
      ui::ShowMessage(nullptr, QString::fromStdString(opening.opened.message()));
    }
    return nullptr;
  }
  // Should the undoing fail, the program still opens, since the store refuses every
  // write until the journal is played back, and retries it before each save: nothing
  // can be lost, and what is shown can still be converted and copied.
  if (!opening.recovered) {
    ui::ShowMessage(nullptr, JournalFailureText(opening.recovered, file));
  }
  const store::RecordBlock start = file.ReadRecords(store::kHeaderRecord, kStartUpRecords);
  const auto header = start.Read<store::HeaderRecord>(store::kHeaderRecord);
  if (!header.ok() || !store::HasSignature(header.record)) {
    ui::ShowMessage(nullptr, QStringLiteral("The Data File Is Missing!!!"));
    // The program ends here whatever the closing and deleting say; a file with content
    // that is not ours may be a user's data, so only an empty one goes.
    static_cast<void>(file.Close());
    static_cast<void>(file.DeleteIfEmpty());
    return nullptr;
  }
  // A position that cannot be read is 0, 0, which the restoring then checks like any other.
  window->m_windowRecord = start.Read<store::WindowRecord>(store::kWindowRecord).record;
  window->RestorePosition();
  window->ReloadCaptions(start);
  window->m_groupButtons[0]->setEnabled(false);
  // Where the window system tells the frame on creation, the size is right at once.
  window->create();
  window->ApplySizeRule();
  window->show();
  return window;
}

void MDIForm1::RestorePosition() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return;
  }
  const QRect area = screen->geometry();
  const int left = RestoredEdge(m_windowRecord.Left, ui::PixelsToTwips(area.width()), kMainWidthTwips);
  const int top = RestoredEdge(m_windowRecord.Top, ui::PixelsToTwips(area.height()), kMainHeightTwips);
  move(area.topLeft() + QPoint(TwipsToPixels(left), TwipsToPixels(top)));
}

void MDIForm1::SavePosition() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
  const QPoint edge = frameGeometry().topLeft() - origin;
  if (const auto left = StorableEdge(ui::PixelsToTwips(edge.x()))) {
    m_windowRecord.Left = *left;
  }
  if (const auto top = StorableEdge(ui::PixelsToTwips(edge.y()))) {
    m_windowRecord.Top = *top;
  }
  // Closing goes on whatever happens: the position is not worth keeping the program for.
  static_cast<void>(m_dataFile.Write(store::kWindowRecord, m_windowRecord));
}

bool MDIForm1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::WindowStateChange:
      ApplySizeRule();
      break;
    default:
      break;
  }
  return handled;
}

// The outer size is fixed, frame included: the client area is what is left once the
// window system's frame is known. A maximised window is put back to normal.
void MDIForm1::ApplySizeRule() {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)); },
        Qt::QueuedConnection);
    return;
  }
  if (isMinimized()) {
    return;
  }
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize client = QSize(TwipsToPixels(kMainWidthTwips), TwipsToPixels(kMainHeightTwips)) - frame;
  if (minimumSize() != client || maximumSize() != client) {
    setFixedSize(client);
  }
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  if (m_closed) {
    return;
  }
  m_closed = true;
  SavePosition();
  static_cast<void>(m_dataFile.Close());  // the program ends at once all the same
  emit Closed();
}

void MDIForm1::BringToFront() {
  if (isMinimized()) {
    showNormal();
  }
  raise();
  activateWindow();
}

store::DataFile& MDIForm1::DataFile() { return m_dataFile; }
int MDIForm1::CurrentGroup() const { return m_currentGroup; }
int MDIForm1::CurrentCategory() const { return m_currentCategory; }

QPushButton* MDIForm1::GroupButton(int group) { return m_groupButtons.at(group - 1); }
QPushButton* MDIForm1::CategoryButton(int position) { return m_categoryButtons.at(position - 1); }

void MDIForm1::ReloadMDIForm1() {
  ReloadCaptions(m_dataFile.ReadRecords(store::kHeaderRecord, kStartUpRecords));
}

// A caption that cannot be read shows empty, and the others still load.
void MDIForm1::ReloadCaptions(const store::RecordBlock& block) {
  GroupNames names;
  static_cast<void>(LoadGroupNames(block, names));
  for (int g = 1; g <= store::kGroupCount; ++g) {
    GroupButton(g)->setText(ui::FromStd(names[static_cast<std::size_t>(g - 1)]));
  }
  m_currentGroup = 1;
  CategoryTitles titles;
  static_cast<void>(LoadCategoryTitles(block, 1, titles));
  ShowCategoryCaptions(titles);
}

void MDIForm1::SetCategoryCaptions(int group) {
  CategoryTitles titles;
  static_cast<void>(LoadCategoryTitles(m_dataFile, group, titles));  // as ReloadCaptions
  ShowCategoryCaptions(titles);
}

void MDIForm1::ShowCategoryCaptions(const CategoryTitles& titles) {
  for (int k = 1; k <= store::kCategoriesPerGroup; ++k) {
    CategoryButton(k)->setText(ui::FromStd(titles[static_cast<std::size_t>(k - 1)]));
  }
}

void MDIForm1::ShowCategoryTitle(int category, const QString& title) {
  if (const auto position = converter::CategoryButtonPosition(category, m_currentGroup)) {
    CategoryButton(*position)->setText(title);
  }
}

void MDIForm1::SelectGroup(int group) {
  if (group < 1 || group > store::kGroupCount) {
    return;
  }
  DiscardConverter();
  m_currentGroup = group;
  EnableAllCategoryButtons();
  EnableAllGroupButtons();
  GroupButton(group)->setEnabled(false);
  SetCategoryCaptions(group);
}

void MDIForm1::OpenCategory(int position) {
  if (position < 1 || position > store::kCategoriesPerGroup) {
    return;
  }
  DiscardConverter();
  m_currentCategory = store::CategoryNumber(m_currentGroup, position);
  if (!m_definitions) {
    // Without the file the name boxes show no definitions; nothing else depends on it.
    m_definitions = converter::ReadUnitDefinitions(QFile::encodeName(DefinitionsPath()).toStdString())
                        .value_or(converter::UnitDefinitions());
  }
  auto* converter = new converter::GeneralConverter(m_dataFile, m_currentCategory, &*m_definitions);
  connect(converter, &converter::GeneralConverter::TitleEdited, this,
          [this, category = m_currentCategory](const QString& title) { ShowCategoryTitle(category, title); });
  connect(converter, &converter::GeneralConverter::GroupNamesRequested, this,
          &MDIForm1::ShowGroupNamesDialog);
  connect(converter, &converter::GeneralConverter::ClosedByUser, this, &MDIForm1::EnableAllCategoryButtons);
  m_converter = converter;
  ui::ShowChild(*m_mdiArea, m_converter, kMainTwips);
  EnableAllCategoryButtons();
  CategoryButton(position)->setEnabled(false);
}

// The converter goes without its own closing steps: unsaved edits are dropped.
void MDIForm1::DiscardConverter() {
  if (m_converter == nullptr) {
    return;
  }
  if (auto* frame = qobject_cast<QMdiSubWindow*>(m_converter->parentWidget())) {
    delete frame;
  } else {
    delete m_converter.data();
  }
}

void MDIForm1::EnableAllGroupButtons() {
  for (QPushButton* button : m_groupButtons) {
    button->setEnabled(true);
  }
}

void MDIForm1::EnableAllCategoryButtons() {
  for (QPushButton* button : m_categoryButtons) {
    button->setEnabled(true);
  }
}

void MDIForm1::OpenWebPage() {
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(ui::build_settings::kWebPageAddress)));
}

void MDIForm1::ReadmeFile() {
  const QString readme = ReadmePath();
  if (!readme.isEmpty()) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(readme));
  }
}

void MDIForm1::ShowGroupNamesDialog() {
  ShowTool<CustomToolBar>([this] {
    std::array<QString, store::kGroupCount> shown;
    for (int g = 1; g <= store::kGroupCount; ++g) {
      shown[static_cast<std::size_t>(g - 1)] = GroupButton(g)->text();
    }
    auto* dialog = new CustomToolBar(m_dataFile, shown);
    connect(dialog, &CustomToolBar::NameEdited, this,
            [this](int group, const QString& name) { GroupButton(group)->setText(name); });
    connect(dialog, &CustomToolBar::Cancelled, this, &MDIForm1::ReloadMDIForm1);
    return dialog;
  });
}

void MDIForm1::ShowFindUnit() {
  m_findUnit = ShowTool<converter::FindUnit>([this] {
    auto* find = new converter::FindUnit(m_dataFile);
    connect(find, &converter::FindUnit::UnitChosen, this, &MDIForm1::OpenFoundUnit);
    return find;
  });
  auto& box = ui::ControlNamed<QLineEdit>(*m_findUnit, "Text1");
  box.setFocus();
  box.selectAll();
}

void MDIForm1::OpenFoundUnit(const converter::FoundUnit& unit) {
  const bool open = m_converter != nullptr;
  if (open && m_converter->IsConfiguring()) {
    m_findUnit->SayConfiguring();
    return;
  }
  const auto position = converter::CategoryButtonPosition(unit.category, unit.group);
  if (!position) {
    return;
  }
  if (open && unit.category == m_currentCategory && unit.group == m_currentGroup) {
    // Already open: the values typed into it stay.
    m_mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(m_converter->parentWidget()));
  } else {
    if (unit.group != m_currentGroup) {
      SelectGroup(unit.group);
    }
    OpenCategory(*position);
  }
  m_converter->FocusValueBox(unit.row);
}

void MDIForm1::ShowTemperature() {
  ShowTool<tools::frmTemperature>([] { return new tools::frmTemperature; });
}
void MDIForm1::ShowPercentage() {
  ShowTool<tools::Percentage1>([this] { return new tools::Percentage1(m_dataFile); });
}
void MDIForm1::ShowSolution() {
  ShowTool<tools::frmSolution>([] { return new tools::frmSolution; });
}
void MDIForm1::ShowLoan() {
  ShowTool<tools::frmLoan>([this] {
    auto* loan = new tools::frmLoan;
    connect(loan, &tools::frmLoan::WebPageRequested, this, &MDIForm1::OpenWebPage);
    return loan;
  });
}
void MDIForm1::ShowConstants() {
  ShowTool<info::PhysicalConstants>([] { return new info::PhysicalConstants; });
}
void MDIForm1::ShowClock() {
  ShowTool<tools::FunClock>([this] { return new tools::FunClock(m_dataFile); });
}
void MDIForm1::ShowAbout() {
  ShowTool<info::frmInfo>([this] {
    auto* about = new info::frmInfo;
    connect(about, &info::frmInfo::ReadmeRequested, this, &MDIForm1::ReadmeFile);
    connect(about, &info::frmInfo::WebPageRequested, this, &MDIForm1::OpenWebPage);
    return about;
  });
}

// Started detached and not tracked; nothing is shown when no calculator can start.
void MDIForm1::StartCalculator() {
#ifdef Q_OS_WIN
  QProcess::startDetached(QStringLiteral("calc.exe"), {});
#else
  // Only absolute entries: "." or an empty entry would run whatever lies in the working
  // folder under a calculator's name. With none left, nothing is searched at all, as an
  // empty list would make findExecutable search the whole PATH.
  QStringList searched;
  for (const QString& entry : qEnvironmentVariable("PATH").split(QDir::listSeparator())) {
    if (QDir::isAbsolutePath(entry)) {
      searched << entry;
    }
  }
  if (searched.isEmpty()) {
    return;
  }
  for (const char* name :
       {"gnome-calculator", "kcalc", "qalculate-qt", "qalculate-gtk", "galculator", "mate-calc", "xcalc"}) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name), searched);
    if (!program.isEmpty() && QProcess::startDetached(program, {})) {
      return;
    }
  }
#endif
}

}  // namespace app
