// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/solution.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "tools/checked_division.h"

namespace tools {
namespace {

using Box = std::string SolutionBoxes::*;

// The five box texts as numbers for one step; a text that is no number is NaN, so any
// formula that uses it fails and one that does not is unaffected.
struct Values {
  double SC, FC, SW, FW, DW;
};

// Every formula reads whole numbers in the regional form. The sums and differences of
// two weights also take the leading number of a text that is none ("12.5kg" as 12.5,
// "" as 0), but read a grouped or decimal-comma weight ("1,000", "100,5") whole, as
// the other step of the same case does.
enum class Reading { Regional, LeadingNumber };

struct Step {
  Box target;
  Reading reading;
  double (*formula)(const Values&);
};

struct Case {
  std::array<Box, 3> given;
  Step first, second;
};

constexpr Box kSC = &SolutionBoxes::SC;
constexpr Box kFC = &SolutionBoxes::FC;
constexpr Box kSW = &SolutionBoxes::SW;
constexpr Box kFW = &SolutionBoxes::FW;
constexpr Box kDW = &SolutionBoxes::DW;

constexpr Step kDilutionIsFinalLessStart{kDW, Reading::LeadingNumber,
                                         [](const Values& v) { return v.FW - v.SW; }};
constexpr Step kFinalIsStartPlusDilution{kFW, Reading::LeadingNumber,
                                         [](const Values& v) { return v.SW + v.DW; }};
constexpr Step kStartIsFinalLessDilution{kSW, Reading::LeadingNumber,
                                         [](const Values& v) { return v.FW - v.DW; }};

// Solvent mode: SC and FC are percentages of solvent B; the solute A is conserved.
// The start's strength from the final solution, once both weights and the dilution are known.
constexpr Step kSolventStartFromFinal{
    kSC, Reading::Regional, [](const Values& v) { return Divide(100 * (0.01 * v.FC * v.FW - v.DW), v.SW); }};
const Case kSolventCases[] = {
    {{kSC, kSW, kFC},
     {kFW, Reading::Regional,
      [](const Values& v) { return Divide(v.SW * (1 - 0.01 * v.SC), 1 - 0.01 * v.FC); }},
     kDilutionIsFinalLessStart},
    {{kSC, kSW, kFW},
     {kFC, Reading::Regional,
      [](const Values& v) { return Divide(100 * (0.01 * v.SW * v.SC + v.FW - v.SW), v.FW); }},
     kDilutionIsFinalLessStart},
    {{kSC, kSW, kDW},
     {kFC, Reading::Regional,
      [](const Values& v) { return Divide(100 * (0.01 * v.SW * v.SC + v.DW), v.SW + v.DW); }},
     kFinalIsStartPlusDilution},
    {{kSC, kFC, kFW},
     {kSW, Reading::Regional,
      [](const Values& v) { return Divide((1 - 0.01 * v.FC) * v.FW, 1 - 0.01 * v.SC); }},
     kDilutionIsFinalLessStart},
    {{kSC, kFC, kDW},
     {kSW, Reading::Regional,
      [](const Values& v) { return Divide(100 * (1 - 0.01 * v.FC) * v.DW, v.FC - v.SC); }},
     kFinalIsStartPlusDilution},
    {{kSC, kFW, kDW},
     kStartIsFinalLessDilution,
     {kFC, Reading::Regional,
      [](const Values& v) { return Divide(100 * (0.01 * v.SW * v.SC + v.DW), v.FW); }}},
    {{kSW, kFC, kFW}, kDilutionIsFinalLessStart, kSolventStartFromFinal},
    {{kSW, kFC, kDW}, kFinalIsStartPlusDilution, kSolventStartFromFinal},
    {{kFC, kFW, kDW}, kStartIsFinalLessDilution, kSolventStartFromFinal},
};

// Solute mode: SC and FC are percentages of solute A, so SW x SC = FW x FC.
// Either strength from the other, once the two weights are known.
constexpr Step kSoluteStartFromFinal{kSC, Reading::Regional,
                                     [](const Values& v) { return Divide(v.FC * v.FW, v.SW); }};
constexpr Step kSoluteFinalFromStart{kFC, Reading::Regional,
                                     [](const Values& v) { return Divide(v.SW * v.SC, v.FW); }};
const Case kSoluteCases[] = {
    {{kSC, kSW, kFC},
     {kFW, Reading::Regional, [](const Values& v) { return Divide(v.SW * v.SC, v.FC); }},
     kDilutionIsFinalLessStart},
    {{kSC, kSW, kFW}, kSoluteFinalFromStart, kDilutionIsFinalLessStart},
    {{kSC, kSW, kDW},
     {kFC, Reading::Regional, [](const Values& v) { return Divide(v.SW * v.SC, v.SW + v.DW); }},
     kFinalIsStartPlusDilution},
    {{kSC, kFC, kFW},
     {kSW, Reading::Regional, [](const Values& v) { return Divide(v.FC * v.FW, v.SC); }},
     kDilutionIsFinalLessStart},
    {{kSC, kFC, kDW},
     {kSW, Reading::Regional, [](const Values& v) { return Divide(v.FC * v.DW, v.SC - v.FC); }},
     kFinalIsStartPlusDilution},
    {{kSC, kFW, kDW}, kStartIsFinalLessDilution, kSoluteFinalFromStart},
    {{kSW, kFC, kFW}, kDilutionIsFinalLessStart, kSoluteStartFromFinal},
    {{kSW, kFC, kDW}, kFinalIsStartPlusDilution, kSoluteStartFromFinal},
    {{kFC, kFW, kDW}, kStartIsFinalLessDilution, kSoluteStartFromFinal},
};

double Read(const std::string& text, Reading reading, const format::Regional& regional) {
  if (const std::optional<double> number = format::ConvertToNumber(text, regional)) {
    return *number;
  }
  if (reading == Reading::LeadingNumber) {
    return format::ParseLeadingNumber(text);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

void Run(const Step& step, SolutionBoxes& boxes, const format::Regional& regional) {
  const auto read = [&](Box box) { return Read(boxes.*box, step.reading, regional); };
  const double result = step.formula({read(kSC), read(kFC), read(kSW), read(kFW), read(kDW)});
  if (std::isfinite(result)) {
    boxes.*(step.target) = format::NumberToText(result, regional);
  }
}

}  // namespace

bool CalculateSolution(SolutionMode mode, SolutionBoxes& boxes, const format::Regional& regional) {
  const auto& cases = mode == SolutionMode::Solvent ? kSolventCases : kSoluteCases;
  for (const Case& c : cases) {
    const bool applies = format::IsNumberText(boxes.*(c.given[0]), regional) &&
                         format::IsNumberText(boxes.*(c.given[1]), regional) &&
                         format::IsNumberText(boxes.*(c.given[2]), regional);
    if (applies) {
      Run(c.first, boxes, regional);
      Run(c.second, boxes, regional);
      return true;
    }
  }
  return false;
}

}  // namespace tools
