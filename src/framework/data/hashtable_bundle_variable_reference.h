#pragma once
// A bundle shared through an asset: one component puts values in, another takes them out.

#include <memory>
#include <string>

#include "framework/data/variable.h"
#include "framework/events/bundle.h"

class HashtableBundleVariableReference
    : public VariableReference<std::shared_ptr<Kestrune::Events::IBundle>> {
 public:
  using Bundle = std::shared_ptr<Kestrune::Events::IBundle>;

  /// The run-time bundle; the first read makes an empty one, without notifying.
  Bundle value() const override;
  /// Notifies when the new bundle is another object than the old one.
  void setValue(Bundle bundle) override;

  bool Contains(const std::string& key) const { return value()->Contains(key); }
  void RemoveData(const std::string& key) { value()->Remove(key); }
  template <typename T>
  void AddData(const std::string& key, T&& data) {
    value()->Add(key, std::forward<T>(data));
  }
  template <typename T>
  T GetData(const std::string& key) const {
    return value()->Get<T>(key);
  }
  template <typename T>
  bool TryGetData(const std::string& key, T& data) const {
    return value()->TryGet(key, data);
  }
  /// Empties the bundle and drops it, without notifying; the next read makes a fresh one.
  void ClearAll();
};

extern template class VariableReference<std::shared_ptr<Kestrune::Events::IBundle>>;
