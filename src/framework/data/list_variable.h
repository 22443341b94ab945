#pragma once
// ListVariable<T>: a list asset. The first read of value() makes the run-time list, a copy of the
// authored one; every operation works on it and announces what it added, removed or cleared.

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "framework/data/collection_variable.h"

namespace list_detail {
[[noreturn]] void ThrowIndexOutOfRange(int index, size_t count);
}

template <typename T>
class ListVariable : public CollectionVariable<std::vector<T>, T> {
 public:
  using List = std::vector<T>;
  using Predicate = std::function<bool(const T&)>;

  /// The run-time list, made on first read from the authored one (or empty); later reads return it.
  std::shared_ptr<List> value() const override {
    if (!this->m_RuntimeValue) {
      this->m_RuntimeValue = std::make_shared<List>(this->m_InitialValue ? *this->m_InitialValue : List{});
    }
    return this->m_RuntimeValue;
  }
  /// Replaces the list; notifies when it is another object. An empty pointer makes the next read copy
  /// the authored list again.
  void setValue(std::shared_ptr<List> list) override {
    CollectionVariable<List, T>::setValue(std::move(list));
  }
  int count() const override { return static_cast<int>(items().size()); }

  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }

  virtual void Add(T item) {
    items().push_back(item);
    this->onItemAdded.Raise(std::move(item));
  }
  /// Adds each item through Add; the items are taken first, so a list may add itself.
  virtual void AddRange(List range) {
    for (T& item : range) Add(std::move(item));
  }
  /// Removes the first equal item.
  virtual bool Remove(T item) {
    List& list = items();
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    this->onItemRemoved.Raise(std::move(item));
    return true;
  }
  /// An index outside the list does nothing.
  virtual void RemoveAt(int index) {
    List& list = items();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    T removed = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    this->onItemRemoved.Raise(std::move(removed));
  }
  virtual void Clear() {
    items().clear();
    this->onItemCleared.Raise();
  }
  virtual bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  /// -1 when absent.
  virtual int IndexOf(const T& item) const {
    const List& list = items();
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
  }
  /// The first accepted item, or T's empty value.
  virtual T FirstOrDefault(const Predicate& predicate) const { return Find(predicate); }
  virtual T Find(const Predicate& predicate) const {
    const List& list = items();
    auto it = std::find_if(list.begin(), list.end(), predicate);
    return it == list.end() ? T{} : *it;
  }
  virtual T FindLast(const Predicate& predicate) const {
    const List& list = items();
    auto it = std::find_if(list.rbegin(), list.rend(), predicate);
    return it == list.rend() ? T{} : *it;
  }
  /// The accepted items, filtered lazily over the live list while it is iterated.
  template <typename P>
  auto Where(P predicate) const {
    return std::views::filter(items(), std::move(predicate));
  }
  /// A new list of the current items, for the caller to keep.
  virtual List GetItemsAlloc() const { return items(); }

  /// The item at the index; an index outside the list throws std::out_of_range.
  T operator[](int index) const { return GetItem(index); }
  virtual T GetItem(int index) const { return items()[Checked(index)]; }
  /// Replaces the item at the index, without notifying.
  virtual void SetItem(int index, T item) { items()[Checked(index)] = std::move(item); }

 protected:
  ListVariable() = default;

  /// A fresh copy of the authored list replaces the run-time one, without notifying.
  void OnBeforeStore() override {
    if (this->m_InitialValue) this->m_RuntimeValue = std::make_shared<List>(*this->m_InitialValue);
  }
  /// The first read makes the copy.
  void OnAfterLoad() override {}

 private:
  List& items() const { return *value(); }
  size_t Checked(int index) const {
    size_t size = items().size();
    if (index < 0 || static_cast<size_t>(index) >= size) list_detail::ThrowIndexOutOfRange(index, size);
    return static_cast<size_t>(index);
  }
};
