#pragma once
// Typed preference values: small objects that read and write one preference entry through Value(), with
// the key and the default given as constants or as functions asked again on every access. They cache
// nothing and notify nobody; every read goes to the store.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace TarnwickGames {

class PlayerPrefPersistent {
 public:
  PlayerPrefPersistent() = delete;

  template <typename T>
  class PersitstentValue {
   public:
    /// Each argument is either a constant, captured now, or a function without arguments, called on
    /// every access: (key, default), (key, getDefaultValue), (getKey, default), (getKey, getDefaultValue).
    template <typename Key, typename Default>
    PersitstentValue(Key&& key, Default&& defaultValue)
        : getKey(Source<std::string>(std::forward<Key>(key))),
          getDefaultValue(Source<T>(std::forward<Default>(defaultValue))) {}
    virtual ~PersitstentValue() = default;

    T Value() const { return GetValue(); }
    /// Writes the value under the current key; the default is not asked for.
    virtual void SetValue(T value) = 0;

   protected:
    virtual T GetValue() const = 0;

    std::function<std::string()> getKey;
    std::function<T()> getDefaultValue;

   private:
    template <typename R, typename A>
    static std::function<R()> Source(A&& argument) {
      if constexpr (std::is_invocable_r_v<R, A&>) {
        return std::function<R()>(std::forward<A>(argument));
      } else {
        return [constant = R(std::forward<A>(argument))] { return constant; };
      }
    }
  };

  /// An integer entry.
  class Int : public PersitstentValue<int32_t> {
   public:
    using PersitstentValue::PersitstentValue;
    void SetValue(int32_t value) override;

   protected:
    int32_t GetValue() const override;
  };

  /// A float entry.
  class Float : public PersitstentValue<float> {
   public:
    using PersitstentValue::PersitstentValue;
    void SetValue(float value) override;

   protected:
    float GetValue() const override;
  };

  /// A text entry.
  class String : public PersitstentValue<std::string> {
   public:
    using PersitstentValue::PersitstentValue;
    void SetValue(std::string value) override;

   protected:
    std::string GetValue() const override;
  };

  /// An integer entry of 1 or 0; any stored integer other than 0 reads as true.
  class Boolean : public PersitstentValue<bool> {
   public:
    using PersitstentValue::PersitstentValue;
    void SetValue(bool value) override;

   protected:
    bool GetValue() const override;
  };
};

}  // namespace TarnwickGames
