// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "format/format.h"

namespace tools {

// The five boxes of the dilution window: starting and final concentration in percent,
// starting and final solution weight and the solvent to add, in parts.
struct SolutionBoxes {
  std::string SC, FC, SW, FW, DW;
};

// What SC and FC are the percentage of: the solvent B or the solute A.
enum class SolutionMode { Solvent, Solute };

// Tries the mode's nine cases in order; the first whose three given boxes all hold
// numbers fills its two other boxes, the second step reading what the first wrote.
// A step that fails (division by zero, overflow, an operand that is no number) leaves
// its box, and the next step still runs. Returns false when no case applies.
// Solvent mode, SC 10, SW 100, FC 50 -> FW "180", DW "80".
bool CalculateSolution(SolutionMode mode, SolutionBoxes& boxes, const format::Regional& regional);

}  // namespace tools
