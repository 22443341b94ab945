/*
 * Reads, writes and calls an object's members by name. Field access works on a snapshot: Fields
 * writes the object into a node, FieldName finds the stored key in it, and Store reads the changed
 * node back into the object. References inside the snapshot pass through one shared resolver,
 * which turns handles into text and back. Method calls and the namespace listing use the type
 * registry instead. Null objects and unknown member names raise separate exception classes.
 */
#include "framework/helpers/reflection_helper.h"

#include <fmt/format.h>
#include <cctype>
#include <charconv>

namespace Kestrune::Helpers::ReflectionHelper {

namespace {

/// References as "@slot:generation": what the object holds is what it gets back.
class HandleResolver : public engine::ReferenceResolver {
 public:
  engine::ObjectHandle Resolve(const engine::Node& stored, const engine::RefTarget& expected) override {
    const std::string& text = stored.AsString();
    engine::ObjectHandle handle;
    const char* end = text.data() + text.size();
    const size_t colon = text.find(':');
    // "@12:3" gives slot 12 and generation 3. The colon test has to come first, since the parsing
    // below forms pointers from its position and is skipped once parsed is false.
    bool parsed = text.size() > 1 && text[0] == '@' && colon != std::string::npos;
    parsed = parsed && std::from_chars(text.data() + 1, text.data() + colon, handle.slot).ec == std::errc() &&
             std::from_chars(text.data() + colon + 1, end, handle.generation).ec == std::errc();
    if (!parsed) stored.Fail("not a reference: " + text);
    engine::Object* object = engine::Object::Find(handle);
    // A handle that finds no object is not an error and comes back as an empty reference; only a
    // found object of the wrong type fails.
    if (object && !expected.isInstance(*object))
      stored.Fail(std::string("the object is no ") + expected.name);
    return object ? handle : engine::ObjectHandle{};
  }
  engine::Node Store(engine::ObjectHandle handle) override {
    return engine::Node::Scalar(fmt::format("@{}:{}", handle.slot, handle.generation), true);
  }
};

const engine::TypeInfo& TypeOf(const engine::Object& obj) { return engine::TypeRegistry::TypeOf(obj); }

std::string TypeName(const engine::Object& obj) { return FullName(TypeOf(obj)); }

engine::Object& Checked(engine::Object* obj) {
  if (!obj) throw ArgumentNullError("obj");
  return *obj;
}

// Searches depth first: the type's own methods, then each base with its ancestors in listed order,
// so a derived method hides a base's method of the same name.
const engine::MethodInfo* FindMethod(const engine::TypeInfo& type, std::string_view name) {
  if (const engine::MethodInfo* method = type.FindMethod(name)) return method;
  for (const engine::TypeInfo* base : type.bases) {
    if (const engine::MethodInfo* method = FindMethod(*base, name)) return method;
  }
  return nullptr;
}

std::string NamespaceOf(const engine::TypeInfo& type) {
  const std::string full = FullName(type);
  // Template arguments are cut off before the last dot is sought, since they may contain dots
  // themselves: "A.B<C.D>" is reduced to "A.B" and gives "A". A name without a dot has the empty
  // namespace.
  const std::string_view head = std::string_view(full).substr(0, full.find('<'));
  const size_t dot = head.rfind('.');
  return dot == std::string_view::npos ? std::string() : full.substr(0, dot);
}

}  // namespace

// The base class is initialised first, so the message is built from paramName before the member
// takes it by move.
ArgumentNullError::ArgumentNullError(std::string paramName)
    : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
      m_ParamName(std::move(paramName)) {}

ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string paramName, const std::string& message)
    : std::out_of_range(message), m_ParamName(std::move(paramName)) {}

std::string FullName(const engine::TypeInfo& type) {
  const std::string& qualified = type.qualifiedName;
  // "A.B, Core" gives "A.B"; with no separator, find returns npos and substr keeps the whole name.
  return qualified.substr(0, qualified.find(", "));
}

namespace detail {

engine::ReferenceResolver& Handles() {
  // One static resolver serves every call, so its address stays valid for the archives that are
  // given it.
  static HandleResolver resolver;
  return resolver;
}

engine::Node Fields(engine::Object* obj) { return engine::WriteFields(Checked(obj), &Handles()); }

// An exact match wins. Only a property goes on to the prefixed forms: "speed" tries speed, then
// m_Speed, then m_speed.
std::string FieldName(const engine::Node& fields, const engine::Object& obj, std::string_view name,
                      bool property) {
  if (fields.Find(name)) return std::string(name);
  if (property && !name.empty()) {
    // A property `value` is backed by `m_Value` (or `m_value`).
    std::string capitalised(name);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    capitalised[0] = char(std::toupper(static_cast<unsigned char>(capitalised[0])));
    for (std::string candidate : {"m_" + capitalised, "m_" + std::string(name)}) {
      if (fields.Find(candidate)) return candidate;
    }
  }
  if (property) {
    throw ArgumentOutOfRangeError("propertyName",
                                  fmt::format("Property {} was not found in Type {}", name, TypeName(obj)));
  }
  throw ArgumentOutOfRangeError("fieldName",
                                fmt::format("Field {} was not found in Type {}", name, TypeName(obj)));
}

// The whole snapshot goes back, not just the changed field, so a change made to the object after
// Fields ran can be overwritten.
void Store(engine::Object& obj, engine::Node fields) { engine::ReadFields(obj, fields, &Handles(), false); }

void ThrowCast(const engine::Object& obj, std::string_view name, const std::exception& reason) {
  throw InvalidCastError(
      fmt::format("{} of {} is not of the type asked for: {}", name, TypeName(obj), reason.what()));
}

}  // namespace detail

void InvokeMethod(engine::Object* obj, std::string_view methodName, const std::vector<std::any>& param) {
  engine::Object& target = Checked(obj);
  const engine::MethodInfo* method = FindMethod(TypeOf(target), methodName);
  if (!method) {
    throw ArgumentOutOfRangeError(
        "methodName", fmt::format("Method {} was not found in Type {}", methodName, TypeName(target)));
  }
  // A method takes one argument or none, so argumentType alone settles the count. The check below
  // also guarantees that param[0] exists when it is read.
  const size_t expected = method->argumentType ? 1 : 0;
  if (param.size() != expected) {
    throw std::invalid_argument(
        fmt::format("Method {} takes {} arguments, not {}", methodName, expected, param.size()));
  }
  try {
    // The argument is unpacked from std::any inside the call, so a type mismatch shows up only
    // here, as bad_any_cast, and is turned into this helper's own error.
    method->call(target, expected ? param[0] : std::any());
  } catch (const std::bad_any_cast&) {
    throw InvalidCastError(fmt::format("the argument of {} is not of the method's type", methodName));
  }
}

std::vector<const engine::TypeInfo*> GetAllTypesInNamespace(
    std::string_view nameSpace, const std::function<bool(const engine::TypeInfo&)>& predicate) {
  std::vector<const engine::TypeInfo*> found;
  for (const engine::TypeInfo* type : engine::TypeRegistry::AllTypes()) {
    // The namespace is compared first, so the predicate is run only on types that belong to it.
    if (NamespaceOf(*type) != nameSpace) continue;
    if (predicate && !predicate(*type)) continue;
    found.push_back(type);
  }
  return found;
}

}  // namespace Kestrune::Helpers::ReflectionHelper
