// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/child_form.h"

namespace info {

// The read-only sheet of 38 physical and mathematical constants in two columns.
class PhysicalConstants : public ui::ChildForm {
  Q_OBJECT

 public:
  PhysicalConstants();
};

}  // namespace info
