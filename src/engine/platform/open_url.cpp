/*
 * Checks a web address, then hands it to SDL or, with the system services off, records it. The
 * check comes first on both paths, so a recorded address has passed the same test as an opened
 * one.
 */
#include "engine/platform/open_url.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/platform/system_services.h"

namespace engine {
namespace {

constexpr size_t kMaxRecorded = 256;
constexpr size_t kMaxUrlLength = 8192;

std::vector<std::string>& Recorded() {
  static std::vector<std::string> recorded;
  return recorded;
}

// Only `text` is folded to lower case, so `prefix` must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  // The unsigned type matters: as a signed char, a byte from 0x80 up would be negative and count
  // as a control character.
  for (unsigned char c : url) {
    if (c <= ' ' || c == 0x7F) return false;
  }
  size_t rest;
  if (StartsWithIgnoringCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithIgnoringCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warningf("Not opening '{}': only http and https addresses open", url.substr(0, 200));
    return false;
  }
  if (!SystemServices::enabled()) {
    auto& recorded = Recorded();
    // Drops the oldest entry, so the list stays within its limit.
    if (recorded.size() >= kMaxRecorded) recorded.erase(recorded.begin());
    recorded.emplace_back(url);
    return true;
  }
  // SDL starts the desktop's opener directly with the address as one argument; no shell reads it.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Warningf("Could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

const std::vector<std::string>& OpenedUrls() { return Recorded(); }
void ClearOpenedUrls() { Recorded().clear(); }

}  // namespace engine
