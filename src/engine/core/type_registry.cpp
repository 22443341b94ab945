/*
 * Keeps the tables of registered types and enums and answers lookups by C++ type or by name. Add
 * and AddEnum store an entry once and index it under its short name, its full name and its full
 * name with the module; the Find functions read those indexes. Enum text is handled both ways: a
 * declaration's text is split into members, and values are parsed from and formatted to member
 * names. The module set last is what Qualify appends, so it has to be set before a layer's names
 * are qualified.
 */
#include "engine/core/type_registry.h"

#include <charconv>
#include <deque>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// The maps point into the deques, which keep elements in place as they grow at the end. Entries
// are not removed, so pointers and references handed out stay good for as long as the tables
// exist.
struct Tables {
  std::deque<TypeInfo> types;  // stable addresses
  std::deque<EnumInfo> enums;
  std::unordered_map<std::type_index, TypeInfo*> typesByIndex;
  std::unordered_map<std::string, TypeInfo*> typesByName;
  std::unordered_map<std::type_index, EnumInfo*> enumsByIndex;
  std::unordered_map<std::string, EnumInfo*> enumsByName;
  std::string module = "engine";
};

Tables& T() {
  // Built on first use, so the tables exist whichever caller comes first.
  static Tables tables;
  return tables;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

/// "A.B.Name, module" → "A.B.Name".
std::string_view WithoutModule(std::string_view qualified) {
  size_t comma = qualified.find(',');
  return Trim(comma == std::string_view::npos ? qualified : qualified.substr(0, comma));
}

// Stands for objects whose type is not registered. Its type is void and its factory functions are
// empty; calling one would throw, so test them first.
const TypeInfo& Placeholder() {
  static const TypeInfo placeholder = [] {
    TypeInfo info;
    info.name = "Object";
    info.qualifiedName = "Object";
    return info;
  }();
  return placeholder;
}

}  // namespace

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  // Searches this type's own table and does not walk its bases.
  auto it = methods.find(std::string(method));
  return it == methods.end() ? nullptr : &it->second;
}

