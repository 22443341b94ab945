/*
 * Answers preference reads from a map in memory, and lets a derived store write each change to
 * SQLite before the map changes. Setters go through Store, which calls Persist first; deletions
 * keep the same order, so a write that throws leaves memory as it was. The SQLite store fills the
 * map once, in its constructor, through Restore, and prepares the statements that later writes
 * reuse. Failures come out as PreferencesError, whose flag tells a damaged file from other
 * failures.
 */
#include "engine/platform/preferences.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <limits>

#include "engine/platform/files.h"

namespace engine {

// --- in memory -------------------------------------------------------------------------------------------

const MemoryPreferences::Value* MemoryPreferences::Find(std::string_view key) const {
  // The map's std::less<> compares a string_view with the stored keys directly, so a lookup builds
  // no string.
  const auto it = m_Entries.find(key);
  return it == m_Entries.end() ? nullptr : &it->second;
}

int32_t MemoryPreferences::GetInt(std::string_view key, int32_t defaultValue) const {
  const Value* value = Find(key);
  // The type is tested, not converted: after SetFloat("x", 2), GetInt("x", 5) answers 5.
  return value && std::holds_alternative<int32_t>(*value) ? std::get<int32_t>(*value) : defaultValue;
}

float MemoryPreferences::GetFloat(std::string_view key, float defaultValue) const {
  const Value* value = Find(key);
  return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : defaultValue;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = Find(key);
  return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                              : std::string(defaultValue);
}

void MemoryPreferences::SetInt(std::string_view key, int32_t value) { Store(key, value); }
void MemoryPreferences::SetFloat(std::string_view key, float value) { Store(key, value); }
void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
  Store(key, std::string(value));
}

bool MemoryPreferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryPreferences::DeleteKey(std::string_view key) {
  const auto it = m_Entries.find(key);
  // A missing key returns before the persisting side is called.
  if (it == m_Entries.end()) return;
  PersistDelete(key);
  m_Entries.erase(it);
}

void MemoryPreferences::DeleteAll() {
  PersistDeleteAll();
  m_Entries.clear();
}

std::map<std::string, std::string> MemoryPreferences::AllEntries() const {
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : m_Entries) {
    texts.emplace(key, std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
  }
  return texts;
}

void MemoryPreferences::Store(std::string_view key, Value value) {
  Persist(key, value);
  // An existing entry takes the new value even when its type differs, so a key never has two
  // entries.
  if (const auto it = m_Entries.find(key); it != m_Entries.end()) {
    it->second = std::move(value);
  } else {
    m_Entries.emplace(std::string(key), std::move(value));
  }
}

void MemoryPreferences::Restore(std::string key, Value value) {
  m_Entries.insert_or_assign(std::move(key), std::move(value));
}

// --- in SQLite -------------------------------------------------------------------------------------------

PreferencesError::PreferencesError(std::filesystem::path path, const std::string& message, bool damaged)
    : std::runtime_error(message), m_Path(std::move(path)), m_Damaged(damaged) {}

namespace {

struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  // Finalizing null does nothing, so a statement that was never prepared can be destroyed too.
  ~Statement() { sqlite3_finalize(handle); }
};

struct Connection {
  sqlite3* db = nullptr;
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // SQLite can hand out a handle even when opening fails, so it is closed on that path as well;
  // null is accepted.
  ~Connection() { sqlite3_close_v2(db); }
};

}  // namespace

// The statements are finalised before the connection closes: members go in reverse order.
struct SqlitePreferences::Database {
  Connection connection;
  Statement upsert;
  Statement remove;
  Statement removeAll;
};

