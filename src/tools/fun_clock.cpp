// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fun_clock.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <string>

#include "tools/clock_entries.h"
#include "tools/personal_clock.h"
#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/fit_to_text.h"
#include "ui/message_box.h"
#include "ui/regional_settings.h"
#include "ui/whole_text_tip.h"

// The faces live in a static library, whose resources must be registered by hand.
static void RegisterClockFaces() { Q_INIT_RESOURCE(clock_faces); }

namespace tools {
namespace {

using namespace ui::design;

const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("Personal Clock"),
                                    .widthTwips = 7440,
                                    .heightTwips = 4590,
                                    .frame = ui::ChildWindowDesign::Frame::Fixed,
                                    .placement = ui::ChildWindowDesign::Placement::Centred,
                                    .name = "FunClock",
                                    .font = {12, true},
                                    .escapeCloses = true};

constexpr unsigned kBorderedRight = kBordered | kRightAligned;
constexpr ui::FontDesign kButtonFont{9.75, true};

// Picture3 comes before Picture2, so Picture2 lies in front of it.
constexpr ui::ControlSpec kControls[] = {
    {"Label5", Kind::Label, 480, 360, 1695, 375, "Name", kCentred},
    {"Label1", Kind::Label, 2640, 120, 2175, 615, "Birthday Month/Day/Year", kCentred},
    {"Label3", Kind::Label, 5160, 120, 1815, 615, "Birth Time H:M:S", kCentred},
    {"txtName", Kind::MultiLineBox, 120, 720, 2295, 420, "", kCentred},
    {"txtDate", Kind::MultiLineBox, 2640, 720, 2175, 420, "", kCentred},
    {"txtTime", Kind::MultiLineBox, 5040, 720, 2175, 420, "", kCentred},
    {"lblHowOld", Kind::Label, 480, 1320, 6495, 375, "", kCentred, kSystemColour, 0x0000FF},
    {"lblToday", Kind::Label, 240, 1680, 6855, 375, "", kBordered | kCentred},
    {"Label4", Kind::Label, 1320, 2280, 1815, 375, "In Hours", kRightAligned},
    {"lblHour", Kind::Label, 3360, 2280, 2175, 375, "", kBorderedRight},
    {"Label7", Kind::Label, 1320, 2760, 1815, 375, "In Minutes", kRightAligned},
    {"lblMinutes", Kind::Label, 3360, 2760, 2175, 375, "", kBorderedRight},
    {"Label8", Kind::Label, 1320, 3240, 1815, 375, "In Seconds", kRightAligned},
    {"lblSeconds", Kind::Label, 3360, 3240, 2175, 375, "", kBorderedRight},
    {"Picture3", Kind::Picture, 5880, 2760, 540, 540, ":/faces/closed_smile.png"},
    {"Picture2", Kind::Picture, 5880, 2760, 540, 540, ":/faces/open_mouth.png"},
    {"Command1", Kind::Button, 2040, 3960, 1455, 495, "Clea&r", kPlain, kSystemColour, kSystemColour,
     kButtonFont},
    {"cmdClose", Kind::Button, 3960, 3960, 1455, 495, "Clos&e", kPlain, kSystemColour, kSystemColour,
     kButtonFont},
};

// The local time to the whole second, as the clock shows it.
format::DateTime Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return format::DateTime::FromParts(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                                     time.second());
}

// Every label shows one line, in a smaller font if a substitute face needs it.
void Show(QLabel& label, const std::optional<std::string>& text) {
  if (!text) {
    return;
  }
  label.setText(QString::fromStdString(*text));
  label.setFont(ui::FontToFit(label.parentWidget()->font(), label.text(),
                              label.contentsRect().width() - 2 * label.margin()));
}

}  // namespace

