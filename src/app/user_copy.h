// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace app {

// Makes the user's own data file at `target` from the shipped file, creating its
// folder. The bytes go to a temporary file beside the target, are flushed, and are then
// linked into place without replacing: a crash leaves no half-made data file, two first
// starts cannot both write it, and a file already at `target` is kept as it is.
// Temporary files left by an earlier crash are removed first. Returns why the copy
// could not be made, with nothing left behind, or nothing when the file is in place.
[[nodiscard]] std::optional<std::string> MakeUserCopy(const std::string& shipped, const std::string& target);

}  // namespace app
