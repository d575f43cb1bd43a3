// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QPushButton>
#include <QString>
#include <array>
#include <vector>

#include "converter/category.h"
#include "converter/unit_definitions.h"
#include "store/data_file.h"
#include "ui/child_form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPoint;

namespace converter {

// The converter window: one category of up to 32 units, loaded from the data file
// when the window opens. A key released in a unit's value box converts that value
// into every other unit; Configure lets the user edit the units and Save writes the
// whole category back.
class GeneralConverter : public ui::ChildForm {
  Q_OBJECT

 public:
  // `category` is 1-96. The name boxes show the shipped units' `definitions`, which
  // must outlive the window; without them they show none.
  GeneralConverter(store::DataFile& file, int category, const UnitDefinitions* definitions = nullptr);

  // Puts the focus in the value box of `row` (0-31) in normal mode; in configure mode
  // the value boxes are hidden and nothing happens.
  void FocusValueBox(int row);
  // Between Configure and a Save or Cancel, when the boxes hold unsaved edits.
  bool IsConfiguring() const { return m_mode == Mode::Configure; }

 signals:
  // The title changed, typed or emptied by Clear: the category's button shows it.
  void TitleEdited(const QString& title);
  // "Button" asks for the group names dialog, which opens beside this window.
  void GroupNamesRequested();
  // "Close" or "X" closed the window; a window discarded by the frame says nothing.
  void ClosedByUser();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The factor and check boxes are built when Configure is first pressed; until then
  // the factors live in `loadedFactor` and their colour in `factorInk`.
  struct Row {
    QLineEdit* name = nullptr;    // UnitName
    QCheckBox* check = nullptr;   // Check1
    QLineEdit* value = nullptr;   // Conversn
    QLineEdit* factor = nullptr;  // UnitFactor
    std::string loadedFactor;
    int slot = -1;  // the data file's slot the row shows, -1 for none
    TextColour nameInk = TextColour::Black;
    TextColour valueInk = TextColour::Black;
    TextColour factorInk = TextColour::Black;
  };
  enum class Mode { Normal, Configure };
  // One palette per text colour, shared by every box of that paper.
  using InkPalettes = std::array<QPalette, 4>;

  void BuildControls();
  void BuildConfigureControls();
  void SetDesignTabOrder();
  void Connect();
  void Load();
  void DeterminDecimalPoint();
  void Convert(int source);
  void Configure();
  void Save();
  void Cancel();
  void Clear();
  void AddKeys();
  void CopyCategory();
  void ShowValueMenu(QLineEdit& box, const QPoint& at);
  void ToggleRowCheck(int row);
  void ShowDefinition(int row);

  void ShowMode(Mode mode);
  CategorySlots ReadSlots() const;
  // Fills rows 0 to m - 1 with the m shown slots, empties the rest and returns m;
  // check boxes follow the slots only when `withChecks`.
  int FillCompacted(const CategorySlots& units, bool withChecks, const format::Regional& regional);
  // Says whether the row's factor changed.
  bool SetFactorText(Row& row, const std::string& factor);
  std::string FactorText(const Row& row) const;
  void SetChoiceText(const QString& choice);
  void SetRowCheck(int row, CheckState state);
  void NameRow(int row, const QString& unitName);
  void SetInk(QLineEdit* box, TextColour& ink, TextColour colour, const InkPalettes& palettes);
  void SetRowInks(Row& row, TextColour nameAndValue, bool factorToo);

  store::DataFile& m_file;
  const int m_category;
  QPlainTextEdit* m_unitTitle = nullptr;
  QComboBox* m_combo = nullptr;
  QLineEdit* m_decimalPoint = nullptr;
  QPushButton* m_configure = nullptr;
  QPushButton* m_save = nullptr;
  QPushButton* m_clear = nullptr;
  QPushButton* m_cancel = nullptr;
  QPushButton* m_groupNames = nullptr;
  QPushButton* m_close = nullptr;
  QPushButton* m_x = nullptr;
  QWidget* m_valueLayer = nullptr;
  QWidget* m_configureLayer = nullptr;
  QAction* m_copyCategory = nullptr;
  std::array<Row, kRowCount> m_rows;
  Mode m_mode = Mode::Normal;
  bool m_shownOnce = false;
  const UnitDefinitions* m_definitions;
  InkPalettes m_whitePaper;  // value boxes
  InkPalettes m_greyPaper;   // name and factor boxes
  int m_resultCharsThatFit = 0;
};

}  // namespace converter
