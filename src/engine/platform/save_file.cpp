/*
 * Keeps keyed JSON values in one file, optionally encrypted with AES-256-GCM under a key derived
 * from the password. Each operation on a key works on the whole file: Read loads, decrypts and
 * parses it, the method looks up or changes one key, and Write serializes, encrypts and replaces
 * it. Only derived keys are remembered between calls, so each call sees the file as it is at that
 * moment. Writers of the same path must take turns, since a change is a read followed by a
 * separate write.
 */
#include "engine/platform/save_file.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <climits>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "engine/platform/device.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kMagic = "DVSAVE";
constexpr unsigned char kVersion = 1;
constexpr size_t kSaltBytes = 16;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
constexpr size_t kKeyBytes = 32;
constexpr size_t kHeaderBytes = kMagic.size() + 1 + kSaltBytes;  // authenticated with the ciphertext
// The layout is magic, version, salt, nonce, ciphertext, tag, so a file with empty ciphertext has
// 6 + 1 + 16 + 12 + 16 = 51 bytes.
constexpr size_t kMinEncryptedBytes = kHeaderBytes + kNonceBytes + kTagBytes;
constexpr int kPbkdf2Rounds = 100'000;  // about 22 ms: derived once per password and salt
constexpr int kMaxJsonDepth = 256;      // deeper trees parse but crash when copied
constexpr size_t kMaxCachedKeys = 64;

using Salt = std::array<unsigned char, kSaltBytes>;
using Key = std::array<unsigned char, kKeyBytes>;

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& reason) {
  throw SaveFileError(path, reason);
}

struct CipherContext {
  // May be null when allocation fails; Encrypt and Decrypt test it before its first use.
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  CipherContext() = default;
  CipherContext(const CipherContext&) = delete;
  CipherContext& operator=(const CipherContext&) = delete;
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Keys by digest of the password and the salt, so that the cache keeps no copy of a password.
Key DeriveKey(const std::string& password, const Salt& salt, const std::filesystem::path& path) {
  static std::mutex mutex;
  static std::map<std::array<unsigned char, 32 + kSaltBytes>, Key> cache;

  std::array<unsigned char, 32 + kSaltBytes> id{};
  unsigned int digestBytes = 0;
  if (EVP_Digest(password.data(), password.size(), id.data(), &digestBytes, EVP_sha256(), nullptr) != 1) {
    Fail(path, "cannot hash the save password");
  }
  // The first 32 bytes are the password's SHA-256 digest and the last 16 the salt, so one password
  // with two salts has two entries.
  std::copy(salt.begin(), salt.end(), id.begin() + 32);

  // Held during the derivation too, so two threads that need the same key derive it once and the
  // second finds it in the cache.
  const std::lock_guard lock(mutex);
  if (const auto it = cache.find(id); it != cache.end()) return it->second;
  Key key{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), salt.size(),
                        kPbkdf2Rounds, EVP_sha256(), key.size(), key.data()) != 1) {
    Fail(path, "cannot derive the save key");
  }
  // Dropping all entries costs only a new derivation for keys that are needed again.
  if (cache.size() >= kMaxCachedKeys) cache.clear();
  cache.emplace(id, key);
  return key;
}

// substr stops at the end, so a file shorter than the magic compares unequal and counts as plain.
bool IsEncrypted(std::string_view bytes) { return bytes.substr(0, kMagic.size()) == kMagic; }

Salt SaltOf(std::string_view bytes) {
  Salt salt{};
  // Skips the magic and the version, 7 bytes. The caller must have checked the length, as nothing
  // here does.
  std::copy_n(Bytes(bytes) + kMagic.size() + 1, kSaltBytes, salt.begin());
  return salt;
}

