// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace app {

// The main window's fixed outer size in twips (640 x 480 pixels).
inline constexpr int kMainWidthTwips = 9600;
inline constexpr int kMainHeightTwips = 7200;

// The edge at which the window opens along one axis, from the stored edge: kept when
// the window lies wholly on the screen along that axis, else centred.
// RestoredEdge(-15, 19200, 9600) -> 4800; RestoredEdge(9600, 19200, 9600) -> 9600.
int RestoredEdge(int storedTwips, int screenTwips, int windowTwips);

// The edge to store at close, or nothing when it does not fit the record's 16-bit field
// (the edge read at start is then written back).
std::optional<std::int16_t> StorableEdge(long long edgeTwips);

}  // namespace app