namespace {

/// The file's contents are no preference database.
[[noreturn]] void Unreadable(const std::filesystem::path& path, const std::string& reason) {
  throw PreferencesError(path, fmt::format("preferences file {} is unreadable: {}", path.string(), reason),
                         true);
}

/// An SQLite call failed with `code`: the file is damaged only when SQLite says so; a full disk or an I/O
/// error says nothing about the file.
[[noreturn]] void Failed(const std::filesystem::path& path, int code, const std::string& reason) {
  // An extended code keeps its primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779
  // & 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) Unreadable(path, reason);
  throw PreferencesError(path, fmt::format("cannot open preferences file {}: {}", path.string(), reason));
}

[[noreturn]] void Failed(sqlite3* db, const std::filesystem::path& path) {
  Failed(path, sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

void Prepare(sqlite3* db, const std::filesystem::path& path, const char* sql, sqlite3_stmt** out) {
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK) Failed(db, path);
}

// Runs a statement that answers one text row (a pragma) and returns that text.
std::string QueryText(sqlite3* db, const std::filesystem::path& path, const char* sql) {
  Statement statement;
  Prepare(db, path, sql, &statement.handle);
  if (sqlite3_step(statement.handle) != SQLITE_ROW) Failed(db, path);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
  // The text belongs to the statement, which is finalized on return, so it is copied into the
  // result. An SQL NULL becomes an empty string.
  return text ? text : "";
}

void Execute(sqlite3* db, const std::filesystem::path& path, const char* sql) {
  char* error = nullptr;
  if (const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error); code != SQLITE_OK) {
    // The message is copied before it is freed, because Failed throws and nothing after it runs.
    const std::string reason = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    Failed(path, sqlite3_extended_errcode(db), reason);
  }
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& path)
    : m_Path(path), m_Database(std::make_unique<Database>()) {
  // A reference to the handle inside m_Database: when a later step throws, the members already
  // built are destroyed and the connection closes, though this class's own destructor does not
  // run.
  sqlite3*& db = m_Database->connection.db;
  if (const int code =
          sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      code != SQLITE_OK) {
    // The handle is null only when SQLite could not allocate it, and then there is no connection
    // to ask for a message.
    Failed(path, code, db ? sqlite3_errmsg(db) : "out of memory");
  }
  sqlite3_extended_result_codes(db, 1);
  // Set before the journal mode, which may itself need a lock: SQLite then waits up to 2000 ms for
  // another connection before it reports the database as busy.
  Execute(db, path, "PRAGMA busy_timeout = 2000");
  if (QueryText(db, path, "PRAGMA journal_mode = WAL") != "wal")
    Failed(path, SQLITE_CANTOPEN, "cannot use a write-ahead log");
  // With the write-ahead log, NORMAL loses nothing when the process dies; only a power cut can drop the
  // last writes.
  Execute(db, path, "PRAGMA synchronous = NORMAL");
  // A sound database answers the single row "ok"; otherwise the first row names a problem, and
  // that becomes the reason.
  if (const std::string check = QueryText(db, path, "PRAGMA quick_check"); check != "ok")
    Unreadable(path, check);
  // The value column has no declared type, so SQLite does not convert what is bound: 1.0 stays
  // REAL and does not become an INTEGER. The entry types depend on this.
  Execute(
      db, path,
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");

  // The entry's type is the value's storage class: INTEGER, REAL or TEXT.
  Statement all;
  Prepare(db, path, "SELECT key, value FROM preferences", &all.handle);
  int step = SQLITE_OK;
  while ((step = sqlite3_step(all.handle)) == SQLITE_ROW) {
    // The length comes from SQLite and not from a terminator, so a key with a zero byte inside is
    // restored whole.
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all.handle, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(all.handle, 0)));
    switch (sqlite3_column_type(all.handle, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(all.handle, 1);
        // SQLite integers have 64 bits. A value such as 2147483648 is refused here, where the cast
        // would change it.
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
          Unreadable(path, fmt::format("entry \"{}\" holds {}, beyond a 32-bit integer", key, value));
        }
        Restore(std::move(key), static_cast<int32_t>(value));
        break;
      }
      case SQLITE_FLOAT:
        // Persist widened the float to a double, which is exact, so narrowing it gives back the
        // same float.
        Restore(std::move(key), static_cast<float>(sqlite3_column_double(all.handle, 1)));
        break;
      case SQLITE_TEXT:
        Restore(std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(all.handle, 1)),
                                            static_cast<size_t>(sqlite3_column_bytes(all.handle, 1))));
        break;
      // A BLOB or a NULL ends up here; Persist binds neither for an int or a string.
      default:
        Unreadable(path, fmt::format("entry \"{}\" is neither a number nor a text", key));
    }
  }
  // The loop also ends on an error, so this keeps a partly read table from passing as complete.
  if (step != SQLITE_DONE) Failed(db, path);

  // Prepared only now because SQLite needs the table to exist. On a repeated key, excluded.value
  // is the new value, which replaces the old one together with its type.
  Prepare(db, path,
          "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
          "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
          &m_Database->upsert.handle);
  Prepare(db, path, "DELETE FROM preferences WHERE key = ?1", &m_Database->remove.handle);
  Prepare(db, path, "DELETE FROM preferences", &m_Database->removeAll.handle);
}

// Defined here because deleting through the unique_ptr needs the complete Database type.
SqlitePreferences::~SqlitePreferences() = default;

namespace {

void Run(sqlite3* db, sqlite3_stmt* statement, const std::filesystem::path& path, std::string_view what) {
  const int result = sqlite3_step(statement);
  // Reset before the result is examined, so the statement can be bound again even after a failed
  // write.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (result != SQLITE_DONE) {
    throw PreferencesError(path, fmt::format("cannot {} in {}: {}", what, path.string(), sqlite3_errmsg(db)));
  }
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

void SqlitePreferences::Persist(std::string_view key, const Value& value) {
  sqlite3_stmt* statement = m_Database->upsert.handle;
  BindKey(statement, key);
  // The bind call decides the storage class that the constructor later reads the type from. A NaN
  // is bound as NULL, which the NOT NULL column refuses, so storing one throws.
  if (const auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(statement, 2, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, 2, *f);
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  Run(m_Database->connection.db, statement, m_Path, fmt::format("store preference \"{}\"", key));
}

void SqlitePreferences::PersistDelete(std::string_view key) {
  BindKey(m_Database->remove.handle, key);
  Run(m_Database->connection.db, m_Database->remove.handle, m_Path,
      fmt::format("delete preference \"{}\"", key));
}

void SqlitePreferences::PersistDeleteAll() {
  Run(m_Database->connection.db, m_Database->removeAll.handle, m_Path, "delete all preferences");
}

std::filesystem::path SqlitePreferences::MoveAsideDatabase(const std::filesystem::path& path) {
  // The clock is read once, so every file of the set is moved with the same time.
  const DateTime now = SystemClock().Now();
  // The database goes last: if moving a companion throws, it still has its own name. No connection
  // may be open on it meanwhile.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path companion = path;
    companion += suffix;
    std::error_code error;
    // The error_code overload does not throw; a companion that cannot be examined counts as
    // absent.
    if (std::filesystem::exists(companion, error)) MoveAside(companion, now);
  }
  return MoveAside(path, now);
}

}  // namespace engine
