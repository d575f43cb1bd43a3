#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>

#include "app/child_form.h"

namespace tools {

// Solves the level-payment loan for the monthly payment, the amount or the term.
class frmLoan : public app::ChildForm {
  Q_OBJECT

 public:
  // `openWebPage` opens the maker's web page, where a fuller loan program is.
  explicit frmLoan(std::function<void()> openWebPage);

 private:
  void Calculate();
  void Clear();
  void ShowChosenUnit();
  void FitTermToBox();
  void DeselectUnits();

  std::function<void()> m_openWebPage;
  QLineEdit* m_P;
  QLineEdit* m_R;
  QPlainTextEdit* m_Y;
  QLineEdit* m_M;
  QGroupBox* m_Frame1;
  QRadioButton* m_OptionYear;
  QRadioButton* m_OptionMonth;
};

}  // namespace tools