std::string Decrypt(std::string_view bytes, const std::string& password, const std::filesystem::path& path) {
  // Must come first: the version byte and the slices below are read at fixed offsets.
  if (bytes.size() < kMinEncryptedBytes) Fail(path, fmt::format("save file {} is truncated", path.string()));
  if (static_cast<unsigned char>(bytes[kMagic.size()]) != kVersion) {
    Fail(path, fmt::format("save file {} has unknown version {}", path.string(),
                           static_cast<int>(static_cast<unsigned char>(bytes[kMagic.size()]))));
  }
  // OpenSSL takes lengths as int, so the casts below need this limit.
  if (bytes.size() > INT_MAX) Fail(path, fmt::format("save file {} is too large", path.string()));
  const Key key = DeriveKey(password, SaltOf(bytes), path);
  const std::string_view header = bytes.substr(0, kHeaderBytes);
  const std::string_view nonce = bytes.substr(kHeaderBytes, kNonceBytes);
  // For a file of 60 bytes the ciphertext is 60 - 51 = 9 bytes from offset 35, and the tag starts
  // at 44.
  const std::string_view cipher = bytes.substr(kHeaderBytes + kNonceBytes, bytes.size() - kMinEncryptedBytes);
  const std::string_view tag = bytes.substr(bytes.size() - kTagBytes);

  CipherContext context;
  // GCM ciphertext is as long as its plaintext, so the buffer needs no trimming afterwards.
  std::string plain(cipher.size(), '\0');
  int length = 0;
  int finalLength = 0;
  // The order is fixed: the cipher, then the nonce length, then key and nonce. The update without
  // an output buffer feeds in the header as authenticated data, so a changed salt byte also fails
  // the tag.
  const bool ok =
      context.ctx && EVP_DecryptInit_ex(context.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
      EVP_DecryptInit_ex(context.ctx, nullptr, nullptr, key.data(), Bytes(nonce)) == 1 &&
      EVP_DecryptUpdate(context.ctx, nullptr, &length, Bytes(header), static_cast<int>(header.size())) == 1 &&
      EVP_DecryptUpdate(context.ctx, reinterpret_cast<unsigned char*>(plain.data()), &length, Bytes(cipher),
                        static_cast<int>(cipher.size())) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes,
                          const_cast<unsigned char*>(Bytes(tag))) == 1 &&
      // Only the final step checks the tag: a tampered file or a wrong password shows up here.
      EVP_DecryptFinal_ex(context.ctx, reinterpret_cast<unsigned char*>(plain.data()) + length,
                          &finalLength) == 1;
  // The decrypted bytes are returned only past this test, so unauthenticated text never reaches
  // the parser.
  if (!ok) {
    Fail(path, fmt::format("save file {} cannot be decrypted: wrong password, or the file is damaged",
                           path.string()));
  }
  return plain;
}

std::string Encrypt(std::string_view plain, const std::string& password, const Salt& salt,
                    const std::filesystem::path& path) {
  std::array<unsigned char, kNonceBytes> nonce{};
  // GCM must never see the same nonce twice under one key, and the key stays the same between
  // writes that keep the salt.
  if (RAND_bytes(nonce.data(), nonce.size()) != 1) Fail(path, "no random source for the save nonce");
  const Key key = DeriveKey(password, salt, path);

  std::string bytes(kMagic);
  bytes += static_cast<char>(kVersion);
  bytes.append(reinterpret_cast<const char*>(salt.data()), salt.size());
  const size_t headerEnd = bytes.size();
  bytes.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
  const size_t cipherStart = bytes.size();
  bytes.resize(cipherStart + plain.size() + kTagBytes);
  // Taken after the last resize, which may move the buffer; the positions before it are kept as
  // offsets for that reason.
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());

  CipherContext context;
  int length = 0;
  int finalLength = 0;
  // The size test comes first and keeps the int casts in range. The tag exists only after the
  // final step, so it is fetched last, into the 16 bytes reserved behind the ciphertext.
  const bool ok = plain.size() <= INT_MAX / 2 && context.ctx &&
                  EVP_EncryptInit_ex(context.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                  EVP_CIPHER_CTX_ctrl(context.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
                  EVP_EncryptInit_ex(context.ctx, nullptr, nullptr, key.data(), nonce.data()) == 1 &&
                  EVP_EncryptUpdate(context.ctx, nullptr, &length, out, static_cast<int>(headerEnd)) == 1 &&
                  EVP_EncryptUpdate(context.ctx, out + cipherStart, &length, Bytes(plain),
                                    static_cast<int>(plain.size())) == 1 &&
                  EVP_EncryptFinal_ex(context.ctx, out + cipherStart + length, &finalLength) == 1 &&
                  EVP_CIPHER_CTX_ctrl(context.ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes,
                                      out + cipherStart + plain.size()) == 1;
  if (!ok) Fail(path, fmt::format("cannot encrypt save file {}", path.string()));
  return bytes;
}

// Counts open brackets before the parser builds a tree: level 256 passes and level 257 fails.
// Brackets inside strings do not count, so {"a":"[["} has depth 1. Unbalanced text is left for the
// parser to refuse.
bool WithinDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // An escaped character never ends the string. After two backslashes the flag is off again,
      // so a quote that follows does end it.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxJsonDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

Json ParseJson(std::string_view text, const std::filesystem::path& path, std::string_view what) {
  if (!WithinDepth(text))
    Fail(path, fmt::format("{} of save file {} is nested too deeply", what, path.string()));
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    Fail(path, fmt::format("{} of save file {} is not valid JSON: {}", what, path.string(), error.what()));
  }
}

// The file as it is now: its object (empty when the file is missing) and, when encrypted, its salt.
struct Contents {
  Json object = Json::object();
  // Carried from Read to Write. Empty means the file was missing or plain, and an encrypted Write
  // then draws a new salt.
  std::optional<Salt> salt;
};

