#pragma once
// VariableReference<T> and Variable<T>: data assets that hold one value and tell their listeners when it
// changes, so that components share state by sharing the asset. A VariableReference starts empty on
// every run; a Variable adds an authored initial value that becomes the run-time value when the asset
// is loaded and on ResetValue. The run-time value is never stored with the asset.
//
// Subclasses that keep the value elsewhere (in preferences, in a range) override value(), setValue()
// and IsEquals(); every read, the conversion to T included, goes through the virtual value().

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "framework/data/value_data_changed.h"
#include "framework/data/value_equality.h"

template <typename T>
class VariableReference : public engine::DataAsset {
 public:
  using ValueType = T;
  using Changed = Kestrune::Events::ValueDataChanged<T>;

  /// Raised after a write that changed the value, once per subscription, in subscription order. A
  /// listener's error reaches the writer, after the value was stored, and the later listeners are skipped.
  engine::Event<Changed> onValueChanged;

  virtual T value() const { return m_RuntimeValue; }
  /// Stores first, so that every listener already reads the new value; then notifies unless IsEquals
  /// says that nothing changed.
  virtual void setValue(T newValue) {
    T oldValue = std::move(m_RuntimeValue);
    m_RuntimeValue = newValue;
    if (IsEquals(oldValue, newValue)) return;
    NotifyValueChanged(Changed(std::move(oldValue), std::move(newValue)));
  }
  /// Hands the payload to every listener; public, so that a caller can raise a notification itself.
  virtual void NotifyValueChanged(Changed valueDataChanged) {
    if (onValueChanged.HasListeners()) onValueChanged.Raise(std::move(valueDataChanged));
  }

  operator T() const { return value(); }

 protected:
  virtual bool IsEquals(const T& valueA, const T& valueB) const {
    return ValueEquality<T>::Equals(valueA, valueB);
  }

  /// Made on first read by the subclasses that build their value lazily, hence mutable.
  mutable T m_RuntimeValue{};
};

/// How an initial value is stored. A shared collection (a list, a dictionary) is stored as its content
/// and read into a new shared object, so that content writes a plain list.
template <typename T, typename Enable = void>
struct InitialValueStorage {
  static void Field(engine::Archive& archive, std::string_view name, T& value) { archive.Field(name, value); }
};

template <typename C>
struct InitialValueStorage<std::shared_ptr<C>, std::enable_if_t<!std::is_polymorphic_v<C>>> {
  static void Field(engine::Archive& archive, std::string_view name, std::shared_ptr<C>& value) {
    C content = value ? *value : C{};
    archive.Field(name, content);
    if (archive.IsReading()) value = std::make_shared<C>(std::move(content));
  }
};

template <typename T>
class Variable : public VariableReference<T> {
 public:
  const T& initialValue() const { return m_InitialValue; }

  /// Back to the initial value, without comparing and without notifying.
  virtual void ResetValue() { this->m_RuntimeValue = m_InitialValue; }

  void Serialize(engine::Archive& archive) override {
    VariableReference<T>::Serialize(archive);
    InitialValueStorage<T>::Field(archive, "m_InitialValue", m_InitialValue);
  }

 protected:
  void OnBeforeStore() override {}
  /// A shared initial value is shared with the run-time value, not copied.
  void OnAfterLoad() override { this->m_RuntimeValue = m_InitialValue; }

  T m_InitialValue{};
};
