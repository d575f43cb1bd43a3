#include "tools/frm_loan.h"

#include <QPushButton>
#include <QTextLayout>
#include <utility>

#include "app/build_settings.h"
#include "app/regional_settings.h"
#include "tools/calculator_controls.h"
#include "tools/loan.h"

namespace tools {
namespace {

const app::ChildWindowDesign kDesign{
    QStringLiteral("Loan Calculator"),          4575, 3375, app::ChildWindowDesign::Frame::Fixed,
    app::ChildWindowDesign::Placement::Centred, false};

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

constexpr ControlSpec kControls[] = {
    {"Label5", Kind::Label, 0, 0, 4572, 492,
     "Calculate one unknown by giving the interest rate and two other known numbers", kCentred, 0x80FFFF,
     0x0000FF},
    {"Label1", Kind::Label, 120, 480, 2052, 300, "Amount of Loan ($)", kBordered | kCentred, kGrey},
    {"P", Kind::Box, 2184, 480, 2292, 300},
    {"Label2", Kind::Label, 120, 840, 2052, 300, "Interest Rate (%)", kBordered | kCentred, kGrey},
    {"R", Kind::Box, 2184, 840, 2268, 300},
    {"Frame1", Kind::Frame, 120, 1200, 2052, 550, "Years In Loan", kPlain, kGrey},
    {"OptionYear", Kind::Option, 240, 240, 972, 252, "Years", kPlain, kGrey, kSystemColour, "Frame1"},
    {"OptionMonth", Kind::Option, 1080, 240, 950, 252, "Months", kPlain, kGrey, kSystemColour, "Frame1"},
    {"Y", Kind::MultiLineBox, 2184, 1200, 2268, 552},
    {"Label4", Kind::Label, 120, 1800, 2052, 300, "Monthly Payment ($)", kBordered | kCentred, kGrey},
    {"M", Kind::Box, 2184, 1800, 2292, 300},
    {"Command1", Kind::Button, 120, 2160, 1212, 372, "C&lear"},
    {"Command2", Kind::Button, 1560, 2160, 1476, 372, "&Calculate"},
    {"Command3", Kind::Button, 3240, 2160, 1236, 372, "Clos&e"},
    {"Command4", Kind::Button, 240, 2640, 4095, 615},
};

}  // namespace

frmLoan::frmLoan(std::function<void()> openWebPage)
    : ChildForm(kDesign), m_openWebPage(std::move(openWebPage)) {
  BuildForm(*this, "frmLoan", true, kSystemColour, kControls);
  m_P = &ControlNamed<QLineEdit>(*this, QStringLiteral("P"));
  m_R = &ControlNamed<QLineEdit>(*this, QStringLiteral("R"));
  m_Y = &ControlNamed<QPlainTextEdit>(*this, QStringLiteral("Y"));
  m_M = &ControlNamed<QLineEdit>(*this, QStringLiteral("M"));
  m_Frame1 = &ControlNamed<QGroupBox>(*this, QStringLiteral("Frame1"));
  m_OptionYear = &ControlNamed<QRadioButton>(*this, QStringLiteral("OptionYear"));
  m_OptionMonth = &ControlNamed<QRadioButton>(*this, QStringLiteral("OptionMonth"));
  // The link follows M in the tab order but takes no focus on Tab, so Enter after the
  // last calculation never opens the web page by surprise.
  SetTabStops({m_P, m_R, m_Y, m_M});
  m_Y->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  m_Y->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_Y->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(m_Y, &QPlainTextEdit::textChanged, this, &frmLoan::FitTermToBox);

  m_OptionYear->setChecked(true);
  for (QRadioButton* option : {m_OptionYear, m_OptionMonth}) {
    connect(option, &QRadioButton::toggled, this, &frmLoan::ShowChosenUnit);
    connect(option, &QRadioButton::clicked, this, &frmLoan::ShowChosenUnit);
  }

  auto& link = ControlNamed<QPushButton>(*this, QStringLiteral("Command4"));
  link.setText(QStringLiteral("A fuller loan program is available at\n%1")
                   .arg(QString::fromUtf8(app::build_settings::kWebPageAddress)));
  link.setCursor(Qt::PointingHandCursor);
  connect(&link, &QPushButton::clicked, this, [this] { m_openWebPage(); });

  auto& calculate = ControlNamed<QPushButton>(*this, QStringLiteral("Command2"));
  connect(&calculate, &QPushButton::clicked, this, &frmLoan::Calculate);
  new app::DefaultButton(*this, calculate);
  connect(&ControlNamed<QPushButton>(*this, QStringLiteral("Command1")), &QPushButton::clicked, this,
          &frmLoan::Clear);
  connect(&ControlNamed<QPushButton>(*this, QStringLiteral("Command3")), &QPushButton::clicked, this,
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
  LoanBoxes boxes{ToStd(m_P->text()), ToStd(m_R->text()), LinesFromBox(m_Y->toPlainText()),
                  ToStd(m_M->text())};
  const auto showTerm = [&](const QString& caption) {
    m_Y->setPlainText(LinesForBox(boxes.Y));
    DeselectUnits();
    m_Frame1->setTitle(caption);
  };
  switch (CalculateLoan(boxes, unit, app::SystemRegional())) {
    case LoanOutcome::Payment:
      m_M->setText(FromStd(boxes.M));
      break;
    case LoanOutcome::Amount:
      m_P->setText(FromStd(boxes.P));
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
  app::SendTab();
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
