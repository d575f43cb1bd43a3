// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

#include "store/data_file.h"
#include "store/records.h"
#include "ui/child_form.h"

class QLineEdit;

namespace app {

// The dialog that renames the 8 group buttons: live while typing, stored on OK.
class CustomToolBar : public ui::ChildForm {
  Q_OBJECT

 public:
  // The boxes start with `shown`, the captions the group buttons show now.
  CustomToolBar(store::DataFile& file, const std::array<QString, store::kGroupCount>& shown);

 signals:
  // The name of group `group` (1-8) as it is typed, at every key.
  void NameEdited(int group, const QString& name);
  // Cancel closed the dialog: the stored names go back on the buttons.
  void Cancelled();

 private:
  void Save();
  void Cancel();

  store::DataFile& m_file;
  std::array<QLineEdit*, store::kGroupCount> m_names{};
};

}  // namespace app
