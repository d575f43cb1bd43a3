// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "store/data_file.h"
#include "store/records.h"

// Saves of several records that a crash, a full disk or a failing disk cannot leave
// half made: at every instant the records on disk are wholly the old ones or wholly
// the new ones.
namespace store {

// Saves the records of one save: first their old bytes go to the journal beside the
// data file ("<path>-journal"), made durable together with its folder; then the new
// records are written in place, each run of consecutive records in one write, and made
// durable; then the journal is deleted. Of two images of one record the later wins.
//
// On failure nothing of the save stays: the old records are put back at once and the
// failure is returned (Kind::Io). Should putting them back fail too, the journal stays,
// the status is Kind::JournalPending, and every later write of this run first tries
// again to put them back (RecoverJournal at the next start does the same). Refused
// with nothing written: Kind::Replaced when the path no longer names the open file,
// Kind::Io when the journal cannot be made (a read-only folder, a full disk).
[[nodiscard]] Status WriteRecords(DataFile& file, std::span<const RecordImage> records);

// For start-up, after Open and before the signature test. A complete journal of this
// file (a save that was cut off by a crash) is played back, so its records are as
// they were before that save, and is deleted. A journal cut off while it was being
// written (the data file was not yet touched) is deleted. So is a journal that names
// another file, such as one the data file tool rebuilt since: it is never played into
// this one. No journal: Ok with nothing done, at the cost of one failed open.
// Fails with Kind::JournalPending when a journal of this file cannot be played back
// or deleted: the file may then hold a half-made save, and writes are refused until a
// later try succeeds.
[[nodiscard]] Status RecoverJournal(DataFile& file);

struct [[nodiscard]] Opening {
  Status opened;
  Status recovered;
};

// Start-up's Open and RecoverJournal in one. The journal is looked for while the file
// is opened, not after, so that on slow storage (a network home folder) the start
// waits for one call's time instead of two. `recovered` is Kind::NotOpen when the
// open failed.
Opening OpenAndRecover(DataFile& file, const std::string& path);

}  // namespace store
