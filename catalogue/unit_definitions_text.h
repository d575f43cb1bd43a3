// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "catalogue_source.h"

namespace catalogue {

// definitions.txt: every named unit that has a size, keyed by category, slot and the
// name and factor it is stored with (converter/unit_definitions.h), defined in its
// category's base unit with the source the catalogue cites:
//   "Foot (ft): 0.3048 × Metre (m) exactly; international yard and pound agreement, 1959"
//   "US survey foot: 1200/3937 × Metre (m) exactly (= 0.304800609601219); ..."
// A size that rests on a measurement (a CODATA value, a mean distance, an ingredient's
// density) is not called exact; an ingredient's unit cites the density's source too.
std::string WriteDefinitions(const Catalogue& catalogue);

}  // namespace catalogue
