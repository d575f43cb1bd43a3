// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/frm_temperature.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/regional_settings.h"
#include "ui/whole_text_tip.h"

namespace tools {
namespace {

using namespace ui::design;

const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("Temperature"),
                                    .widthTwips = 4440,
                                    .heightTwips = 2880,
                                    .frame = ui::ChildWindowDesign::Frame::Fixed,
                                    .placement = ui::ChildWindowDesign::Placement::Centred,
                                    .minimizeButton = true,
                                    .name = "frmTemperature",
                                    .font = {8.25, true},
                                    .paper = 0x80FFFF,
                                    .escapeCloses = true};

constexpr int kBlue = 0x0000FF;
constexpr int kGrey = 0xC0C0C0;

constexpr ui::ControlSpec kControls[] = {
    {"Label2", Kind::Label, 960, 120, 1200, 300, "F=C*9/5+32", kPlain, kSystemColour, kBlue},
    {"Label4", Kind::Label, 2760, 120, 1200, 300, "C=(F-32)*5/9", kPlain, kSystemColour, kBlue},
    {"Label3", Kind::Label, 960, 360, 1200, 300, "K=C+273.15", kPlain, kSystemColour, kBlue},
    {"Label5", Kind::Label, 2760, 360, 1200, 300, "R=F+459.67", kPlain, kSystemColour, kBlue},
    {"C1", Kind::Label, 120, 720, 1575, 300, " &Celsius ('C)", kBordered, kGrey},
    {"C", Kind::Box, 1800, 720, 2532, 300, "", kCentred},
    {"F1", Kind::Label, 120, 1080, 1575, 300, " &Fahrenheit ('F)", kBordered, kGrey},
    {"F", Kind::Box, 1800, 1080, 2532, 300},
    {"K1", Kind::Label, 120, 1440, 1575, 300, " &Kelvin ('K)", kBordered, kGrey},
    {"K", Kind::Box, 1800, 1440, 2532, 300},
    {"R1", Kind::Label, 120, 1800, 1575, 300, " Rankine ('R)", kBordered, kGrey},
    {"R", Kind::Box, 1800, 1800, 2532, 300},
    {"Command1", Kind::Button, 120, 2280, 1572, 492, "Clear"},
    {"cmdClose", Kind::Button, 2280, 2280, 1572, 492, "Close"},
};

constexpr const char* kBoxNames[] = {"C", "F", "K", "R"};
constexpr const char* kScaleNames[] = {"Celsius", "Fahrenheit", "Kelvin", "Rankine"};

}  // namespace

frmTemperature::frmTemperature() : ChildForm(kDesign) {
  ui::BuildControls(*this, kControls);
  for (std::size_t i = 0; i < m_boxes.size(); ++i) {
    m_boxes[i] = &ui::ControlNamed<QLineEdit>(*this, QString::fromLatin1(kBoxNames[i]));
    m_boxes[i]->installEventFilter(this);
    ui::ControlNamed<QLabel>(*this, QString::fromLatin1(kBoxNames[i]) + QLatin1Char('1'))
        .setBuddy(m_boxes[i]);
    m_boxes[i]->setAccessibleName(QString::fromLatin1(kScaleNames[i]));
    ui::ShowWholeTextWhenClipped(*m_boxes[i]);
  }
  ui::SetTabStops({m_boxes[0], m_boxes[1], m_boxes[2], m_boxes[3]});
  connect(&ui::ControlNamed<QPushButton>(*this, "Command1"), &QPushButton::clicked, this,
          &frmTemperature::Clear);
  connect(&ui::ControlNamed<QPushButton>(*this, "cmdClose"), &QPushButton::clicked, this,
          &frmTemperature::CloseWindow);
  m_boxes[0]->setFocus();
}

// Every key released in a box converts from it, whatever the key: Tab's release lands
// in the box that has just taken the focus.
bool frmTemperature::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
      if (watched == m_boxes[i]) {
        Convert(static_cast<Scale>(i));
      }
    }
  }
  return ChildForm::eventFilter(watched, event);
}

void frmTemperature::Convert(Scale typedIn) {
  TemperatureBoxes boxes{ui::ToStd(m_boxes[0]->text()), ui::ToStd(m_boxes[1]->text()),
                         ui::ToStd(m_boxes[2]->text()), ui::ToStd(m_boxes[3]->text())};
  ConvertTemperature(typedIn, boxes, ui::SystemRegional());
  const std::string* results[] = {&boxes.C, &boxes.F, &boxes.K, &boxes.R};
  for (std::size_t i = 0; i < m_boxes.size(); ++i) {
    if (static_cast<Scale>(i) != typedIn) {
      m_boxes[i]->setText(ui::FromStd(*results[i]));
    }
  }
}

void frmTemperature::Clear() {
  for (QLineEdit* box : m_boxes) {
    box->clear();
  }
}

}  // namespace tools
