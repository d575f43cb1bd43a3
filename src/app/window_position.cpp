// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_position.h"

#include <limits>

namespace app {

int RestoredEdge(int storedTwips, int screenTwips, int windowTwips) {
  const int room = screenTwips - windowTwips;
  if (storedTwips < 0 || storedTwips > room) {
    return room / 2;
  }
  return storedTwips;
}

std::optional<std::int16_t> StorableEdge(long long edgeTwips) {
  if (edgeTwips < std::numeric_limits<std::int16_t>::min() ||
      edgeTwips > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(edgeTwips);
}

}  // namespace app
