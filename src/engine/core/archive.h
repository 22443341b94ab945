#pragma once
// Archive: the one visitor of stored fields. A type lists its fields once, in Serialize(Archive&):
//   void Serialize(engine::Archive& archive) override { archive.Field("m_Speed", m_Speed); }
// Reading fills fields from a content node (an unknown field is an error); writing turns them into a
// node. Loading, copying a template, save records and access by name all go through it.

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

/// What a reference field expects: the type's name for messages and a test of an object.
struct RefTarget {
  const char* name;
  bool (*isInstance)(const Object&);
};

/// Turns stored references into objects and back; the content loader and the copier provide one.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  /// The object that a stored reference names; throws ContentError at the node when none fits.
  virtual ObjectHandle Resolve(const Node& stored, const RefTarget& expected) = 0;
  /// How a reference to the object is stored; a null node for none.
  virtual Node Store(ObjectHandle handle) = 0;
};

template <typename T, typename Enable = void>
struct Serializer;  // Read(const Node&, T&, Archive&) and Write(const T&, Archive&) -> Node

class Archive {
 public:
  /// Reads fields from a mapping. With `strict`, a key that Serialize never asks for is an error.
  static Archive Reader(const Node& node, ReferenceResolver* resolver, bool strict = true);
  static Archive Writer(ReferenceResolver* resolver);

  bool IsReading() const { return m_In != nullptr; }
  bool IsWriting() const { return m_In == nullptr; }
  ReferenceResolver* resolver() const { return m_Resolver; }

  template <typename T>
  void Field(std::string_view name, T& value) {
    if (m_In) {
      const Node* node = Use(name);
      if (node) Serializer<T>::Read(*node, value, *this);
    } else {
      m_Out.Set(name, Serializer<T>::Write(value, *this));
    }
  }
  /// A field that is read but never written back (an authored value that the type keeps elsewhere).
  template <typename T>
  void ReadOnlyField(std::string_view name, T& value) {
    if (m_In) Field(name, value);
  }
  /// Keys that the caller handles itself (such as "type" or "name") and that are not fields.
  void Skip(std::string_view name) {
    if (m_In) Use(name);
  }

  /// After Serialize: an unknown field in a strict reader is a ContentError at its line.
  void CheckAllUsed() const;
  /// The written mapping.
  Node& result() { return m_Out; }
  const Node* input() const { return m_In; }

  template <typename T>
  void Read(const Node& node, T& value) {
    Serializer<T>::Read(node, value, *this);
  }
  template <typename T>
  Node Write(const T& value) {
    return Serializer<T>::Write(value, *this);
  }
  /// A nested archive over a sub-mapping, with the same resolver and strictness.
  Archive Nested(const Node& node) const { return Archive(&node, m_Resolver, m_Strict); }
  Archive NestedWriter() const { return Archive(nullptr, m_Resolver, m_Strict); }

 private:
  Archive(const Node* in, ReferenceResolver* resolver, bool strict);
  const Node* Use(std::string_view name);

  const Node* m_In = nullptr;
  Node m_Out = Node::Mapping();
  ReferenceResolver* m_Resolver = nullptr;
  bool m_Strict = true;
  std::vector<bool> m_Used;
};

/// Reads every field of a serializable value from a node and checks that nothing was left over.
template <typename T>
void ReadFields(T& value, const Node& node, ReferenceResolver* resolver = nullptr, bool strict = true) {
  Archive archive = Archive::Reader(node, resolver, strict);
  value.Serialize(archive);
  archive.CheckAllUsed();
}
template <typename T>
Node WriteFields(T& value, ReferenceResolver* resolver = nullptr) {
  Archive archive = Archive::Writer(resolver);
  value.Serialize(archive);
  return std::move(archive.result());
}

// --- serializers of the value kinds ---

template <>
struct Serializer<bool> {
  static void Read(const Node& n, bool& v, Archive&) { v = n.AsBool(); }
  static Node Write(bool v, Archive&) { return Node::Scalar(v ? "true" : "false"); }
};

