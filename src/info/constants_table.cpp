// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/constants_table.h"

#include <array>

namespace info {
namespace {

constexpr std::array<ConstantRow, 19> kLeftColumn = {{
    {"Atomic mass unit (kg)", 1, "1.660531E-27"},
    {"Avogardo's (1/kmole)", 1, "6.022045E26"},
    {"Bohr radius (m)", 2, "5.2917706E-11"},
    {"Boltzman's (J/K)", 2, "1.380662E-23"},
    {"Coulomb's const. (N·m²/C²)", 1, "9.0E+9"},
    {"Electron rest mass (g)", 1, "9.1093897E-28"},
    {"Electronic charge (C)", 1, "1.60217733E-19"},
    {"e", 3, "2.718281828459045"},
    {"Earth mass (kg)", 2, "5.974E24"},
    {"Earth equat. radius (m)", 1, "6.378E6"},
    {"Earth mean radius (m)", 1, "6.371E6"},
    {"Earth polar radius (m)", 1, "6.357E6"},
    {"Earth orbital vel 300 km (m/s)", 1, "7726"},
    {"Electron rest mass (kg)", 1, "9.109534E-31"},
    {"Euler's", 3, "0.577215664901532"},
    {"Faraday's constant (C/mol)", 1, "9.6464560E4"},
    {"Fine Structure", 2, "137.035963"},
    {"Gas Constant (J/K mole)", 1, "8.31441"},
    {"Gas Volume (m^3/mole)", 1, "2.241383E-2"},
}};

constexpr std::array<ConstantRow, 19> kRightColumn = {{
    {"Gravity (cm/sec^2)", 2, "978.039"},
    {"Gravity (Nt m^2/kg^2)", 1, "6.6732E-11"},
    {"Moon mean radius (m)", 1, "1.738E6"},
    {"Moon mass (kg)", 2, "7.348E22"},
    {"Neutron rest mass (kg)", 1, "1.674920E-27"},
    {"Permeability (henry/m)", 1, "1.26E-6"},
    {"Permitivity", 3, "8.85E-12"},
    {"Pi", 3, "3.141592653589793"},
    {"Plank's (J-sec)", 2, "6.6260755E-34"},
    {"Proton rest mass (g)", 2, "1.672614E-24"},
    {"Radius of moon (m)", 2, "1.74E+6"},
    {"Radius of earth (m)", 2, "6.38E+6"},
    {"Rydberg  (/meter)", 2, "1.097373177E7"},
    {"Solar (watts/m^2)", 2, "1340"},
    {"Speed of Light in Vac. (m/s)", 1, "2.9979245620E8"},
    {"Speed of Sound (m/sec)", 1, "340.29205"},
    {"Std Atmosphere (lb/in^2)", 1, "14.70"},
    {"Sun mass (kg)", 2, "1.989E30"},
    {"Triple Pt. of Water (K)", 1, "273.16"},
}};

}  // namespace

std::span<const ConstantRow> ConstantRows(ConstantsColumn column) {
  return column == ConstantsColumn::Left ? std::span<const ConstantRow>(kLeftColumn)
                                         : std::span<const ConstantRow>(kRightColumn);
}

std::string ConstantsText(ConstantsColumn column) {
  std::string text;
  for (const ConstantRow& row : ConstantRows(column)) {
    text += row.name;
    text.append(static_cast<std::size_t>(row.tabs), '\t');
    text += row.value;
    text += "\r\n";
  }
  return text;
}

}  // namespace info
