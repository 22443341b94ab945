#pragma once
// Preference-backed variables: variables whose value lives in the preference store under an authored
// key, so that it survives restarts. A read asks the store (the initial value stands in for an absent
// entry); a write stores first and then notifies when the value read before the write differs. The
// stored formats are read back by later builds: booleans as the integers 1 and 0, date-times as the
// decimal text of their tick count.

#include <cstdint>
#include <string>

#include "engine/core/archive.h"
#include "engine/platform/date_time.h"
#include "framework/data/variables.h"

/// Date-times in content are "2026-01-31T10:00:00" texts.
template <>
struct engine::Serializer<engine::DateTime> {
  static void Read(const Node& n, DateTime& v, Archive&);
  static Node Write(const DateTime& v, Archive&);
};

/// What the five variables share: the key, the order of a write, has-key and clear.
template <typename Base>
class PPrefVariable : public Base {
 public:
  using ValueType = typename Base::ValueType;

  /// Reads the old value from the store, stores the new one, then runs the plain write, which notifies
  /// when the two differ.
  void setValue(ValueType newValue) override {
    this->m_RuntimeValue = OldValue();
    Store(newValue);
    Base::setValue(std::move(newValue));
  }

  virtual bool hasKey() const;
  virtual const std::string& key() const { return m_Key; }
  /// Back to the initial value and the entry deleted, without notifying.
  virtual void Clear();

  void Serialize(engine::Archive& archive) override {
    Base::Serialize(archive);
    archive.Field("m_Key", m_Key);
  }

 protected:
  // The store is the truth: the run-time value is never reset from the initial value.
  void OnBeforeStore() override {}
  void OnAfterLoad() override {}

  virtual void Store(const ValueType& value) = 0;
  /// The value that a write replaces, as its notification reports it.
  virtual ValueType OldValue() const { return this->value(); }

  std::string m_Key;
};

/// Only a stored 1 reads as true.
class PPrefBoolVariable : public PPrefVariable<BoolVariable> {
 public:
  bool value() const override;

 protected:
  void Store(const bool& value) override;
};

class PPrefIntVariable : public PPrefVariable<IntVariable> {
 public:
  int32_t value() const override;

 protected:
  void Store(const int32_t& value) override;
};

class PPrefFloatVariable : public PPrefVariable<FloatVariable> {
 public:
  float value() const override;

 protected:
  void Store(const float& value) override;
};

class PPrefStringVariable : public PPrefVariable<StringVariable> {
 public:
  std::string value() const override;

 protected:
  void Store(const std::string& value) override;
};

/// A date-time kept as its tick count, on its own clock and without its kind: a value read back is of
/// unspecified kind. An entry that is not a tick count of a date cannot be read (the read throws) but can
/// be overwritten.
class PPrefDatetimeVariable : public PPrefVariable<Variable<engine::DateTime>> {
 public:
  engine::DateTime value() const override;

  void Serialize(engine::Archive& archive) override;

 protected:
  /// The default, afresh on every read: the authored seconds after 1970-01-01 00:00:00 universal time,
  /// or the current local time when they are empty or not a number in the current culture.
  virtual int64_t initialValueInTicks() const;

  void Store(const engine::DateTime& value) override;
  engine::DateTime OldValue() const override;

  std::string m_InitialValueInSeconds;
};

extern template class VariableReference<engine::DateTime>;
extern template class Variable<engine::DateTime>;
extern template class PPrefVariable<BoolVariable>;
extern template class PPrefVariable<IntVariable>;
extern template class PPrefVariable<FloatVariable>;
extern template class PPrefVariable<StringVariable>;
extern template class PPrefVariable<Variable<engine::DateTime>>;
