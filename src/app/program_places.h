// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/data_location.h"

namespace app {

// Where the data file is for this run, from the running program's folder and the
// user's and the system's data folders (XDG_DATA_HOME, XDG_DATA_DIRS).
DataLocation ChooseSystemDataLocation(const std::optional<QString>& namedFile);

// The read-me document that "More Info" opens; empty when there is none.
QString ReadmePath();

// The shipped units' definitions; empty when there are none.
std::string DefinitionsPath();

// The user's own runtime folder (XDG_RUNTIME_DIR), where the instance lock lives;
// empty when the system offers none.
std::string RuntimeFolder();

}  // namespace app
