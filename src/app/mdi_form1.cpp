#include "app/mdi_form1.h"

#include <QCloseEvent>
#include <QColor>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include "app/build_settings.h"
#include "app/custom_tool_bar.h"
#include "app/message_box.h"
#include "app/program_places.h"
#include "app/twips.h"
#include "app/window_position.h"
#include "converter/general_converter.h"
#include "info/frm_info.h"
#include "info/physical_constants.h"
#include "tools/frm_loan.h"
#include "tools/frm_solution.h"
#include "tools/frm_temperature.h"
#include "tools/fun_clock.h"
#include "tools/percentage1.h"

namespace app {
namespace {

struct ButtonSpec {
  const char* name;
  const char* caption;
  int left, top, width, height;
};

// Row 1: group g (1-8) in order; the captions are replaced from the file at start.
constexpr ButtonSpec kGroupButtons[store::kGroupCount] = {
    {"Command26", "Unit 1", 0, 0, 1150, 300},      {"Command27", "Unit 2", 1180, 0, 1150, 300},
    {"Command28", "Custom 1", 2360, 0, 1150, 300}, {"Command29", "Custom 2", 3540, 0, 1150, 300},
    {"Command32", "Custom 3", 4720, 0, 1150, 300}, {"Command30", "Recipe 1", 5900, 0, 1150, 300},
    {"Command31", "Recipe 2", 7080, 0, 1150, 300}, {"Command20", "Recipe 3", 8260, 0, 1150, 300},
};

// Rows 3 and 4: position k (1-12) in order; captions come from the category titles.
constexpr ButtonSpec kCategoryButtons[store::kCategoriesPerGroup] = {
    {"Command1", "", 0, 700, 1570, 255},     {"Command2", "", 1565, 700, 1570, 255},
    {"Command3", "", 3130, 705, 1570, 255},  {"Command4", "", 4705, 700, 1570, 255},
    {"Command5", "", 6280, 700, 1570, 255},  {"Command6", "", 7860, 700, 1570, 255},
    {"Command7", "", 0, 960, 1570, 255},     {"Command8", "", 1565, 960, 1570, 255},
    {"Command9", "", 3130, 960, 1570, 255},  {"Command10", "", 4705, 960, 1570, 255},
    {"Command11", "", 6280, 960, 1570, 255}, {"Command12", "", 7860, 960, 1570, 255},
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
// A child window centred on the main window sits this much above the middle.
constexpr int kCentredLiftTwips = 2000;

// The toolbar panel paints its rules itself: cheaper at start than three more widgets.
class ToolbarPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const RuleSpec& rule : kRules) {
      const QRect band = TwipsRect(0, rule.top, 0, rule.height);
      painter.fillRect(0, band.top(), width(), band.height(), QColor(rule.colour));
    }
  }
};

QPushButton* AddButton(QWidget& panel, const ButtonSpec& control) {
  auto* button = new QPushButton(QString::fromLatin1(control.caption), &panel);
  button->setObjectName(QString::fromLatin1(control.name));
  PlaceInTwips(*button, control.left, control.top, control.width, control.height);
  return button;
}

QString TrimmedName(const store::DataFile& file, store::RecordNumber record) {
  return QString::fromStdString(file.Read<store::UnitRecord>(record).record.Name);
}

}  // namespace