template <typename T>
struct Serializer<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Node& n, T& v, Archive&) {
    int64_t value = n.AsInt();
    if (value < int64_t(std::numeric_limits<T>::min()) ||
        (value > 0 && uint64_t(value) > uint64_t(std::numeric_limits<T>::max()))) {
      n.Fail("number out of range");
    }
    v = static_cast<T>(value);
  }
  static Node Write(T v, Archive&) { return Node::Scalar(std::to_string(v)); }
};

Node WriteNumber(double value);

template <typename T>
struct Serializer<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Node& n, T& v, Archive&) { v = static_cast<T>(n.AsDouble()); }
  static Node Write(T v, Archive&) { return WriteNumber(double(v)); }
};

template <>
struct Serializer<std::string> {
  static void Read(const Node& n, std::string& v, Archive&) { v = n.IsNull() ? std::string() : n.AsString(); }
  static Node Write(const std::string& v, Archive&) { return Node::Scalar(v, true); }
};

void ReadFloats(const Node& node, float* values, int count, const char* what);
Node WriteFloats(const float* values, int count);

template <int N>
struct Serializer<glm::vec<N, float, glm::defaultp>> {
  static void Read(const Node& n, glm::vec<N, float, glm::defaultp>& v, Archive&) {
    ReadFloats(n, &v[0], N, "vector");
  }
  static Node Write(const glm::vec<N, float, glm::defaultp>& v, Archive&) { return WriteFloats(&v[0], N); }
};

/// Quaternions are stored as Euler angles in degrees [x, y, z], applied z, x, y.
template <>
struct Serializer<Quaternion> {
  static void Read(const Node& n, Quaternion& v, Archive&);
  static Node Write(const Quaternion& v, Archive&);
};

/// Colours are [r, g, b] or [r, g, b, a] in 0..1, or a quoted "#rrggbb" / "#rrggbbaa".
template <>
struct Serializer<Color> {
  static void Read(const Node& n, Color& v, Archive&);
  static Node Write(const Color& v, Archive&);
};

template <typename T>
struct Serializer<std::vector<T>> {
  static void Read(const Node& n, std::vector<T>& v, Archive& a) {
    v.clear();
    if (n.IsNull()) return;
    if (!n.IsSequence()) n.Fail("expected a list");
    v.reserve(n.size());
    for (const Node& item : n.items()) {
      v.emplace_back();
      Serializer<T>::Read(item, v.back(), a);
    }
  }
  static Node Write(const std::vector<T>& v, Archive& a) {
    Node node = Node::Sequence();
    for (const T& item : v) node.Append(Serializer<T>::Write(item, a));
    return node;
  }
};

template <typename T>
struct Serializer<std::optional<T>> {
  static void Read(const Node& n, std::optional<T>& v, Archive& a) {
    if (n.IsNull()) {
      v.reset();
      return;
    }
    v.emplace();
    Serializer<T>::Read(n, *v, a);
  }
  static Node Write(const std::optional<T>& v, Archive& a) {
    return v ? Serializer<T>::Write(*v, a) : Node::Null();
  }
};

template <typename Map>
struct MapSerializer {
  static void Read(const Node& n, Map& v, Archive& a) {
    v.clear();
    if (n.IsNull()) return;
    if (!n.IsMapping()) n.Fail("expected a mapping");
    for (const auto& [key, item] : n.entries()) Serializer<typename Map::mapped_type>::Read(item, v[key], a);
  }
  static Node Write(const Map& v, Archive& a) {
    Node node = Node::Mapping();
    for (const auto& [key, item] : v) node.Set(key, Serializer<typename Map::mapped_type>::Write(item, a));
    return node;
  }
};
template <typename T>
struct Serializer<std::map<std::string, T>> : MapSerializer<std::map<std::string, T>> {};
template <typename T>
struct Serializer<std::unordered_map<std::string, T>> : MapSerializer<std::unordered_map<std::string, T>> {};

