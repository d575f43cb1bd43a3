// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "ui/child_form.h"

namespace tools {

// Solves the level-payment loan for the monthly payment, the amount or the term.
class frmLoan : public ui::ChildForm {
  Q_OBJECT

 public:
  frmLoan();

 signals:
  // The link was clicked: the maker's web page has a fuller loan program.
  void WebPageRequested();

 private:
  void Calculate();
  void Clear();
  void ShowChosenUnit();
  void FitTermToBox();
  void DeselectUnits();

  QLineEdit* m_P;
  QLineEdit* m_R;
  QPlainTextEdit* m_Y;
  QLineEdit* m_M;
  QGroupBox* m_Frame1;
  QRadioButton* m_OptionYear;
  QRadioButton* m_OptionMonth;
};

}  // namespace tools
