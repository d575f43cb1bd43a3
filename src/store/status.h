// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>
#include <string>
#include <utility>

namespace store {

// The outcome of a file operation: success, or what kind of failure and why. The
// message is a sentence fragment for the window's own text, such as
// "cannot write record 52: No space left on device".
class [[nodiscard]] Status {
 public:
  enum class Kind {
    Ok,
    Missing,     // Open: there is no file at the path
    CannotOpen,  // Open: there is a file, but it cannot be opened for reading and writing
    NotOpen,     // the data file is not open
    BadRecord,   // a record number below 1, or a range past record 32767
    Io,          // the system refused a read, write or flush; a failed save left the old records
    Replaced,    // the path no longer names the open file: it was moved, replaced or deleted
    Kept,        // DeleteIfEmpty: what stands at the path is not an empty regular file
    // A failed save's old records could not be put back; they wait in the journal, and
    // nothing is written until they are (each later write tries again first).
    JournalPending,
  };

  static Status Ok() { return Status(); }
  static Status Failure(Kind kind, std::string why) { return Status(kind, std::move(why)); }
  // "what: the system's text for error", as in "cannot read record 3: Input/output error".
  static Status SystemFailure(Kind kind, const std::string& what, int error) {
    return Failure(kind, what + ": " + std::strerror(error));
  }

  bool ok() const { return m_kind == Kind::Ok; }
  explicit operator bool() const { return ok(); }
  Kind kind() const { return m_kind; }
  // Empty on success.
  const std::string& message() const { return m_message; }

 private:
  Status() = default;
  Status(Kind kind, std::string why) : m_kind(kind), m_message(std::move(why)) {}
  Kind m_kind = Kind::Ok;
  std::string m_message;
};

// What a failed save means for the user's edits, as the closing sentences of the
// window's message: a file that was replaced can never take this run's saves, a
// pending journal blocks every save until it is played back, and any other failure
// left the file as it was, so trying again may work.
inline std::string SaveFailureAdvice(const Status& status) {
  switch (status.kind()) {
    case Status::Kind::Replaced:
      return "The data file was moved, replaced or deleted while Verimund was running, so nothing was "
             "saved, and nothing can be saved in this run. Your changes are still on screen: note "
             "them, then start Verimund again to work with the data file that is there now.";
    case Status::Kind::JournalPending:
      return "An earlier save, or this one, could not be finished: the records it changed wait in the "
             "journal beside the data file to be put back, and nothing can be saved until they are. "
             "Your changes are still on screen.";
    default:
      return "The data file was left as it was. Your changes are still on screen; you can try again.";
  }
}

}  // namespace store
