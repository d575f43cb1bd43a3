// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "converter/unit_search.h"
#include "store/data_file.h"
#include "ui/child_form.h"

class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;

namespace converter {

// "Find Unit": lists the shown units of every category whose name contains the typed
// text, at each key. Enter or a double click announces the unit; the frame opens it,
// and the window stays open for the next search. Esc closes it.
class FindUnit : public ui::ChildForm {
  Q_OBJECT

 public:
  explicit FindUnit(const store::DataFile& file);

  // Reads the units afresh (renamed and added ones are found) and lists them again for
  // the text in the box; the current unit stays current while it is still listed.
  void Reload();
  // The chosen unit could not open: the converter holds edits not yet saved.
  void SayConfiguring();

 signals:
  void UnitChosen(const converter::FoundUnit& unit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void List();
  int CurrentRow() const;
  void Choose();

  const store::DataFile& m_file;
  UnitSearch m_search;
  std::vector<FoundUnit> m_found;
  QString m_readFailure;
  QLineEdit* m_box = nullptr;
  QListView* m_list = nullptr;
  QStringListModel* m_lines = nullptr;
  QLabel* m_status = nullptr;
};

}  // namespace converter