Contents Read(const SaveFileSettings& settings, const std::filesystem::path& path) {
  Contents contents;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    // A failed check is not a missing file: taken as empty, it would let the next Save replace
    // values that exist.
    if (error) Fail(path, fmt::format("cannot read save file {}: {}", path.string(), error.message()));
    return contents;
  }
  std::string bytes;
  try {
    bytes = ReadFile(path);
  } catch (const FileError& fileError) {
    Fail(path, fileError.what());
  }
  const bool encrypted = IsEncrypted(bytes);
  // The settings and the file must agree. A mismatch throws here, before Save or DeleteKey gets to
  // write.
  if (settings.encryption == SaveEncryption::Aes) {
    if (!encrypted) Fail(path, fmt::format("save file {} should be encrypted but is not", path.string()));
    // Taken before Decrypt's result replaces the bytes. For a file that is too short the zero salt
    // goes unused, because Decrypt throws.
    const Salt salt = bytes.size() >= kMinEncryptedBytes ? SaltOf(bytes) : Salt{};
    bytes = Decrypt(bytes, settings.password, path);  // checks the length first
    contents.salt = salt;
  } else if (encrypted) {
    Fail(path, fmt::format("save file {} is encrypted but its settings ask for none", path.string()));
  }
  contents.object = ParseJson(bytes, path, "the contents");
  // Valid JSON such as [1] or 3 is refused, because the methods look up keys in an object.
  if (!contents.object.is_object())
    Fail(path, fmt::format("save file {} does not hold keyed values", path.string()));
  return contents;
}

void Write(const SaveFileSettings& settings, const std::filesystem::path& path, const Contents& contents) {
  std::string bytes = contents.object.dump();
  if (settings.encryption == SaveEncryption::Aes) {
    Salt salt{};
    if (contents.salt) {
      salt = *contents.salt;  // the same salt keeps the derived key; every write takes a fresh nonce
    } else if (RAND_bytes(salt.data(), salt.size()) != 1) {
      Fail(path, "no random source for the save salt");
    }
    bytes = Encrypt(bytes, settings.password, salt, path);
  }
  try {
    WriteFileAtomically(path, bytes);
  } catch (const FileError& error) {
    Fail(path, error.what());
  }
}

}  // namespace

SaveFileError::SaveFileError(std::filesystem::path path, const std::string& reason)
    : std::runtime_error(reason), m_Path(std::move(path)) {}

SaveFile::SaveFile(SaveFileSettings settings) : m_Settings(std::move(settings)) {
  // No path is known yet, so the error carries an empty one.
  if (m_Settings.fileName.empty()) Fail({}, "a save file needs a file name");
  const std::filesystem::path folder = m_Settings.folder.empty() ? PersistentDataFolder() : m_Settings.folder;
  m_Path = folder / m_Settings.fileName;
}

std::optional<std::string> SaveFile::Load(std::string_view key) const {
  const Contents contents = Read(m_Settings, m_Path);
  const auto it = contents.object.find(key);
  if (it == contents.object.end()) return std::nullopt;
  // The result is JSON text: a stored string keeps its quotes, and a stored null gives "null",
  // which differs from the empty result for a missing key.
  return it->dump();
}

bool SaveFile::KeyExists(std::string_view key) const { return Read(m_Settings, m_Path).object.contains(key); }

bool SaveFile::FileExists() const {
  std::error_code error;
  // A folder at this path, or a failed check, answers false.
  return std::filesystem::is_regular_file(m_Path, error);
}

void SaveFile::Save(std::string_view key, std::string_view valueJson) {
  // Parsed before the file is read, so an invalid value throws with the file untouched.
  Json value = ParseJson(valueJson, m_Path, fmt::format("the value under \"{}\"", key));
  // A file that cannot be read or decrypted throws here, so Save never writes over it.
  Contents contents = Read(m_Settings, m_Path);
  contents.object[std::string(key)] = std::move(value);
  Write(m_Settings, m_Path, contents);
}

void SaveFile::DeleteKey(std::string_view key) {
  if (!FileExists()) return;
  Contents contents = Read(m_Settings, m_Path);
  // Nothing was removed, so the file is not written again.
  if (contents.object.erase(std::string(key)) == 0) return;
  Write(m_Settings, m_Path, contents);
}

void SaveFile::DeleteFile() {
  std::error_code error;
  // Removing a missing file is no error, so deleting twice succeeds.
  std::filesystem::remove(m_Path, error);
  if (error) Fail(m_Path, fmt::format("cannot delete save file {}: {}", m_Path.string(), error.message()));
}

std::filesystem::path SaveFile::MoveAside() const {
  try {
    // The qualified name is needed: inside the class, MoveAside alone would find this member.
    return engine::MoveAside(m_Path);
  } catch (const FileError& error) {
    Fail(m_Path, error.what());
  }
}

}  // namespace engine
