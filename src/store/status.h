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

}  // namespace store
