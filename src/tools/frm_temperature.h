// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <array>

#include "tools/temperature.h"
#include "ui/child_form.h"

namespace tools {

// Converts a temperature among Celsius, Fahrenheit, Kelvin and Rankine as each key is
// released in one of the four boxes.
class frmTemperature : public ui::ChildForm {
  Q_OBJECT

 public:
  frmTemperature();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Convert(Scale typedIn);
  void Clear();

  // Celsius, Fahrenheit, Kelvin, Rankine: the order of Scale.
  std::array<QLineEdit*, 4> m_boxes{};
};

}  // namespace tools
