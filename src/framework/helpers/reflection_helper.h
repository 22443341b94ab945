#pragma once
// By-name access to an object's members. Fields are the stored fields that its Serialize declares (its
// bases' included); a property is read through the stored field of that name or of its "m_" form;
// methods are those registered for content, looked up on the type and then its bases. Errors name
// the parameter, as the game's callers expect.

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/type_registry.h"

namespace Kestrune::Helpers::ReflectionHelper {

/// Instance, static, public and non-public members: the lookup mask, kept as the game's number.
inline constexpr int BINDING_FLAGS = 60;

/// A missing argument; `paramName()` names it.
class ArgumentNullError : public std::invalid_argument {
 public:
  explicit ArgumentNullError(std::string paramName);
  const std::string& paramName() const { return m_ParamName; }

 private:
  std::string m_ParamName;
};

/// A member name that the type does not have.
class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  ArgumentOutOfRangeError(std::string paramName, const std::string& message);
  const std::string& paramName() const { return m_ParamName; }

 private:
  std::string m_ParamName;
};

/// A member whose value is not of the type asked for.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
/// The stored fields; references travel as handles, so that they can be read back.
engine::Node Fields(engine::Object* obj);
engine::ReferenceResolver& Handles();
/// The stored name of the field, or of the property's field; throws ArgumentOutOfRangeError.
std::string FieldName(const engine::Node& fields, const engine::Object& obj, std::string_view name,
                      bool property);
void Store(engine::Object& obj, engine::Node fields);
[[noreturn]] void ThrowCast(const engine::Object& obj, std::string_view name, const std::exception& reason);

template <typename T>
T Read(const engine::Object& obj, std::string_view name, const engine::Node& value) {
  T result{};
  if (value.IsNull()) return result;
  try {
    engine::Node empty = engine::Node::Mapping();
    engine::Archive archive = engine::Archive::Reader(empty, &Handles(), false);
    archive.Read(value, result);
  } catch (const engine::ContentError& error) {
    ThrowCast(obj, name, error);
  }
  return result;
}
}  // namespace detail

template <typename T>
T GetFieldValue(engine::Object* obj, std::string_view fieldName) {
  engine::Node fields = detail::Fields(obj);
  const std::string name = detail::FieldName(fields, *obj, fieldName, false);
  return detail::Read<T>(*obj, fieldName, *fields.Find(name));
}

template <typename T>
T GetPropertyValue(engine::Object* obj, std::string_view propertyName) {
  engine::Node fields = detail::Fields(obj);
  const std::string name = detail::FieldName(fields, *obj, propertyName, true);
  return detail::Read<T>(*obj, propertyName, *fields.Find(name));
}

template <typename T>
void SetFieldValue(engine::Object* obj, std::string_view fieldName, const T& value) {
  engine::Node fields = detail::Fields(obj);
  const std::string name = detail::FieldName(fields, *obj, fieldName, false);
  engine::Archive writer = engine::Archive::Writer(&detail::Handles());
  fields.Set(name, writer.Write(value));
  detail::Store(*obj, std::move(fields));
}

/// Calls a registered method with no argument or one; its result, if it has one, is dropped.
void InvokeMethod(engine::Object* obj, std::string_view methodName, const std::vector<std::any>& param = {});
/// Registered methods answer nothing, so this answers T's default after the call.
template <typename T>
T InvokeMethod(engine::Object* obj, std::string_view methodName, const std::vector<std::any>& param = {}) {
  InvokeMethod(obj, methodName, param);
  return T{};
}

/// Every registered type whose namespace is exactly `nameSpace` (and that passes `predicate`), in
/// module order and, within a module, in registration order.
std::vector<const engine::TypeInfo*> GetAllTypesInNamespace(
    std::string_view nameSpace, const std::function<bool(const engine::TypeInfo&)>& predicate = {});

/// "Namespace.Name" of a registered type, without its module.
std::string FullName(const engine::TypeInfo& type);

}  // namespace Kestrune::Helpers::ReflectionHelper
