// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/constants_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "store/code_page.h"

namespace {

using info::ConstantsColumn;
using info::ConstantsText;

// Each row as designed (its name and the tabs that line its value up), and its value
// against an independent figure (CODATA, IAU, NIST and the like) to the agreement the
// sheet's own rounding allows: a wrong digit or exponent shows far outside it.
struct Figure {
  const char* name;
  int tabs;
  double value;
  double relativeTolerance;
};

constexpr Figure kLeftFigures[] = {
    {"Atomic mass unit (kg)", 1, 1.66053906660e-27, 1e-5},
    {"Avogardo's (1/kmole)", 1, 6.02214076e26, 1e-4},
    {"Bohr radius (m)", 2, 5.29177210903e-11, 1e-5},
    {"Boltzman's (J/K)", 2, 1.380649e-23, 1e-4},
    {"Coulomb's const. (N\xC2\xB7m\xC2\xB2/C\xC2\xB2)", 1, 8.9875517923e9, 2e-3},
    {"Electron rest mass (g)", 1, 9.1093837015e-28, 1e-6},
    {"Electronic charge (C)", 1, 1.602176634e-19, 1e-6},
    {"e", 3, 2.718281828459045, 1e-15},
    {"Earth mass (kg)", 2, 5.9722e24, 1e-3},
    {"Earth equat. radius (m)", 1, 6.3781e6, 1e-4},
    {"Earth mean radius (m)", 1, 6.3710e6, 1e-4},
    {"Earth polar radius (m)", 1, 6.3568e6, 1e-4},
    {"Earth orbital vel 300 km (m/s)", 1, 7.726e3, 1e-3},
    {"Electron rest mass (kg)", 1, 9.1093837015e-31, 3e-5},
    {"Euler's", 3, 0.5772156649015329, 1e-14},
    {"Faraday's constant (C/mol)", 1, 9.648533212e4, 3e-4},
    {"Fine Structure", 2, 137.035999084, 1e-6},
    {"Gas Constant (J/K mole)", 1, 8.314462618, 1e-4},
    {"Gas Volume (m^3/mole)", 1, 2.241396954e-2, 1e-4},
};

constexpr Figure kRightFigures[] = {
    {"Gravity (cm/sec^2)", 2, 978.0327, 1e-4},
    {"Gravity (Nt m^2/kg^2)", 1, 6.67430e-11, 1e-3},
    {"Moon mean radius (m)", 1, 1.7374e6, 1e-3},
    {"Moon mass (kg)", 2, 7.342e22, 2e-3},
    {"Neutron rest mass (kg)", 1, 1.67492749804e-27, 1e-5},
    {"Permeability (henry/m)", 1, 1.25663706212e-6, 3e-3},
    {"Permitivity", 3, 8.8541878128e-12, 1e-3},
    {"Pi", 3, 3.141592653589793, 1e-15},
    {"Plank's (J-sec)", 2, 6.62607015e-34, 1e-6},
    {"Proton rest mass (g)", 2, 1.67262192369e-24, 1e-5},
    {"Radius of moon (m)", 2, 1.7374e6, 2e-3},
    {"Radius of earth (m)", 2, 6.371e6, 2e-3},
    {"Rydberg  (/meter)", 2, 1.0973731568160e7, 3e-8},
    {"Solar (watts/m^2)", 2, 1361, 2e-2},
    {"Speed of Light in Vac. (m/s)", 1, 299792458, 1e-8},
    {"Speed of Sound (m/sec)", 1, 340.29, 1e-4},
    {"Std Atmosphere (lb/in^2)", 1, 14.6959, 1e-3},
    {"Sun mass (kg)", 2, 1.98847e30, 1e-3},
    {"Triple Pt. of Water (K)", 1, 273.16, 1e-12},
};

// The column's text is its rows in order, each the name, its tabs, the value and CR LF,
// the last one included; a value is a number written out as it is shown.
void ExpectColumn(ConstantsColumn column, std::span<const Figure> figures) {
  const std::span<const info::ConstantRow> rows = info::ConstantRows(column);
  ASSERT_EQ(rows.size(), figures.size());
  const std::string text = ConstantsText(column);
  std::size_t at = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Figure& figure = figures[i];
    SCOPED_TRACE(figure.name);
    const std::string start = figure.name + std::string(static_cast<std::size_t>(figure.tabs), '\t');
    ASSERT_EQ(text.compare(at, start.size(), start), 0) << text.substr(at, start.size());
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    const std::string shown = text.substr(at + start.size(), end - at - start.size());
    EXPECT_EQ(shown, rows[i].value);
    std::size_t parsed = 0;
    const double value = std::stod(shown, &parsed);
    EXPECT_EQ(parsed, shown.size()) << shown;
    EXPECT_LE(std::abs(value - figure.value), figure.relativeTolerance * std::abs(figure.value)) << shown;
    at = end + 2;
  }
  EXPECT_EQ(at, text.size());
}

TEST(ConstantsTable, EachColumnListsItsConstantsInOrderWithTheirKnownValues) {
  ExpectColumn(ConstantsColumn::Left, kLeftFigures);
  ExpectColumn(ConstantsColumn::Right, kRightFigures);
}

// Values are texts shown as written: the zeros stay.
TEST(ConstantsTable, ValuesKeepTheZerosTheyAreWrittenWith) {
  const std::string both = ConstantsText(ConstantsColumn::Left) + ConstantsText(ConstantsColumn::Right);
  for (const char* value : {"9.0E+9", "14.70", "2.9979245620E8", "1.674920E-27"}) {
    EXPECT_NE(both.find(std::string("\t") + value + "\r\n"), std::string::npos) << value;
  }
}

// The middle dot and the superscript twos are single bytes of code page 1252.
TEST(ConstantsTable, CoulombNameIsOneBytePerCharacterInWindows1252) {
  const std::string name = info::ConstantRows(ConstantsColumn::Left)[4].name;
  EXPECT_EQ(store::Utf8ToWindows1252(name), "Coulomb's const. (N\xB7m\xB2/C\xB2)");
}

}  // namespace
