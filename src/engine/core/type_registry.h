#pragma once
// The type and enum registry: what content may name. Each layer lists its types, enums and the methods
// that content may call in a Register… function; nothing registers itself from a static initialiser.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Node;
class Archive;

enum class TypeKind { Component, Asset, Value, Other };

/// A method that content may call by name, with at most one argument.
struct MethodInfo {
  std::string name;
  std::optional<std::type_index> argumentType;  // none for a method without arguments
  /// Reads the authored argument of a persistent call (null node for none).
  std::function<std::any(const Node&, Archive&)> readArgument;
  std::function<void(Object&, const std::any&)> call;
};

struct TypeInfo {
  std::string name;           // as content writes it: "IntVariable"
  std::string qualifiedName;  // "Namespace.Name, module", as the registry writes a type
  std::type_index type = typeid(void);
  TypeKind kind = TypeKind::Other;
  int executionOrder = 0;
  /// Makes a new default object (components and assets) or value (plain serializable types).
  std::function<std::unique_ptr<Object>()> createObject;
  std::function<std::shared_ptr<void>()> createValue;
  /// Whether an object is of this type or derives from it.
  std::function<bool(const Object&)> isInstance;
  std::unordered_map<std::string, MethodInfo> methods;
  std::vector<const TypeInfo*> bases;

  const MethodInfo* FindMethod(std::string_view name) const;
};

struct EnumInfo {
  std::string name;
  std::string qualifiedName;
  std::type_index type = typeid(void);
  bool flags = false;
  std::vector<std::pair<std::string, int64_t>> members;

  /// A member name, a comma-separated list of flag names, or a decimal number; nothing when it is none.
  std::optional<int64_t> Parse(std::string_view text) const;
  /// The member's name; for flags the names joined by ", "; the number when no name fits.
  std::string Format(int64_t value) const;
  std::optional<std::string_view> NameOf(int64_t value) const;
};

/// A value of any registered enum, carried with its type: two values are equal only when type and
/// number both are.
class EnumValue {
 public:
  EnumValue() = default;
  EnumValue(std::type_index type, int64_t value) : m_Type(type), m_Value(value) {}
  template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
  EnumValue(E value) : m_Type(typeid(E)), m_Value(static_cast<int64_t>(value)) {}

  std::type_index type() const { return m_Type; }
  int64_t value() const { return m_Value; }
  /// The member's name, or the number where the enum is not registered or has no such member.
  std::string Name() const;
  /// The enum's qualified name as the registry writes it.
  std::string TypeName() const;
  template <typename E>
  bool Is() const {
    return m_Type == std::type_index(typeid(E));
  }
  template <typename E>
  E As() const {
    return static_cast<E>(m_Value);
  }
  friend bool operator==(const EnumValue& a, const EnumValue& b) {
    return a.m_Type == b.m_Type && a.m_Value == b.m_Value;
  }

 private:
  std::type_index m_Type = typeid(void);
  int64_t m_Value = 0;
};

class TypeRegistry {
 public:
  /// Registration names the module (the layer) that declares the types.
  static void SetModule(std::string module);

  template <typename T>
  static TypeInfo& Component(std::string_view qualified);
  template <typename T>
  static TypeInfo& Asset(std::string_view qualified);
  template <typename T>
  static TypeInfo& Value(std::string_view qualified);
  /// An enum declared with ENGINE_ENUM; its members come from the declaration.
  template <typename E>
  static EnumInfo& Enum(std::string_view qualified, bool flags = false);

  template <typename T>
  static const TypeInfo* Find() {
    return Find(std::type_index(typeid(T)));
  }
  static const TypeInfo* Find(std::type_index type);
  /// By the content name, the qualified name, or the qualified name without its module.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo& TypeOf(const Object& object);

  template <typename E>
  static const EnumInfo* FindEnum() {
    return FindEnum(std::type_index(typeid(E)));
  }
  static const EnumInfo* FindEnum(std::type_index type);
  static const EnumInfo* FindEnum(std::string_view name);

  /// Adds a method that content may call. `method` is a member function of T with at most one argument.
  template <typename T, typename R, typename... A>
  static void Method(TypeInfo& type, std::string name, R (T::*method)(A...));

  static std::vector<const TypeInfo*> AllTypes();

  // The machinery of the templates above.
  static TypeInfo& Add(TypeInfo info);
  static EnumInfo& AddEnum(EnumInfo info);
  static std::string Qualify(std::string_view qualified);
  static std::string ShortName(std::string_view qualified);
  static std::vector<std::pair<std::string, int64_t>> ParseEnumDeclaration(std::string_view declaration);
};

}  // namespace engine

template <>
struct std::hash<engine::EnumValue> {
  size_t operator()(const engine::EnumValue& id) const {
    return id.type().hash_code() * 31u + std::hash<int64_t>()(id.value());
  }
};

/// Declares an enum class whose members the registry can name: ENGINE_ENUM(SceneName, int, A = 0, B, C).
/// Member values are plain integers or follow the previous one.
#define ENGINE_ENUM(Name, Underlying, ...)      \
  enum class Name : Underlying { __VA_ARGS__ }; \
  inline constexpr const char* EngineEnumDeclaration(Name) { return #__VA_ARGS__; }

#include "engine/core/type_registry_impl.h"
