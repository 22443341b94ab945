/*
 * Implements the parts of Archive that need no template, and the serializers that turn nodes into
 * numbers, rotations, colours, enums and shared values and back. A reader keeps one flag for each
 * entry of its mapping: Use sets it when a field is asked for, and CheckAllUsed, called after
 * Serialize, reports an entry still unset. A writer is an archive with no input node. Bad content
 * is reported through Fail on the node concerned, so the error points at its place in the file.
 */
#include "engine/core/archive.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace engine {

Archive::Archive(const Node* in, ReferenceResolver* resolver, bool strict)
    : m_In(in), m_Resolver(resolver), m_Strict(strict) {
  if (m_In) {
    // A null node passes too and reads as a mapping without fields, so every value keeps what it
    // had.
    if (!m_In->IsMapping() && !m_In->IsNull()) m_In->Fail("expected a mapping of fields");
    m_Used.assign(m_In->entries().size(), false);
  }
}

Archive Archive::Reader(const Node& node, ReferenceResolver* resolver, bool strict) {
  return Archive(&node, resolver, strict);
}
Archive Archive::Writer(ReferenceResolver* resolver) { return Archive(nullptr, resolver, true); }

// For readers only, since it dereferences m_In. The result points into the input node, which must
// outlive the archive; null means the key is absent, and Field then leaves the value untouched.
const Node* Archive::Use(std::string_view name) {
  const auto& entries = m_In->entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].first == name) {
      m_Used[i] = true;
      return &entries[i].second;
    }
  }
  return nullptr;
}

void Archive::CheckAllUsed() const {
  if (!m_In || !m_Strict) return;
  const auto& entries = m_In->entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Fail throws, so only the first leftover key is reported.
    if (!m_Used[i]) entries[i].second.Fail(fmt::format("unknown field '{}'", entries[i].first));
  }
}

Node WriteNumber(double value) {
  // YAML spells these with a leading dot, unlike fmt's plain "nan" and "inf", so they are written
  // by hand.
  if (std::isnan(value)) return Node::Scalar(".nan");
  if (std::isinf(value)) return Node::Scalar(value > 0 ? ".inf" : "-.inf");
  // The shortest text that reads back as the same float.
  std::string text = fmt::format("{}", value);
  return Node::Scalar(text);
}

// The count must match exactly, and `values` must have room for `count` floats. Each number is
// parsed as a double and then narrowed.
void ReadFloats(const Node& node, float* values, int count, const char* what) {
  if (!node.IsSequence() || int(node.size()) != count)
    node.Fail(fmt::format("expected a {} of {} numbers", what, count));
  for (int i = 0; i < count; ++i) values[i] = static_cast<float>(node[size_t(i)].AsDouble());
}

Node WriteFloats(const float* values, int count) {
  Node node = Node::Sequence();
  for (int i = 0; i < count; ++i) node.Append(WriteNumber(values[i]));
  return node;
}

void Serializer<Quaternion>::Read(const Node& n, Quaternion& v, Archive&) {
  if (n.IsSequence() && n.size() == 4) {
    float q[4];
    ReadFloats(n, q, 4, "quaternion");
    // Four numbers are stored as x, y, z, w, but the constructor takes w first, hence q[3] in
    // front. Normalizing accepts input of another length: [0, 0, 0, 2] becomes the identity.
    v = glm::normalize(Quaternion(q[3], q[0], q[1], q[2]));
    return;
  }
  Vector3 euler;
  ReadFloats(n, &euler[0], 3, "rotation in degrees");
  v = EulerToQuaternion(euler);
}

// Always writes three angles, so a rotation read from four numbers comes back in degrees.
Node Serializer<Quaternion>::Write(const Quaternion& v, Archive&) {
  Vector3 euler = QuaternionToEuler(v);
  return WriteFloats(&euler[0], 3);
}

