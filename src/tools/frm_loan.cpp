// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/frm_loan.h"

#include <QPushButton>
#include <QTextLayout>

#include "tools/loan.h"
#include "ui/build_settings.h"
#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/fit_to_text.h"
#include "ui/regional_settings.h"
#include "ui/whole_text_tip.h"

namespace tools {
namespace {

using namespace ui::design;

const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("Loan Calculator"),
                                    .widthTwips = 4575,
                                    .heightTwips = 3375,
                                    .frame = ui::ChildWindowDesign::Frame::Fixed,
                                    .placement = ui::ChildWindowDesign::Placement::Centred,
                                    .name = "frmLoan",
                                    .font = {8.25, true},
                                    .escapeCloses = true};

constexpr int kGrey = 0xC0C0C0;

// Below this the term's box would rather cut its text than be unreadable.
constexpr double kSmallestTermPoints = 6;

// Whether the text, set in `font` and wrapped at the box's width as the box wraps it,
// shows whole: no line wider than the box and the last line above its bottom edge.
bool ShowsWhole(const QPlainTextEdit& box, const QString& text, const QFont& font) {
  const qreal margin = box.document()->documentMargin();
  // The scroll bars are off, so the contents are the viewport.
  const QRect room = box.contentsRect();
  const qreal width = room.width() - 2 * margin;
  qreal bottom = margin;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(box.document()->defaultTextOption());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(width);
      if (line.naturalTextWidth() > width) {
        layout.endLayout();
        return false;
      }
      bottom += line.height();
    }
    layout.endLayout();
  }
  return bottom <= room.height();
}

constexpr ui::ControlSpec kControls[] = {
    {"Label5", Kind::Label, 0, 0, 4572, 492,
     "Calculate one unknown by giving the interest rate and two other known numbers", kCentred, 0x80FFFF,
     0x0000FF},
    {"Label1", Kind::Label, 120, 480, 2052, 300, "Amount of Loan ($)", kBordered | kCentred, kGrey},
    {"P", Kind::Box, 2184, 480, 2292, 300},
    {"Label2", Kind::Label, 120, 840, 2052, 300, "Interest Rate (%)", kBordered | kCentred, kGrey},
    {"R", Kind::Box, 2184, 840, 2268, 300},
    {"Frame1", Kind::Frame, 120, 1200, 2052, 550, "Years In Loan", kPlain, kGrey},
    {"OptionYear", Kind::Option, 240, 240, 972, 252, "Years", kPlain, kGrey, kSystemColour, {}, "Frame1"},
    {"OptionMonth", Kind::Option, 1080, 240, 950, 252, "Months", kPlain, kGrey, kSystemColour, {}, "Frame1"},
    {"Y", Kind::MultiLineBox, 2184, 1200, 2268, 552},
    {"Label4", Kind::Label, 120, 1800, 2052, 300, "Monthly Payment ($)", kBordered | kCentred, kGrey},
    {"M", Kind::Box, 2184, 1800, 2292, 300},
    {"Command1", Kind::Button, 120, 2160, 1212, 372, "C&lear"},
    {"Command2", Kind::Button, 1560, 2160, 1476, 372, "&Calculate", kDefault},
    {"Command3", Kind::Button, 3240, 2160, 1236, 372, "Clos&e"},
    {"Command4", Kind::Button, 240, 2640, 4095, 615},
};

}  // namespace

