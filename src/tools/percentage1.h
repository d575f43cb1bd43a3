// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "store/data_file.h"
#include "tools/percentage.h"
#include "ui/child_form.h"

namespace tools {

// The recipe sheet: up to 24 components by weight, each shown as a percentage of the
// total, kept in records 2 to 26 and written only by Save.
class Percentage1 : public ui::ChildForm {
  Q_OBJECT

 public:
  explicit Percentage1(store::DataFile& dataFile);

 private:
  // Sets the pattern holder from the decimals choice as it now stands.
  void DeterminDecimalPercent();
  // Tells screen readers what each box is, the weights after their components.
  void NameControls();
  // The recipe as the boxes now hold it.
  Recipe Entries() const;
  // The recipe as shown, for a spreadsheet (Ctrl+Shift+C).
  std::string ClipboardText() const;
  void Load();
  // Recomputes with the regional settings as they are now; each weight change runs it.
  void RecomputeNow();
  void Recompute(const format::Regional& regional);
  void Save();
  void Clear();

  store::DataFile& m_dataFile;
  QPlainTextEdit* m_UnitTitle;
  QComboBox* m_Combo1;
  QLineEdit* m_DecimalPercent1;
  QLabel* m_total;
  PerComponent<QLineEdit*> m_names{};
  PerComponent<QLineEdit*> m_weights{};
  PerComponent<QLabel*> m_percentages{};
};

}  // namespace tools
