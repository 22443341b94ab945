#pragma once
// SerializedDictionary<TKey,TValue>: a dictionary that content can write. Its stored form is two
// parallel lists, keys and values; every run-time operation uses a hash map that is rebuilt from the
// lists after each read, and the lists are rewritten from the map before each write.

#include <cstddef>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/ref.h"

namespace Kestrune::SerializedDataStructure {

namespace dictionary_detail {

template <typename T>
concept HashesItself = requires(const T& value) {
  { value.GetHashCode() } -> std::convertible_to<size_t>;
};
template <typename T>
struct SelfHash {
  size_t operator()(const T& value) const { return value.GetHashCode(); }
};
template <typename T>
using Hash = std::conditional_t<HashesItself<T>, SelfHash<T>, std::hash<T>>;

/// A key that stands for no object: an empty reference or pointer.
template <typename T>
bool IsMissing(const T&) {
  return false;
}
template <typename T>
bool IsMissing(const engine::Ref<T>& key) {
  return !engine::Object::IsAlive(key.handle());
}
template <typename T>
bool IsMissing(const std::shared_ptr<T>& key) {
  return !key;
}

[[noreturn]] void ThrowKeyNotFound();
[[noreturn]] void ThrowDuplicateKey();
[[noreturn]] void ThrowMissingValue(size_t index);
[[noreturn]] void ThrowMissingKey(size_t index);
void CheckCopyTarget(bool hasArray, size_t arraySize, int arrayIndex, size_t count);
void LogCopyError(const std::exception& error);

}  // namespace dictionary_detail

template <typename TKey, typename TValue>
class SerializedDictionary {
 public:
  using Map = std::unordered_map<TKey, TValue, dictionary_detail::Hash<TKey>>;
  using Pair = std::pair<TKey, TValue>;
  using iterator = typename Map::iterator;
  using const_iterator = typename Map::const_iterator;

  SerializedDictionary() = default;
  /// A copy of `collection`; the stored lists stay empty until the next write.
  explicit SerializedDictionary(const Map& collection) : m_SerializedDictionary(collection) {}

  /// The key's value; a missing key throws std::out_of_range.
  const TValue& operator[](const TKey& key) const { return Get(key); }
  const TValue& Get(const TKey& key) const {
    auto it = m_SerializedDictionary.find(key);
    if (it == m_SerializedDictionary.end()) dictionary_detail::ThrowKeyNotFound();
    return it->second;
  }
  /// Replaces the value of a present key, adds a missing one.
  void Set(const TKey& key, TValue value) { m_SerializedDictionary.insert_or_assign(key, std::move(value)); }

  /// Live views of the keys and the values.
  auto Keys() const { return std::views::keys(m_SerializedDictionary); }
  auto Values() const { return std::views::values(m_SerializedDictionary); }

  bool ContainsKey(const TKey& key) const { return m_SerializedDictionary.contains(key); }
  /// A present key throws std::invalid_argument and changes nothing.
  void Add(const TKey& key, TValue value) {
    if (!m_SerializedDictionary.try_emplace(key, std::move(value)).second)
      dictionary_detail::ThrowDuplicateKey();
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  bool Remove(const TKey& key) { return m_SerializedDictionary.erase(key) > 0; }
  /// Removes the pair's key whatever value it holds.
  bool Remove(const Pair& pair) { return Remove(pair.first); }
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = m_SerializedDictionary.find(key);
    if (it == m_SerializedDictionary.end()) {
      value = TValue{};
      return false;
    }
    value = it->second;
    return true;
  }
  /// True when the key is present and holds an equal value.
  bool Contains(const Pair& pair) const {
    auto it = m_SerializedDictionary.find(pair.first);
    return it != m_SerializedDictionary.end() && it->second == pair.second;
  }
  int Count() const { return static_cast<int>(m_SerializedDictionary.size()); }
  bool IsReadOnly() const { return false; }
  void Clear() { m_SerializedDictionary.clear(); }

  /// Copies every pair into `array` from `arrayIndex` on. No array, an index outside it or too little
  /// room is logged as an exception, and nothing is copied.
  void CopyTo(std::span<Pair> array, int arrayIndex) const {
    try {
      dictionary_detail::CheckCopyTarget(array.data() != nullptr, array.size(), arrayIndex,
                                         m_SerializedDictionary.size());
      size_t at = static_cast<size_t>(arrayIndex);
      for (const auto& [key, value] : m_SerializedDictionary) array[at++] = Pair(key, value);
    } catch (const std::exception& error) {
      dictionary_detail::LogCopyError(error);
    }
  }

  iterator begin() { return m_SerializedDictionary.begin(); }
  iterator end() { return m_SerializedDictionary.end(); }
  const_iterator begin() const { return m_SerializedDictionary.begin(); }
  const_iterator end() const { return m_SerializedDictionary.end(); }

  /// The inner dictionary itself: writes through it change the container.
  Map& dictionary() { return m_SerializedDictionary; }
  const Map& dictionary() const { return m_SerializedDictionary; }
  operator Map&() { return m_SerializedDictionary; }
  operator const Map&() const { return m_SerializedDictionary; }

  /// The lists from the dictionary, each key once, in the dictionary's order.
  void OnBeforeSerialize() {
    m_Keys.clear();
    m_Values.clear();
    for (const auto& [key, value] : m_SerializedDictionary) {
      m_Keys.push_back(key);
      m_Values.push_back(value);
    }
  }
  /// The dictionary from the lists; a repeated key keeps its last value. A key without a value or a
  /// missing object key stops with an error, and the pairs before it stay.
  void OnAfterDeserialize() {
    m_SerializedDictionary.clear();
    for (size_t i = 0; i < m_Keys.size(); ++i) {
      if (i >= m_Values.size()) dictionary_detail::ThrowMissingValue(i);
      if (dictionary_detail::IsMissing(m_Keys[i])) dictionary_detail::ThrowMissingKey(i);
      m_SerializedDictionary.insert_or_assign(m_Keys[i], m_Values[i]);
    }
  }

  void Serialize(engine::Archive& archive) {
    if (archive.IsWriting()) OnBeforeSerialize();
    archive.Field("m_Keys", m_Keys);
    archive.Field("m_Values", m_Values);
    archive.Field("m_KeyTemp", m_KeyTemp);
    archive.Field("m_ValueTemp", m_ValueTemp);
    if (archive.IsReading()) {
      try {
        OnAfterDeserialize();
      } catch (const std::exception& error) {
        archive.input()->Fail(error.what());
      }
    }
  }

  /// The stored lists, as last read or written.
  const std::vector<TKey>& storedKeys() const { return m_Keys; }
  const std::vector<TValue>& storedValues() const { return m_Values; }

 protected:
  static std::type_index GetKeyType() { return typeid(TKey); }
  static std::type_index GetValueType() { return typeid(TValue); }

 private:
  std::vector<TKey> m_Keys;
  std::vector<TValue> m_Values;
  Map m_SerializedDictionary;
  TKey m_KeyTemp{};  // stored with the container; nothing at run time uses it
  TValue m_ValueTemp{};
};

}  // namespace Kestrune::SerializedDataStructure
