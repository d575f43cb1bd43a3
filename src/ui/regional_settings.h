#pragma once

#include <QLocale>

#include "format/format.h"

namespace ui {

// The user's regional settings as they are now, read from QLocale::system() at each
// call, so a change of the settings takes effect at once.
format::Regional SystemRegional();

// The regional settings of a given locale: separators, currency form, long date and
// time forms (the time without a time zone), names, short date order, AM/PM texts.
// The C locale (no region chosen) gives the United States English setting.
format::Regional RegionalFrom(const QLocale& locale);

}  // namespace ui
