/*
 * Builds the records that describe C++ types, enums and member functions, filling each with small
 * lambdas that remember T. Component and Value hand a finished record to Add, Asset builds on
 * Component, and Enum goes through AddEnum. Method then extends a TypeInfo, such as the one those
 * calls return.
 */
#pragma once
// Template bodies of the registry; included by type_registry.h only.

#include <tuple>
#include <type_traits>

#include "engine/core/archive.h"

namespace engine {

template <typename T>
TypeInfo& TypeRegistry::Component(std::string_view qualified) {
  TypeInfo info;
  info.name = ShortName(qualified);
  info.qualifiedName = Qualify(qualified);
  info.type = typeid(T);
  info.kind = TypeKind::Component;
  // Abstract types and types without a default constructor are still registered, but createObject
  // is not assigned for them.
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.createObject = [] { return std::unique_ptr<Object>(new T()); };
  }
  info.isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
  return Add(std::move(info));
}

template <typename T>
TypeInfo& TypeRegistry::Asset(std::string_view qualified) {
  TypeInfo& info = Component<T>(qualified);
  // Add has already run inside Component, so the kind is changed through the reference it
  // returned.
  info.kind = TypeKind::Asset;
  return info;
}

template <typename T>
TypeInfo& TypeRegistry::Value(std::string_view qualified) {
  TypeInfo info;
  info.name = ShortName(qualified);
  info.qualifiedName = Qualify(qualified);
  info.type = typeid(T);
  info.kind = TypeKind::Value;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    // Values that take part in a polymorphic list derive from Object, so that a cast can check them.
    if constexpr (std::is_base_of_v<Object, T>) {
      info.createObject = [] { return std::unique_ptr<Object>(new T()); };
    } else {
      info.createValue = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
  }
  if constexpr (std::is_base_of_v<Object, T>) {
    info.isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
  }
  return Add(std::move(info));
}

template <typename E>
EnumInfo& TypeRegistry::Enum(std::string_view qualified, bool flags) {
  EnumInfo info;
  info.name = ShortName(qualified);
  info.qualifiedName = Qualify(qualified);
  info.type = typeid(E);
  info.flags = flags;
  info.members = ParseEnumDeclaration(EngineEnumDeclaration(E{}));
  return AddEnum(std::move(info));
}

template <typename T, typename R, typename... A>
void TypeRegistry::Method(TypeInfo& type, std::string name, R (T::*method)(A...)) {
  static_assert(sizeof...(A) <= 1, "content may call methods with at most one argument");
  MethodInfo info;
  info.name = name;
  if constexpr (sizeof...(A) == 0) {
    info.readArgument = [](const Node&, Archive&) { return std::any(); };
    info.call = [method](Object& target, const std::any&) { (dynamic_cast<T&>(target).*method)(); };
  } else {
    using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
    info.argumentType = std::type_index(typeid(Arg));
    info.readArgument = [](const Node& node, Archive& archive) {
      // Arg must be default constructible and copyable: it is read in place, then copied into the
      // any.
      Arg value{};
      archive.Read(node, value);
      return std::any(value);
    };
    // The any must hold exactly Arg or any_cast throws: a const std::string& parameter is stored
    // and asked for as std::string. A target that is no T makes the dynamic_cast throw.
    info.call = [method](Object& target, const std::any& argument) {
      (dynamic_cast<T&>(target).*method)(std::any_cast<const Arg&>(argument));
    };
  }
  // A second method of the same name replaces the first.
  type.methods[name] = std::move(info);
}

}  // namespace engine