// Tries an exact, case-sensitive name, then a whole number, then a flag list. A number passes even
// if no member has that value, while "12x" is refused because characters are left over.
std::optional<int64_t> EnumInfo::Parse(std::string_view text) const {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  for (const auto& [member, value] : members) {
    if (member == text) return value;
  }
  int64_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size()) return number;
  if (flags && text.find(',') != std::string_view::npos) {
    int64_t combined = 0;
    size_t start = 0;
    // Allowing start to equal the size gives a trailing comma an empty last part, which matches no
    // member and refuses the text. With A = 1 and C = 4, "A, C" gives 5; numbers inside a list are
    // not accepted.
    while (start <= text.size()) {
      size_t comma = text.find(',', start);
      std::string_view part =
          Trim(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
      std::optional<int64_t> value;
      for (const auto& [member, v] : members) {
        if (member == part) value = v;
      }
      if (!value) return std::nullopt;
      combined |= *value;
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    return combined;
  }
  return std::nullopt;
}

// When several members share a value, the one declared first names it.
std::optional<std::string_view> EnumInfo::NameOf(int64_t value) const {
  for (const auto& [member, v] : members) {
    if (v == value) return std::string_view(member);
  }
  return std::nullopt;
}

// With A = 1, B = 2 and C = 4 as flags, 5 becomes "A, C", while 9 leaves bit 8 unnamed and is
// written as "9". An exact member is preferred to a list.
std::string EnumInfo::Format(int64_t value) const {
  if (auto name = NameOf(value)) return std::string(*name);
  if (flags && value != 0) {
    std::string joined;
    int64_t rest = value;
    for (const auto& [member, v] : members) {
      // Tested against the full value and not the rest, so a combined member is listed beside its
      // parts. Zero members are skipped because they would fit every value.
      if (v != 0 && (value & v) == v) {
        if (!joined.empty()) joined += ", ";
        joined += member;
        rest &= ~v;
      }
    }
    if (rest == 0) return joined;
  }
  return std::to_string(value);
}

std::string EnumValue::Name() const {
  const EnumInfo* info = TypeRegistry::FindEnum(m_Type);
  return info ? info->Format(m_Value) : std::to_string(m_Value);
}

std::string EnumValue::TypeName() const {
  const EnumInfo* info = TypeRegistry::FindEnum(m_Type);
  // The fallback is the compiler's own name for the type, which differs between compilers; do not
  // store it.
  return info ? info->qualifiedName : m_Type.name();
}

void TypeRegistry::SetModule(std::string module) { T().module = std::move(module); }

// A module already present is replaced: with module "engine", "Game.Score, old" becomes
// "Game.Score, engine".
std::string TypeRegistry::Qualify(std::string_view qualified) {
  return fmt::format("{}, {}", WithoutModule(qualified), T().module);
}

std::string TypeRegistry::ShortName(std::string_view qualified) {
  std::string_view full = WithoutModule(qualified);
  // Generic arguments ("Singleton<GameManager>") may hold dots of their own.
  size_t angle = full.find('<');
  std::string_view head = full.substr(0, angle);
  size_t dot = head.rfind('.');
  // The dot is sought only before the angle bracket but the cut is made in the full text, so
  // "Game.Singleton<Core.Manager>" gives "Singleton<Core.Manager>".
  return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
}

// Adding a type again returns the first entry and drops the new info. All three names are checked
// before anything is stored, so a clash throws with the tables unchanged.
TypeInfo& TypeRegistry::Add(TypeInfo info) {
  Tables& t = T();
  if (auto it = t.typesByIndex.find(info.type); it != t.typesByIndex.end()) return *it->second;
  for (const std::string& key :
       {info.name, std::string(WithoutModule(info.qualifiedName)), info.qualifiedName}) {
    if (auto it = t.typesByName.find(key); it != t.typesByName.end() && it->second->type != info.type) {
      throw std::logic_error(fmt::format("Two types are registered as '{}'", key));
    }
  }
  t.types.push_back(std::move(info));
  // The info has been moved from, so the keys below are taken from the stored entry.
  TypeInfo& added = t.types.back();
  t.typesByIndex[added.type] = &added;
  t.typesByName[added.name] = &added;
  t.typesByName[std::string(WithoutModule(added.qualifiedName))] = &added;
  t.typesByName[added.qualifiedName] = &added;
  return added;
}

// Names are not compared as in Add: when two enums share a name, that name leads to the one added
// last, while lookup by type still finds both.
EnumInfo& TypeRegistry::AddEnum(EnumInfo info) {
  Tables& t = T();
  if (auto it = t.enumsByIndex.find(info.type); it != t.enumsByIndex.end()) return *it->second;
  t.enums.push_back(std::move(info));
  EnumInfo& added = t.enums.back();
  t.enumsByIndex[added.type] = &added;
  t.enumsByName[added.name] = &added;
  t.enumsByName[std::string(WithoutModule(added.qualifiedName))] = &added;
  t.enumsByName[added.qualifiedName] = &added;
  return added;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& t = T();
  auto it = t.typesByIndex.find(type);
  return it == t.typesByIndex.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& t = T();
  std::string key(Trim(name));
  if (auto it = t.typesByName.find(key); it != t.typesByName.end()) return it->second;
  // The second try drops the module, so a name written with another module still finds its type.
  if (auto it = t.typesByName.find(std::string(WithoutModule(key))); it != t.typesByName.end())
    return it->second;
  return nullptr;
}

// Matches the object's exact type. An unregistered subclass gets the placeholder, not the entry of
// its registered base.
const TypeInfo& TypeRegistry::TypeOf(const Object& object) {
  const TypeInfo* info = Find(std::type_index(typeid(object)));
  return info ? *info : Placeholder();
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
  auto& t = T();
  auto it = t.enumsByIndex.find(type);
  return it == t.enumsByIndex.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) {
  auto& t = T();
  std::string key(Trim(name));
  if (auto it = t.enumsByName.find(key); it != t.enumsByName.end()) return it->second;
  if (auto it = t.enumsByName.find(std::string(WithoutModule(key))); it != t.enumsByName.end())
    return it->second;
  return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::AllTypes() {
  std::vector<const TypeInfo*> all;
  for (const TypeInfo& info : T().types) all.push_back(&info);
  return all;
}

// Follows the C++ rule that a member without a value is one more than the previous: "A, B, C =
// 0x10, D" gives 0, 1, 16, 17. Empty parts are skipped, so a trailing comma does no harm.
std::vector<std::pair<std::string, int64_t>> TypeRegistry::ParseEnumDeclaration(
    std::string_view declaration) {
  std::vector<std::pair<std::string, int64_t>> members;
  int64_t next = 0;
  size_t start = 0;
  while (start < declaration.size()) {
    size_t comma = declaration.find(',', start);
    std::string_view part =
        Trim(declaration.substr(start, comma == std::string_view::npos ? declaration.npos : comma - start));
    start = comma == std::string_view::npos ? declaration.size() : comma + 1;
    if (part.empty()) continue;
    size_t equals = part.find('=');
    std::string name(Trim(part.substr(0, equals)));
    if (equals != std::string_view::npos) {
      std::string_view number = Trim(part.substr(equals + 1));
      bool negative = !number.empty() && number.front() == '-';
      // Sign and 0x prefix are taken off by hand because from_chars does not accept the prefix;
      // this way "-0x10" reads as -16.
      if (negative) number.remove_prefix(1);
      int64_t value = 0;
      int base = 10;
      if (number.size() > 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X')) {
        number.remove_prefix(2);
        base = 16;
      }
      auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, base);
      // The whole text must be a number, so an expression such as 1 << 2 or the name of another
      // member throws instead of registering a wrong value.
      if (error != std::errc() || end != number.data() + number.size()) {
        throw std::logic_error(fmt::format("Enum member '{}' needs a plain number", name));
      }
      next = negative ? -value : value;
    }
    members.emplace_back(std::move(name), next);
    ++next;
  }
  return members;
}

}  // namespace engine
