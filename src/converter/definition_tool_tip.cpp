// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/definition_tool_tip.h"

#include <QTextDocument>

#include "ui/control_text.h"

namespace converter {

QString DefinitionToolTip(const UnitDefinitions& definitions, int category, int slot,
                          const store::UnitRecord& unit) {
  const std::optional<std::string_view> text = definitions.Find(category, slot, unit.Name, unit.Value);
  if (!text) {
    return {};
  }
  // A tooltip wraps only as rich text; the conversion also keeps "<" and "&" as typed.
  return Qt::convertFromPlainText(ui::FromStd(std::string(*text)), Qt::WhiteSpaceNormal);
}

}  // namespace converter
