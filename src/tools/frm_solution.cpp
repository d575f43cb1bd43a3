// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/frm_solution.h"

#include <QPushButton>

#include "tools/solution.h"
#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/fit_to_text.h"
#include "ui/regional_settings.h"
#include "ui/whole_text_tip.h"

namespace tools {
namespace {

using namespace ui::design;

const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("Solution Calculation"),
                                    .widthTwips = 6450,
                                    .heightTwips = 3360,
                                    .frame = ui::ChildWindowDesign::Frame::Fixed,
                                    .placement = ui::ChildWindowDesign::Placement::Centred,
                                    .minimizeButton = true,
                                    .name = "frmSolution",
                                    .font = {8.25, true},
                                    .paper = 0x00FFFF,
                                    .escapeCloses = true};

constexpr int kGrey = 0xC0C0C0;
constexpr int kLightYellow = 0xFFFF80;

constexpr ui::ControlSpec kControls[] = {
    {"Label1", Kind::Label, 1080, 240, 735, 495, "Select Option", kBordered | kCentred, kLightYellow},
    {"optSolvent", Kind::Option, 2040, 120, 4000, 300, "Given Solvent (B) Concentration"},
    {"optSolute", Kind::Option, 2040, 480, 4000, 300, "Given Solute (A) Concentration"},
    {"SC1", Kind::Label, 120, 960, 3735, 300, "", kBordered, kGrey},
    {"SC", Kind::Box, 3960, 960, 2412, 300},
    {"FC1", Kind::Label, 120, 1320, 3735, 300, "", kBordered, kGrey},
    {"FC", Kind::Box, 3960, 1320, 2412, 300},
    {"SW1", Kind::Label, 120, 1680, 3735, 300, "Starting Solution Weight (parts)", kBordered, kGrey},
    {"SW", Kind::Box, 3960, 1680, 2412, 300},
    {"FW1", Kind::Label, 120, 2040, 3735, 300, "Final Solution Weight (parts)", kBordered, kGrey},
    {"FW", Kind::Box, 3960, 2040, 2412, 300},
    {"DW1", Kind::Label, 120, 2400, 3735, 300, "Solvent (B) Needed to Dilute (parts)", kBordered, kGrey},
    {"DW", Kind::Box, 3960, 2400, 2412, 300},
    {"cmdClose", Kind::Button, 1080, 2760, 1692, 492, "Close"},
    {"cmdClear", Kind::Button, 3960, 2760, 1212, 492, "C&lear"},
    {"cmdCalculate", Kind::Button, 5280, 2760, 1092, 492, "&Calculate", kDefault, kGrey},
};

}  // namespace

frmSolution::frmSolution() : ChildForm(kDesign) {
  ui::BuildControls(*this, kControls);
  m_SC = &ui::ControlNamed<QLineEdit>(*this, "SC");
  m_FC = &ui::ControlNamed<QLineEdit>(*this, "FC");
  m_SW = &ui::ControlNamed<QLineEdit>(*this, "SW");
  m_FW = &ui::ControlNamed<QLineEdit>(*this, "FW");
  m_DW = &ui::ControlNamed<QLineEdit>(*this, "DW");
  m_SC1 = &ui::ControlNamed<QLabel>(*this, "SC1");
  m_FC1 = &ui::ControlNamed<QLabel>(*this, "FC1");
  m_optSolvent = &ui::ControlNamed<QRadioButton>(*this, "optSolvent");
  ui::SetTabStops({m_SC, m_FC, m_SW, m_FW, m_DW});
  for (QLineEdit* box : {m_SC, m_FC, m_SW, m_FW, m_DW}) {
    ui::ShowWholeTextWhenClipped(*box);
  }
  m_SW->setAccessibleName(QStringLiteral("Starting solution weight"));
  m_FW->setAccessibleName(QStringLiteral("Final solution weight"));
  m_DW->setAccessibleName(QStringLiteral("Solvent needed to dilute"));

  m_optSolvent->setChecked(true);
  ShowModeCaptions();
  connect(m_optSolvent, &QRadioButton::toggled, this, &frmSolution::ShowModeCaptions);

  auto& calculate = ui::ControlNamed<QPushButton>(*this, "cmdCalculate");
  connect(&calculate, &QPushButton::clicked, this, &frmSolution::Calculate);
  connect(&ui::ControlNamed<QPushButton>(*this, "cmdClear"), &QPushButton::clicked, this,
          &frmSolution::Clear);
  connect(&ui::ControlNamed<QPushButton>(*this, "cmdClose"), &QPushButton::clicked, this,
          &frmSolution::CloseWindow);
  m_SC->setFocus();
}

void frmSolution::ShowModeCaptions() {
  if (m_optSolvent->isChecked()) {
    m_SC1->setText(QStringLiteral("Starting Solvent (B) Concentration (%)"));
    m_FC1->setText(QStringLiteral("Final Solvent (B) Concentration (%)"));
    m_SC->setAccessibleName(QStringLiteral("Starting solvent concentration"));
    m_FC->setAccessibleName(QStringLiteral("Final solvent concentration"));
  } else {
    m_SC1->setText(QStringLiteral("Starting Solute (A) Concentration (%)"));
    m_FC1->setText(QStringLiteral("Final Solute (A) Concentration (%)"));
    m_SC->setAccessibleName(QStringLiteral("Starting solute concentration"));
    m_FC->setAccessibleName(QStringLiteral("Final solute concentration"));
  }
  ui::FitCaption(*m_SC1);
  ui::FitCaption(*m_FC1);
}

// With no case to compute, Enter walks on to the next box, so the user can fill three.
void frmSolution::Calculate() {
  SolutionBoxes boxes{ui::ToStd(m_SC->text()), ui::ToStd(m_FC->text()), ui::ToStd(m_SW->text()),
                      ui::ToStd(m_FW->text()), ui::ToStd(m_DW->text())};
  const SolutionMode mode = m_optSolvent->isChecked() ? SolutionMode::Solvent : SolutionMode::Solute;
  if (!CalculateSolution(mode, boxes, ui::SystemRegional())) {
    ui::SendTab();
    return;
  }
  m_SC->setText(ui::FromStd(boxes.SC));
  m_FC->setText(ui::FromStd(boxes.FC));
  m_SW->setText(ui::FromStd(boxes.SW));
  m_FW->setText(ui::FromStd(boxes.FW));
  m_DW->setText(ui::FromStd(boxes.DW));
}

void frmSolution::Clear() {
  for (QLineEdit* box : {m_SC, m_SW, m_FC, m_FW, m_DW}) {
    box->clear();
  }
}

}  // namespace tools
