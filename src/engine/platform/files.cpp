/*
 * Wraps POSIX file calls so that a failed step ends in a FileError carrying the errno text. The
 * helpers report failure through errno, so callers must read it before another system call can
 * change it. An atomic write goes through a temporary file, a read-back and a sync before the
 * rename; moving aside relies on a rename that refuses a taken name. The folder lock lasts as long
 * as its open descriptor.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr size_t kMaxFileNameBytes = 200;  // below NAME_MAX (255), leaving room for a suffix

std::string Reason(int error) { return std::strerror(error); }

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_Fd(fd) {}
  ~Descriptor() {
    if (m_Fd >= 0) ::close(m_Fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_Fd; }
  // Closing can report a delayed write error, so the writer closes explicitly and checks.
  int Close() {
    const int result = ::close(m_Fd);
    // The descriptor is given up even when close fails, so the destructor cannot close the same
    // number again after it has been reused.
    m_Fd = -1;
    return result;
  }

 private:
  int m_Fd;
};

// write may take fewer bytes than offered: of 10 bytes with 4 written, the remaining 6 go in the
// next round. On failure errno is left for the caller's message.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Compares the file from its start with what should be there. A mismatch is no system error, so
// errno is set to EIO by hand to give the caller a reason to report.
bool ReadBack(int fd, std::string_view expected) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return false;
  std::vector<char> buffer(64 * 1024);
  size_t offset = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    const auto chunk = static_cast<size_t>(got);
    // The length test comes first so that memcmp stays inside the expected bytes when the file is
    // longer.
    if (offset + chunk > expected.size() ||
        std::memcmp(buffer.data(), expected.data() + offset, chunk) != 0) {
      errno = EIO;
      return false;
    }
    offset += chunk;
  }
  // A file that ends early matched in every chunk and is caught here.
  if (offset != expected.size()) {
    errno = EIO;
    return false;
  }
  return true;
}

// Syncing a file does not cover its name; the folder has to be synced as well for a rename to last
// through a power cut.
void SyncFolder(const std::filesystem::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
    throw FileError(folder, fmt::format("cannot sync folder {}: {}", folder.string(), Reason(errno)));
  }
}

// Renames without ever replacing an existing file. Returns false with EEXIST when the target is taken.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Other errors, EEXIST among them, go back with errno intact, which MoveAside depends on.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // The file system lacks the flag: a hard link fails on an existing name just the same.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

FileError::FileError(std::filesystem::path path, const std::string& message)
    : std::runtime_error(message), m_Path(std::move(path)) {}

std::string ReadFile(const std::filesystem::path& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throw FileError(path, fmt::format("cannot read {}: {}", path.string(), Reason(errno)));
  std::string bytes;
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, fmt::format("cannot read {}: {}", path.string(), Reason(errno)));
    }
    if (got == 0) break;
    bytes.append(buffer.data(), static_cast<size_t>(got));
  }
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // The temporary file sits in the target's folder because rename cannot cross file systems.
  // mkostemp fills in the X's in place, so this string then holds the real name to rename or
  // unlink.
  std::string temp = (folder / ("." + path.filename().string() + ".new-XXXXXX")).string();
  Descriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) throw FileError(path, fmt::format("cannot write {}: {}", path.string(), Reason(errno)));

  // Takes the error by value because unlink may change errno. It throws, so no later step runs
  // after a failed one.
  auto fail = [&](int error) {
    ::unlink(temp.c_str());
    throw FileError(path, fmt::format("cannot write {}: {}", path.string(), Reason(error)));
  };
  // The data is synced before the rename, so the final name does not come to point at contents
  // still unwritten. Short-circuiting keeps errno from the first step that failed.
  if (!WriteAll(fd.get(), bytes) || !ReadBack(fd.get(), bytes) || ::fsync(fd.get()) != 0) fail(errno);
  if (fd.Close() != 0) fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) fail(errno);
  // The new file is in place now; a failure here only means it might not survive a power cut.
  SyncFolder(folder);
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
  return MoveAside(path, SystemClock().Now());
}

std::filesystem::path MoveAside(const std::filesystem::path& path, DateTime localTime) {
  const std::string stem = fmt::format("{}.unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}", path.string(),
                                       localTime.Year(), localTime.Month(), localTime.Day(), localTime.Hour(),
                                       localTime.Minute(), localTime.Second());
  // Tries the plain stem, then "-2", "-3" and so on. The rename itself tests whether the name is
  // free, which leaves no gap between a check and the move.
  for (int n = 1;; ++n) {
    const std::filesystem::path target = n == 1 ? stem : fmt::format("{}-{}", stem, n);
    if (RenameNoReplace(path, target)) return target;
    if (errno != EEXIST) {
      throw FileError(path, fmt::format("cannot move {} aside: {}", path.string(), Reason(errno)));
    }
  }
}

std::string SafeFileName(std::string_view text) {
  static constexpr std::string_view kRefused = "/\\:*?\"<>|";
  std::string name;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || kRefused.find(c) != std::string_view::npos) continue;
    // Holds until a first character is kept, so "../.a:b" becomes "ab".
    if (name.empty() && (c == '.' || c == ' ')) continue;
    name += c;
  }
  if (name.size() > kMaxFileNameBytes) {
    size_t cut = kMaxFileNameBytes;
    // name[cut] is the first byte to be dropped. With a three-byte character at 199 to 201, byte
    // 200 is a continuation byte, so cut steps back to 199 and the whole character goes.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
      --cut;  // inside a UTF-8 sequence
    name.resize(cut);
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  // Trailing dots and spaces are trimmed after the cut, which can expose new ones. A text such as
  // "..." has nothing left and becomes "_".
  return name.empty() ? "_" : name;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw FileError(folder,
                    fmt::format("cannot create data folder {}: {}", folder.string(), error.message()));
  }
  const std::filesystem::path lockPath = folder / kFileName;
  m_Fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (m_Fd < 0)
    throw FileError(lockPath, fmt::format("cannot open {}: {}", lockPath.string(), Reason(errno)));
  // flock ties the lock to this open of the file, so a second open conflicts even within one
  // process. LOCK_NB makes it fail at once instead of waiting.
  if (::flock(m_Fd, LOCK_EX | LOCK_NB) != 0) {
    // close may overwrite errno. The descriptor is closed here because a constructor that throws
    // gets no destructor call.
    const int cause = errno;
    ::close(m_Fd);
    m_Fd = -1;
    if (cause == EWOULDBLOCK) throw FileError(folder, fmt::format("already running on {}", folder.string()));
    throw FileError(lockPath, fmt::format("cannot lock {}: {}", lockPath.string(), Reason(cause)));
  }
}

DataFolderLock::~DataFolderLock() {
  // Closing releases the lock. The file stays behind, and its mere presence locks nothing.
  if (m_Fd >= 0) ::close(m_Fd);
}

}  // namespace engine
