// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include "format/format.h"

namespace ui {

// The user's regional settings, from the application's locale (the system's unless
// the program sets another). Building them takes longer than a keystroke's whole
// conversion, so they are built once and rebuilt after the application's locale
// changes (QEvent::LocaleChange) and when a window opens: a change of the user's
// settings takes effect at the latest in the next window opened.
const format::Regional& SystemRegional();

// Rebuilds the settings at their next use: for a window that reads them while it is
// being built, before it is shown.
void RefreshSystemRegional();

// The regional settings of a given locale: separators, currency form, long date and
// time forms (the time without a time zone), names, short date order, AM/PM texts.
// The C locale (no region chosen) gives the United States English setting.
format::Regional RegionalFrom(const QLocale& locale);

}  // namespace ui