// Enums are stored by member name through the registry.
int64_t ReadEnum(const Node& node, std::type_index type);
Node WriteEnum(int64_t value, std::type_index type);

template <typename E>
struct Serializer<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Node& n, E& v, Archive&) { v = static_cast<E>(ReadEnum(n, typeid(E))); }
  static Node Write(E v, Archive&) { return WriteEnum(static_cast<int64_t>(v), typeid(E)); }
};

template <typename T>
struct Serializer<Ref<T>> {
  static void Read(const Node& n, Ref<T>& v, Archive& a) {
    if (n.IsNull() || (n.IsScalar() && n.scalar().empty())) {
      v.reset();
      return;
    }
    if (!a.resolver()) n.Fail("a reference cannot be read here");
    // Any object fits a Ref<Object>; the cast would be a comparison of a reference with null.
    static const RefTarget target{typeid(T).name(), [](const Object& o) {
                                    if constexpr (std::is_same_v<T, Object>) {
                                      return true;
                                    } else {
                                      return dynamic_cast<const T*>(&o) != nullptr;
                                    }
                                  }};
    v = Ref<T>(static_cast<T*>(Object::Find(a.resolver()->Resolve(n, target))));
  }
  static Node Write(const Ref<T>& v, Archive& a) {
    if (!v || !a.resolver()) return Node::Null();
    return a.resolver()->Store(v.handle());
  }
};

template <typename T>
concept SerializableValue = requires(T& value, Archive& archive) {
  value.Serialize(archive);
};

/// A value with its own Serialize: a nested mapping.
template <typename T>
struct Serializer<T, std::enable_if_t<SerializableValue<T> && !std::is_base_of_v<Object, T>>> {
  static void Read(const Node& n, T& v, Archive& a) {
    if (n.IsNull()) return;
    if (!n.IsMapping()) n.Fail("expected a mapping");
    Archive nested = a.Nested(n);
    v.Serialize(nested);
    nested.CheckAllUsed();
  }
  static Node Write(const T& v, Archive& a) {
    Archive nested = a.NestedWriter();
    const_cast<T&>(v).Serialize(nested);
    return std::move(nested.result());
  }
};

/// A shared value of a registered type, chosen by its `type` key: polymorphic lists and inline assets.
std::shared_ptr<void> CreateSharedValue(const Node& node, std::type_index expected, const char* expectedName,
                                        bool& isObject);
std::string TypeNameOf(std::type_index type);

template <typename T>
struct Serializer<std::shared_ptr<T>> {
  static void Read(const Node& n, std::shared_ptr<T>& v, Archive& a) {
    if (n.IsNull()) {
      v.reset();
      return;
    }
    if (!n.IsMapping()) n.Fail("expected a mapping with a type");
    bool isObject = false;
    std::shared_ptr<void> made = CreateSharedValue(n, typeid(T), typeid(T).name(), isObject);
    T* value = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      value = dynamic_cast<T*>(static_cast<Object*>(made.get()));
    } else {
      value = static_cast<T*>(made.get());  // CreateSharedValue checked the type
    }
    if (!value) n.Fail(std::string("the type does not fit ") + typeid(T).name());
    v = std::shared_ptr<T>(made, value);
    Archive nested = a.Nested(n);
    nested.Skip("type");
    v->Serialize(nested);
    nested.CheckAllUsed();
  }
  static Node Write(const std::shared_ptr<T>& v, Archive& a) {
    if (!v) return Node::Null();
    Archive nested = a.NestedWriter();
    v->Serialize(nested);
    Node node = Node::Mapping();
    node.Set("type", Node::Scalar(TypeNameOf(typeid(*v))));
    for (auto& entry : nested.result().entries()) node.Set(entry.first, std::move(entry.second));
    return node;
  }
};

}  // namespace engine
