// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_definitions_text.h"

#include <array>
#include <string_view>

#include "converter/unit_definitions.h"
#include "exact_number.h"
#include "store/records.h"

namespace catalogue {
namespace {

// Both conditions must hold, so a true result also tells DefinitionText that category.density can
// be dereferenced.
bool UsesDensity(const Unit& unit, const Category& category) {
  return category.density && unit.unitsExpression.find("density") != std::string::npos;
}

// Words of a cited source that say its figure was measured, not defined.
constexpr std::array<std::string_view, 2> kMeasured = {"CODATA", "mean "};

// Density is tested first because a unit can depend on a measured density even when its own source
// names no measurement. The word search is case-sensitive and matches anywhere in the source.
bool RestsOnMeasurement(const Unit& unit, const Category& category) {
  if (UsesDensity(unit, category)) {
    return true;
  }
  for (const std::string_view word : kMeasured) {
    if (unit.source.find(word) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// The search resumes after the inserted text, so a replacement is never scanned again. `from` must
// not be empty: an empty string matches at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

// "149597870700*648000/pi" -> "149597870700 × 648000/π", "0.3048^2" -> "0.3048²".
std::string ReadableExpression(std::string expression) {
  ReplaceAll(expression, "*", " × ");
  ReplaceAll(expression, "pi", "π");
  ReplaceAll(expression, "^2", "²");
  ReplaceAll(expression, "^3", "³");
  return expression;
}

// `size` must be the evaluated value of unit.size, since the text shows the expression and takes
// the number from `size`.
std::string DefinitionText(const Unit& unit, const Rational& size, const Category& category,
                           const std::string& baseName) {
  if (size.IsOne()) {
    return unit.name + ": the base unit of " + category.title + "; " + unit.source;
  }
  std::string text = unit.name + ": " + ReadableExpression(unit.size) + " × " + baseName;
  if (!RestsOnMeasurement(unit, category)) {
    text += " exactly";
  }
  // FromDecimal accepts only a plain decimal, so "0.3048" gets no second figure, while "1200/3937"
  // fails to parse and gains "(= 0.304800609601219)".
  if (!Rational::FromDecimal(unit.size)) {
    text += " (= " + size.ToGeneralText() + ")";
  }
  text += "; " + unit.source;
  if (UsesDensity(unit, category)) {
    text += "; density " + category.density->figure + " (" + category.density->citation + ")";
  }
  return text;
}

}  // namespace

std::string WriteDefinitions(const Catalogue& catalogue) {
  std::string text =
      "# The definitions of the units that come with Verimund, from its catalogue source.\n"
      "# category\tslot\tname\tfactor\tdefinition, with the name and factor as shipped.\n";
  // The base unit may stand after units defined in it, so a first pass finds its name before any
  // line is written.
  for (const auto& [n, category] : catalogue.categories) {
    std::string baseName;
    for (const Unit& unit : category.units) {
      const ExpressionResult size = EvaluateExpression(unit.size);
      if (!unit.size.empty() && size.value && size.value->IsOne()) {
        baseName = unit.name;
        break;
      }
    }
    // The index is the slot in the key, so skipped units still count: if slot 0 is unnamed, the
    // next unit keeps slot 1.
    for (std::size_t s = 0; s < category.units.size(); ++s) {
      const Unit& unit = category.units[s];
      const ExpressionResult size = EvaluateExpression(unit.size);
      // Without a named base unit the whole category is left out.
      if (unit.name.empty() || unit.size.empty() || !size.value || baseName.empty()) {
        continue;
      }
      // The name and factor exactly as the converter reads them back from the file.
      const auto stored = store::Decode<store::UnitRecord>(
          store::Encode(store::UnitRecord{unit.mark, unit.name, unit.factorText}));
      text += converter::DefinitionLine({n, static_cast<int>(s), stored.Name, stored.Value,
                                         DefinitionText(unit, *size.value, category, baseName)}) +
              "\n";
    }
  }
  return text;
}

}  // namespace catalogue
