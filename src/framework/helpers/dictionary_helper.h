#pragma once
// DictionaryHelper: a lookup that answers the value type's default for a missing key, and a store that
// replaces a present key's value or adds the pair. Works on standard maps and serialized dictionaries.

#include <utility>

namespace DictionaryHelper {

template <typename Dictionary, typename Key>
auto Get(const Dictionary& dictionary, const Key& key) {
  if constexpr (requires { dictionary.find(key) != dictionary.end(); }) {
    auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : typename Dictionary::mapped_type{};
  } else {
    typename Dictionary::Map::mapped_type value{};
    dictionary.TryGetValue(key, value);
    return value;
  }
}

template <typename Dictionary, typename Key, typename Value>
void Set(Dictionary& dictionary, Key&& key, Value&& value) {
  if constexpr (requires {
                  dictionary.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
                }) {
    dictionary.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
  } else if (dictionary.ContainsKey(key)) {
    dictionary.Set(std::forward<Key>(key), std::forward<Value>(value));
  } else {
    dictionary.Add(std::forward<Key>(key), std::forward<Value>(value));
  }
}

}  // namespace DictionaryHelper
