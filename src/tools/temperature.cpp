// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/temperature.h"

#include <array>
#include <cmath>
#include <optional>

namespace tools {
namespace {

using Box = std::string TemperatureBoxes::*;

struct Step {
  Box target;
  Box from;
  double (*formula)(double);
};

double CelsiusToFahrenheit(double c) { return c * 1.8 + 32; }
double FahrenheitToCelsius(double f) { return (f - 32) * 5 / 9; }
double CelsiusToKelvin(double c) { return c + 273.15; }
double KelvinToCelsius(double k) { return k - 273.15; }
double FahrenheitToRankine(double f) { return f + 459.67; }
double RankineToCelsius(double r) { return ((r - 459.67) - 32) * 5 / 9; }

// The three steps from each scale, in the order of Scale; each reads the box texts as
// the steps before it left them.
struct Conversion {
  Box typed;
  std::array<Step, 3> steps;
};

constexpr Box kC = &TemperatureBoxes::C;
constexpr Box kF = &TemperatureBoxes::F;
constexpr Box kK = &TemperatureBoxes::K;
constexpr Box kR = &TemperatureBoxes::R;

constexpr Conversion kConversions[] = {
    {kC, {{{kF, kC, CelsiusToFahrenheit}, {kK, kC, CelsiusToKelvin}, {kR, kF, FahrenheitToRankine}}}},
    {kF, {{{kC, kF, FahrenheitToCelsius}, {kK, kC, CelsiusToKelvin}, {kR, kF, FahrenheitToRankine}}}},
    {kK, {{{kC, kK, KelvinToCelsius}, {kF, kC, CelsiusToFahrenheit}, {kR, kF, FahrenheitToRankine}}}},
    {kR, {{{kC, kR, RankineToCelsius}, {kF, kC, CelsiusToFahrenheit}, {kK, kC, CelsiusToKelvin}}}},
};

}  // namespace

void ConvertTemperature(Scale typedIn, TemperatureBoxes& boxes, const format::Regional& regional) {
  const Conversion& conversion = kConversions[static_cast<int>(typedIn)];
  if (!format::IsNumberText(boxes.*(conversion.typed), regional)) {
    return;
  }
  for (const Step& step : conversion.steps) {
    const std::optional<double> operand = format::ConvertToNumber(boxes.*(step.from), regional);
    if (!operand) {
      continue;
    }
    const double result = step.formula(*operand);
    if (std::isfinite(result)) {
      boxes.*(step.target) = format::NumberToText(result, regional);
    }
  }
}

}  // namespace tools
