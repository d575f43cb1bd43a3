// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "format/format.h"

namespace tools {

// The four boxes of the temperature window, as their texts.
struct TemperatureBoxes {
  std::string C, F, K, R;
};

enum class Scale { Celsius, Fahrenheit, Kelvin, Rankine };

// Converts from the box of `typedIn` into the other three, in three steps that each
// read the texts as they then stand (so Rankine comes from the Fahrenheit text just
// written). The typed box is never written. A typed text that is not a number changes
// nothing; a step whose result is not finite leaves its box as it was.
// Celsius "37" -> F "98.6", K "310.15", R "558.27".
void ConvertTemperature(Scale typedIn, TemperatureBoxes& boxes, const format::Regional& regional);

}  // namespace tools
