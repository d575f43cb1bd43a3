// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/child_form.h"

namespace tools {

// Solves the dilution of a solution by added solvent from any three quantities that
// determine the other two, with the concentrations given for the solvent or the solute.
class frmSolution : public ui::ChildForm {
  Q_OBJECT

 public:
  frmSolution();

 private:
  void Calculate();
  void Clear();
  void ShowModeCaptions();

  QLineEdit* m_SC;
  QLineEdit* m_FC;
  QLineEdit* m_SW;
  QLineEdit* m_FW;
  QLineEdit* m_DW;
  QRadioButton* m_optSolvent;
  QLabel* m_SC1;
  QLabel* m_FC1;
};

}  // namespace tools
