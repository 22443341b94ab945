#pragma once
// DictionaryVariable<TKey,TValue>: a dictionary asset. The first read of value() makes the run-time
// dictionary, a copy of the authored one; every operation works on it and announces what it added,
// removed or cleared.

#include <memory>
#include <unordered_map>
#include <utility>

#include "framework/data/collection_variable.h"
#include "framework/data/serialized_dictionary.h"

template <typename TKey, typename TValue>
class DictionaryVariable
    : public CollectionVariable<Kestrune::SerializedDataStructure::SerializedDictionary<TKey, TValue>,
                                std::pair<TKey, TValue>> {
 public:
  using Dictionary = Kestrune::SerializedDataStructure::SerializedDictionary<TKey, TValue>;
  using Pair = std::pair<TKey, TValue>;
  using Map = typename Dictionary::Map;

  /// The run-time dictionary, made on first read from the authored one (or empty).
  std::shared_ptr<Dictionary> value() const override {
    if (!this->m_RuntimeValue) {
      this->m_RuntimeValue = this->m_InitialValue
                                 ? std::make_shared<Dictionary>(this->m_InitialValue->dictionary())
                                 : std::make_shared<Dictionary>();
    }
    return this->m_RuntimeValue;
  }
  void setValue(std::shared_ptr<Dictionary> dictionary) override {
    CollectionVariable<Dictionary, Pair>::setValue(std::move(dictionary));
  }
  int count() const override { return entries().Count(); }

  auto begin() const { return entries().begin(); }
  auto end() const { return entries().end(); }

  virtual void Add(TKey key, TValue value) { Add(Pair(std::move(key), std::move(value))); }
  /// A present key throws std::invalid_argument; nothing is added or announced.
  virtual void Add(Pair pair) {
    entries().Add(pair);
    this->onItemAdded.Raise(std::move(pair));
  }
  virtual void Clear() {
    entries().Clear();
    this->onItemCleared.Raise();
  }
  virtual bool Contains(const Pair& pair) const { return entries().Contains(pair); }
  virtual bool ContainsKey(const TKey& key) const { return entries().ContainsKey(key); }
  /// Removes the key, announcing it with the value that it held.
  virtual bool Remove(TKey key) {
    TValue current{};
    entries().TryGetValue(key, current);
    return Remove(Pair(std::move(key), std::move(current)));
  }
  /// Removes the pair's key whatever value it holds, and announces the caller's pair.
  virtual bool Remove(Pair pair) {
    if (!entries().Remove(pair.first)) return false;
    this->onItemRemoved.Raise(std::move(pair));
    return true;
  }
  virtual bool TryGetValue(const TKey& key, TValue& value) const { return entries().TryGetValue(key, value); }
  virtual TValue Get(const TKey& key) const { return GetItem(key); }
  virtual void Set(TKey key, TValue value) { SetItem(std::move(key), std::move(value)); }

  /// The key's value, or TValue's empty value when the key is absent.
  TValue operator[](const TKey& key) const { return GetItem(key); }
  virtual TValue GetItem(const TKey& key) const {
    TValue value{};
    entries().TryGetValue(key, value);
    return value;
  }
  /// Replaces a present key's value silently; a new key goes through Add and is announced.
  virtual void SetItem(TKey key, TValue value) {
    if (entries().ContainsKey(key)) {
      entries().Set(key, std::move(value));
    } else {
      Add(std::move(key), std::move(value));
    }
  }

  /// The run-time dictionary's own map, shared: writes through it change the asset's dictionary.
  operator Map&() const { return entries().dictionary(); }

 protected:
  /// A fresh copy of the authored dictionary replaces the run-time one, without notifying.
  void OnBeforeStore() override {
    if (this->m_InitialValue)
      this->m_RuntimeValue = std::make_shared<Dictionary>(this->m_InitialValue->dictionary());
  }
  void OnAfterLoad() override {}

 private:
  Dictionary& entries() const { return *value(); }
};