FunClock::FunClock(store::DataFile& dataFile)
    : ui::ChildForm(kDesign), m_dataFile(dataFile), m_timer1(new QTimer(this)) {
  RegisterClockFaces();
  setWindowIcon(QIcon(QStringLiteral(":/faces/open_mouth.png")));
  ui::BuildControls(*this, kControls);
  const auto box = [this](const char* name) { return &ui::ControlNamed<QPlainTextEdit>(*this, name); };
  const auto label = [this](const char* name) { return &ui::ControlNamed<QLabel>(*this, name); };
  m_txtName = box("txtName");
  m_txtDate = box("txtDate");
  m_txtTime = box("txtTime");
  m_lblHowOld = label("lblHowOld");
  m_lblToday = label("lblToday");
  m_lblHour = label("lblHour");
  m_lblMinutes = label("lblMinutes");
  m_lblSeconds = label("lblSeconds");
  m_picture2 = label("Picture2");
  for (QPlainTextEdit* entry : {m_txtName, m_txtDate, m_txtTime}) {
    entry->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entry->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::ShowWholeTextWhenClipped(*entry);
  }
  ui::SetTabStops({m_txtName, m_txtDate, m_txtTime});
  m_txtName->setAccessibleName(QStringLiteral("Name"));
  m_txtDate->setAccessibleName(QStringLiteral("Birth date"));
  m_txtTime->setAccessibleName(QStringLiteral("Birth time"));
  m_txtName->setFocus();

  connect(&ui::ControlNamed<QPushButton>(*this, "Command1"), &QPushButton::clicked, this, &FunClock::Clear);
  connect(&ui::ControlNamed<QPushButton>(*this, "cmdClose"), &QPushButton::clicked, this,
          &FunClock::CloseByButton);

  store::ClockRecord entries;
  // A record that cannot be read leaves the boxes empty; the clock opens and ticks all
  // the same.
  static_cast<void>(LoadClockEntries(m_dataFile, entries));
  m_txtName->setPlainText(ui::FromStd(entries.PersonName));
  m_txtDate->setPlainText(ui::FromStd(entries.BirthDate));
  m_txtTime->setPlainText(ui::FromStd(entries.BirthTime));
  Tick();
  m_timer1->setObjectName(QStringLiteral("Timer1"));
  connect(m_timer1, &QTimer::timeout, this, &FunClock::Tick);
  m_timer1->start(1000);
}

void FunClock::Tick() {
  const format::Regional regional = ui::SystemRegional();
  const format::DateTime now = Now();
  const ClockLabels labels = TickClock(m_txtDate->toPlainText().toStdString(),
                                       m_txtTime->toPlainText().toStdString(), now, regional);
  Show(*m_lblHowOld, labels.howOld);
  Show(*m_lblToday, labels.today);
  Show(*m_lblHour, labels.hours);
  Show(*m_lblMinutes, labels.minutes);
  Show(*m_lblSeconds, labels.seconds);
  if (labels.impossible) {
    return;
  }
  m_picture2->setHidden(!m_picture2->isHidden());
  // One reading of the clock for both parts, so the caption never joins the time
  // before midnight to the date after it.
  ShowCaption(QString::fromStdString(ClockCaption(now, regional)));
}

// The frame follows the form's title, so the time shows in the title bar.
void FunClock::ShowCaption(const QString& caption) { setWindowTitle(caption); }

void FunClock::Clear() {
  m_txtName->clear();
  m_txtDate->clear();
  m_lblToday->clear();
  m_txtTime->clear();
  m_lblHour->clear();
  m_lblMinutes->clear();
  m_lblSeconds->clear();
}

void FunClock::CloseByButton() {
  SaveEntries();
  CloseWindow();
}

void FunClock::closeEvent(QCloseEvent* event) {
  SaveEntries();
  m_timer1->stop();
  event->accept();
}

void FunClock::SaveEntries() {
  const store::ClockRecord entries{ui::ToStd(m_txtName->toPlainText()), ui::ToStd(m_txtDate->toPlainText()),
                                   ui::ToStd(m_txtTime->toPlainText())};
  const store::Status status = SaveClockEntries(m_dataFile, entries);
  // The Close button saves and then closes, which saves again: one message is enough.
  if (!status.ok() && !m_saveFailureShown) {
    m_saveFailureShown = true;
    ui::ShowMessage(this,
                    QStringLiteral("The clock's name, birth date and birth time could not be saved:\n") +
                        QString::fromStdString(status.message()));
  }
}

}  // namespace tools
