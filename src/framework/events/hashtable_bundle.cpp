#include "framework/events/hashtable_bundle.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Kestrune::Events {

void IBundle::LogError(const std::exception& error) { engine::Log::Error(error.what()); }

void IBundle::ThrowInvalidCast(const std::string& key) {
  throw InvalidCastError(fmt::format("The bundle value under \"{}\" is of another type", key));
}

// Adding and removing never let an error out: a bundle is handed between components that cannot
// recover from it, so the message is logged and the caller goes on.
void HashtableBundle::AddValue(const std::string& key, std::any data) {
  try {
    m_HashTableEventData.insert_or_assign(key, std::move(data));
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
  }
}

void HashtableBundle::Remove(const std::string& key) {
  try {
    m_HashTableEventData.erase(key);
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
  }
}

const std::any* HashtableBundle::FindValue(const std::string& key) const {
  auto it = m_HashTableEventData.find(key);
  return it == m_HashTableEventData.end() ? nullptr : &it->second;
}

bool HashtableBundle::Contains(const std::string& key) const { return m_HashTableEventData.contains(key); }

void HashtableBundle::ClearAll() { m_HashTableEventData.clear(); }

}  // namespace Kestrune::Events
