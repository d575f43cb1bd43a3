// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <limits>

namespace tools {

// a / b, or NaN when b is zero or not finite. A calculator step counts a division by
// zero as failed, and also one by an overflowed divisor, where IEEE arithmetic would
// quietly give 0 (x / inf) and hide the overflow. The NaN then fails the step's
// finiteness test however the formula goes on.
inline double Divide(double a, double b) {
  return (b != 0 && std::isfinite(b)) ? a / b : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace tools
