// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/child_form.h"

namespace info {

// The About window: the program's title and version, the maker's addresses, and the
// read-me, disclaimer and web page buttons.
class frmInfo : public ui::ChildForm {
  Q_OBJECT

 public:
  frmInfo();

 signals:
  void ReadmeRequested();
  void WebPageRequested();

 private:
  void ShowDisclaimer();
};

}  // namespace info