MDIForm1::MDIForm1() : m_mdiArea(new QMdiArea(this)) {
  setObjectName(QStringLiteral("MDIForm1"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  m_mdiArea->setObjectName(QStringLiteral("MdiClient"));
  m_mdiArea->setBackground(Qt::white);
  setCentralWidget(m_mdiArea);
  BuildToolbar();
  // The frame is unknown until shown; until then the whole size goes to the client area.
  setFixedSize(TwipsToPixels(kMainWidthTwips), TwipsToPixels(kMainHeightTwips));
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::BuildToolbar() {
  auto* panel = new ToolbarPanel(this);
  panel->setObjectName(QStringLiteral("Picture1"));
  panel->setFixedHeight(TwipsToPixels(kToolbarHeightTwips));
  panel->setFont(DesignFont(8.25, true));
  for (int g = 0; g < store::kGroupCount; ++g) {
    m_groupButtons[g] = AddButton(*panel, kGroupButtons[g]);
    connect(m_groupButtons[g], &QPushButton::clicked, this, [this, g] { SelectGroup(g + 1); });
  }
  // Row 2: each tool button and what it does.
  const std::pair<ButtonSpec, void (MDIForm1::*)()> toolButtons[] = {
      {{"Command15", "Temperature", 0, 360, 1150, 300}, &MDIForm1::ShowTemperature},
      {{"Command14", "Percentage", 1180, 360, 1150, 300}, &MDIForm1::ShowPercentage},
      {{"Command13", "Solution", 2360, 360, 1150, 300}, &MDIForm1::ShowSolution},
      {{"Command16", "Loan", 3540, 360, 1150, 300}, &MDIForm1::ShowLoan},
      {{"Command19", "Constants", 4720, 360, 1150, 300}, &MDIForm1::ShowConstants},
      {{"Command18", "Calculator", 5900, 360, 1150, 300}, &MDIForm1::StartCalculator},
      {{"Command17", "Clock", 7080, 360, 1150, 300}, &MDIForm1::ShowClock},
      {{"Command23", "About", 8260, 360, 1150, 300}, &MDIForm1::ShowAbout},
  };
  for (const auto& [control, action] : toolButtons) {
    connect(AddButton(*panel, control), &QPushButton::clicked, this, action);
  }
  for (int k = 0; k < store::kCategoriesPerGroup; ++k) {
    m_categoryButtons[k] = AddButton(*panel, kCategoryButtons[k]);
    connect(m_categoryButtons[k], &QPushButton::clicked, this, [this, k] { OpenCategory(k + 1); });
  }
  setMenuWidget(panel);
}

std::unique_ptr<MDIForm1> MDIForm1::Start(const QString& dataFilePath) {
  std::unique_ptr<MDIForm1> window(new MDIForm1());
  store::DataFile& file = window->m_dataFile;
  if (store::Status opened = file.Open(dataFilePath.toStdString()); !opened) {
    if (file.LastOpenFailure() == store::DataFile::OpenFailure::Missing) {
      ShowMessage(nullptr, QStringLiteral("The Data File Is Missing!!!"));
    } else {
      ShowMessage(nullptr, QString::fromStdString(opened.message()));
    }
    return nullptr;
  }
  const auto header = file.Read<store::HeaderRecord>(store::kHeaderRecord);
  if (!header.ok() || !store::HasSignature(header.record)) {
    ShowMessage(nullptr, QStringLiteral("The Data File Is Missing!!!"));
    file.Close();
    // A file with content that is not ours may be a user's data: only an empty one goes.
    file.DeleteIfEmpty();
    return nullptr;
  }
  window->m_windowRecord = file.Read<store::WindowRecord>(store::kWindowRecord).record;
  window->RestorePosition();
  window->ReloadMDIForm1();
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
  const int left = RestoredEdge(m_windowRecord.Left, PixelsToTwips(area.width()), kMainWidthTwips);
  const int top = RestoredEdge(m_windowRecord.Top, PixelsToTwips(area.height()), kMainHeightTwips);
  move(area.topLeft() + QPoint(TwipsToPixels(left), TwipsToPixels(top)));
}

void MDIForm1::SavePosition() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
  const QPoint edge = frameGeometry().topLeft() - origin;
  if (const auto left = StorableEdge(PixelsToTwips(edge.x()))) {
    m_windowRecord.Left = *left;
  }
  if (const auto top = StorableEdge(PixelsToTwips(edge.y()))) {
    m_windowRecord.Top = *top;
  }
  m_dataFile.Write(store::kWindowRecord, m_windowRecord);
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
  m_dataFile.Close();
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
  for (int g = 1; g <= store::kGroupCount; ++g) {
    GroupButton(g)->setText(TrimmedName(m_dataFile, store::GroupNameRecord(g)));
  }
  m_currentGroup = 1;
  SetCategoryCaptions(1);
}

void MDIForm1::SetCategoryCaptions(int group) {
  for (int k = 1; k <= store::kCategoriesPerGroup; ++k) {
    CategoryButton(k)->setText(
        TrimmedName(m_dataFile, store::CategoryTitleRecord(store::CategoryNumber(group, k))));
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
  m_converter = new converter::GeneralConverter(*this);
  ShowChild(m_converter);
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
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(build_settings::kWebPageAddress)));
}

void MDIForm1::ReadmeFile() {
  const QString readme = ReadmePath();
  if (!readme.isEmpty()) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(readme));
  }
}

void MDIForm1::ShowGroupNamesDialog() {
  ShowTool<CustomToolBar>([this] { return new CustomToolBar(*this); });
}

QMdiSubWindow* MDIForm1::ShowChild(ChildForm* form) {
  const ChildWindowDesign& design = form->design();
  Qt::WindowFlags flags = Qt::SubWindow;
  if (design.frame == ChildWindowDesign::Frame::None) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |=
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minimizeButton) {
      flags |= Qt::WindowMinimizeButtonHint;
    }
  }
  QMdiSubWindow* window = m_mdiArea->addSubWindow(form, flags);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The frame does not take the form's icon by itself: without this every frame shows
  // the program's icon, the clock's face too.
  if (form->testAttribute(Qt::WA_SetWindowIcon)) {
    window->setWindowIcon(form->windowIcon());
  }
  // The designed size is the area the controls are laid out in; a frame adds its title
  // bar and borders around it, so the controls at the bottom stay visible.
  const QMargins frame = window->contentsMargins();
  const QSize outer = TwipsRect(0, 0, design.widthTwips, design.heightTwips).size() +
                      QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  QPoint place;
  if (design.placement == ChildWindowDesign::Placement::Centred) {
    place = TwipsRect((kMainWidthTwips - PixelsToTwips(outer.width())) / 2,
                      (kMainHeightTwips - kCentredLiftTwips - PixelsToTwips(outer.height())) / 2, 0, 0)
                .topLeft();
  }
  window->setFixedSize(outer);
  window->move(place);
  window->show();
  m_mdiArea->setActiveSubWindow(window);
  return window;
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
  ShowTool<tools::frmLoan>([this] { return new tools::frmLoan([this] { OpenWebPage(); }); });
}
void MDIForm1::ShowConstants() {
  ShowTool<info::PhysicalConstants>([] { return new info::PhysicalConstants; });
}
void MDIForm1::ShowClock() {
  ShowTool<tools::FunClock>([this] { return new tools::FunClock(m_dataFile); });
}
void MDIForm1::ShowAbout() {
  ShowTool<info::frmInfo>(
      [this] { return new info::frmInfo([this] { ReadmeFile(); }, [this] { OpenWebPage(); }); });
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
