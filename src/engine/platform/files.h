#pragma once
// Files that must not be lost: whole-file reads, atomic replacement, moving an unreadable file out of the
// way, and the lock that keeps a second process off the same data folder.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace engine {

/// A file operation that failed; the message names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::filesystem::path path, const std::string& message);
  const std::filesystem::path& path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

/// The whole file. Throws FileError when it cannot be read (a missing file included).
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file with `bytes` or leaves the old one untouched: writes a new file beside it, reads it
/// back, syncs it, renames it over the old one and syncs the folder. Throws FileError with the reason
/// (a full disk included); the half-written file is removed. The new file is readable by its owner only.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Renames an unreadable file to "NAME.unreadable-YYYYMMDD-HHMMSS" (local time), adding "-2", "-3", … when
/// that name is taken. Never deletes or overwrites anything. Returns the new path; throws FileError.
std::filesystem::path MoveAside(const std::filesystem::path& path);
std::filesystem::path MoveAside(const std::filesystem::path& path, DateTime localTime);

/// Makes a text safe as one file name inside a folder: drops path separators, control characters and
/// characters that some file systems refuse, and leading dots, so that "..", "/etc/x" or "a\nb" cannot
/// name anything outside the folder. Caps the length at 200 bytes on a UTF-8 boundary; never empty.
std::string SafeFileName(std::string_view text);

/// Holds an exclusive lock on the data folder for the life of the process (or of this object). The folder
/// is created when missing. A second holder, in this or another process, gets FileError
/// "already running on DIR".
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  static constexpr const char* kFileName = "duskvane.lock";

 private:
  int m_Fd = -1;
};

}  // namespace engine