frmLoan::frmLoan() : ChildForm(kDesign) {
  ui::BuildControls(*this, kControls);
  m_P = &ui::ControlNamed<QLineEdit>(*this, "P");
  m_R = &ui::ControlNamed<QLineEdit>(*this, "R");
  m_Y = &ui::ControlNamed<QPlainTextEdit>(*this, "Y");
  m_M = &ui::ControlNamed<QLineEdit>(*this, "M");
  m_Frame1 = &ui::ControlNamed<QGroupBox>(*this, "Frame1");
  m_OptionYear = &ui::ControlNamed<QRadioButton>(*this, "OptionYear");
  m_OptionMonth = &ui::ControlNamed<QRadioButton>(*this, "OptionMonth");
  // The link follows M in the tab order but takes no focus on Tab, so Enter after the
  // last calculation never opens the web page by surprise.
  ui::SetTabStops({m_P, m_R, m_Y, m_M});
  m_P->setAccessibleName(QStringLiteral("Loan amount"));
  m_R->setAccessibleName(QStringLiteral("Interest rate"));
  m_Y->setAccessibleName(QStringLiteral("Loan term"));
  m_M->setAccessibleName(QStringLiteral("Monthly payment"));
  for (QLineEdit* box : {m_P, m_R, m_M}) {
    ui::ShowWholeTextWhenClipped(*box);
  }
  ui::ShowWholeTextWhenClipped(*m_Y);
  m_Y->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  m_Y->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_Y->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(m_Y, &QPlainTextEdit::textChanged, this, &frmLoan::FitTermToBox);

  m_OptionYear->setChecked(true);
  for (QRadioButton* option : {m_OptionYear, m_OptionMonth}) {
    connect(option, &QRadioButton::toggled, this, &frmLoan::ShowChosenUnit);
    connect(option, &QRadioButton::clicked, this, &frmLoan::ShowChosenUnit);
  }

  auto& link = ui::ControlNamed<QPushButton>(*this, "Command4");
  link.setText(QStringLiteral("A fuller loan program is available at\n%1")
                   .arg(QString::fromUtf8(ui::build_settings::kWebPageAddress)));
  ui::FitCaption(link);
  link.setCursor(Qt::PointingHandCursor);
  connect(&link, &QPushButton::clicked, this, &frmLoan::WebPageRequested);

  auto& calculate = ui::ControlNamed<QPushButton>(*this, "Command2");
  connect(&calculate, &QPushButton::clicked, this, &frmLoan::Calculate);
  connect(&ui::ControlNamed<QPushButton>(*this, "Command1"), &QPushButton::clicked, this, &frmLoan::Clear);
  connect(&ui::ControlNamed<QPushButton>(*this, "Command3"), &QPushButton::clicked, this,
          &frmLoan::CloseWindow);
  m_P->setFocus();
}

// The frame's caption follows the unit the user (or Clear) chooses; the program's
// deselecting after a term calculation leaves it.
void frmLoan::ShowChosenUnit() {
  if (m_OptionMonth->isChecked()) {
    m_Frame1->setTitle(QStringLiteral("Months in Loan"));
  } else if (m_OptionYear->isChecked()) {
    m_Frame1->setTitle(QStringLiteral("Years in Loan"));
  }
}

// The box is two lines high, and in the design's font the unpayable message takes
// three of its lines; a long term or a substitute face may need more room too.
void frmLoan::FitTermToBox() {
  const QString text = m_Y->toPlainText();
  QFont font = this->font();
  while (font.pointSizeF() > kSmallestTermPoints && !ShowsWhole(*m_Y, text, font)) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  if (m_Y->font() != font) {
    m_Y->setFont(font);
  }
}

void frmLoan::DeselectUnits() {
  for (QRadioButton* option : {m_OptionYear, m_OptionMonth}) {
    const QSignalBlocker quiet(option);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
}

// Whatever happened, the focus then moves on, so Enter walks from box to box.
void frmLoan::Calculate() {
  const TermUnit unit = m_OptionYear->isChecked()    ? TermUnit::Years
                        : m_OptionMonth->isChecked() ? TermUnit::Months
                                                     : TermUnit::None;
  LoanBoxes boxes{ui::ToStd(m_P->text()), ui::ToStd(m_R->text()), ui::LinesFromBox(m_Y->toPlainText()),
                  ui::ToStd(m_M->text())};
  const auto showTerm = [&](const QString& caption) {
    m_Y->setPlainText(ui::LinesForBox(boxes.Y));
    DeselectUnits();
    m_Frame1->setTitle(caption);
  };
  switch (CalculateLoan(boxes, unit, ui::SystemRegional())) {
    case LoanOutcome::Payment:
      m_M->setText(ui::FromStd(boxes.M));
      break;
    case LoanOutcome::Amount:
      m_P->setText(ui::FromStd(boxes.P));
      break;
    case LoanOutcome::Term:
      showTerm(QStringLiteral("Time In Loan"));
      break;
    case LoanOutcome::Unpayable:
      showTerm(QStringLiteral("Unpayable Loan !!!"));
      break;
    case LoanOutcome::NothingComputed:
      break;
  }
  ui::SendTab();
}

void frmLoan::Clear() {
  m_P->clear();
  m_R->clear();
  m_Y->clear();
  m_M->clear();
  if (!m_OptionYear->isChecked() && !m_OptionMonth->isChecked()) {
    m_OptionYear->setChecked(true);
  }
}

}  // namespace tools