void Serializer<Color>::Read(const Node& n, Color& v, Archive&) {
  if (n.IsScalar()) {
    const std::string& text = n.scalar();
    // Alpha starts at 255, so the six-digit form is opaque. "#ff8000" gives 255, 128, 0 and reads
    // as about (1, 0.502, 0, 1).
    unsigned r = 0, g = 0, b = 0, a = 255;
    int read = 0;
    if (text.size() == 7 && text[0] == '#') {
      // sscanf returns how many pairs it converted: "#12zz34" stops after the first and gives 1,
      // which is refused.
      read = std::sscanf(text.c_str() + 1, "%02x%02x%02x", &r, &g, &b);
      if (read != 3) n.Fail("expected a colour #rrggbb");
    } else if (text.size() == 9 && text[0] == '#') {
      read = std::sscanf(text.c_str() + 1, "%02x%02x%02x%02x", &r, &g, &b, &a);
      if (read != 4) n.Fail("expected a colour #rrggbbaa");
    } else {
      n.Fail("expected a colour \"#rrggbb\" or [r, g, b, a]");
    }
    v = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  if (n.IsSequence() && n.size() == 3) {
    float c[3];
    ReadFloats(n, c, 3, "colour");
    v = {c[0], c[1], c[2], 1};
    return;
  }
  // Whatever is left must be a list of four; ReadFloats refuses any other shape or length.
  // Components are not clamped to 0..1.
  float c[4];
  ReadFloats(n, c, 4, "colour");
  v = {c[0], c[1], c[2], c[3]};
}

Node Serializer<Color>::Write(const Color& v, Archive&) {
  float c[4] = {v.r, v.g, v.b, v.a};
  return WriteFloats(c, 4);
}

int64_t ReadEnum(const Node& node, std::type_index type) {
  const EnumInfo* info = TypeRegistry::FindEnum(type);
  if (!info) node.Fail(fmt::format("the enum {} is not registered", type.name()));
  std::optional<int64_t> value = info->Parse(node.AsString());
  if (!value) node.Fail(fmt::format("'{}' is not a member of {}", node.AsString(), info->name));
  return *value;
}

Node WriteEnum(int64_t value, std::type_index type) {
  const EnumInfo* info = TypeRegistry::FindEnum(type);
  // An enum that is not registered is written as its decimal number.
  return Node::Scalar(info ? info->Format(value) : std::to_string(value));
}

// Makes the value but does not fill it; the caller serializes the fields afterwards. A `type` key
// chooses the type by name, and without one the expected type itself must be registered.
// `isObject` tells which kind was made.
std::shared_ptr<void> CreateSharedValue(const Node& node, std::type_index expected, const char* expectedName,
                                        bool& isObject) {
  const Node* typeName = node.Find("type");
  const TypeInfo* type = nullptr;
  if (typeName) {
    type = TypeRegistry::Find(typeName->AsString());
    if (!type) typeName->Fail(fmt::format("unknown type '{}'", typeName->AsString()));
  } else {
    type = TypeRegistry::Find(expected);
    if (!type) node.Fail(fmt::format("a value of {} needs a type", expectedName));
  }
  if (type->createObject) {
    isObject = true;
    std::unique_ptr<Object> made = type->createObject();
    // Goes through shared_ptr<Object> so that the void pointer holds an Object address. The caller
    // casts it back to Object* before its dynamic_cast, which would be invalid had a derived
    // pointer been stored.
    return std::shared_ptr<Object>(std::move(made));
  }
  // The caller casts a plain value straight from void* to the expected type, so nothing but an
  // exact match can be let through.
  if (type->createValue) {
    // Plain values must be of the expected type itself; polymorphic values are objects.
    if (type->type != expected)
      node.Fail(fmt::format("a {} cannot stand where a {} is expected", type->name, expectedName));
    isObject = false;
    return type->createValue();
  }
  node.Fail(fmt::format("the type '{}' cannot be made from content", type->name));
}

// The registered name is what CreateSharedValue looks up when the value is read again; the
// fallback is the implementation's own spelling of the type.
std::string TypeNameOf(std::type_index type) {
  const TypeInfo* info = TypeRegistry::Find(type);
  return info ? info->name : type.name();
}

}  // namespace engine
