// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "converter/unit_definitions.h"
#include "store/records.h"

namespace converter {

// The tooltip of the name box of the unit in `slot` (0-31) of `category` as the file
// holds it now: its shipped definition, wrapped to a readable width and shown as
// plain text, or empty (no tooltip) once the unit is renamed, given another factor or
// added by the user.
QString DefinitionToolTip(const UnitDefinitions& definitions, int category, int slot,
                          const store::UnitRecord& unit);

}  // namespace converter
