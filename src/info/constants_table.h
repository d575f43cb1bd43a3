// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

namespace info {

// One row of the constants sheet: the name, the tabs that line its value up with the
// others at the text box's tab stops, and the value exactly as shown.
struct ConstantRow {
  const char* name;  // UTF-8
  int tabs;
  const char* value;
};

enum class ConstantsColumn { Left, Right };

std::span<const ConstantRow> ConstantRows(ConstantsColumn column);

// The column as one text: name, tabs, value and "\r\n" for each row, the last included.
std::string ConstantsText(ConstantsColumn column);

}  // namespace info
