/*
 * Converts Node trees to nlohmann values and JSON text, and back. Values are converted by two
 * recursive templates that serve both the sorted and the ordered JSON type. Text is parsed without
 * building a JSON value: the parser's events go to NodeSax, which keeps a stack of open containers
 * and hands each finished one to its parent. Each route checks the depth before it opens a
 * container.
 */
#include <cmath>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/content/json.h"
#include "engine/content/json_node_private.h"

namespace engine {
namespace {

[[noreturn]] void FailTooDeep(const SourceLocation& location) {
  throw ContentError(location, fmt::format("nested deeper than {} levels", kMaxNodeDepth));
}

/// JSON has no infinity or NaN; these words stand for them.
bool IsNonFiniteWord(std::string_view text) { return text == ".inf" || text == "-.inf" || text == ".nan"; }

std::string NonFiniteWord(double value) {
  if (std::isnan(value)) return ".nan";
  return value > 0 ? ".inf" : "-.inf";
}

/// Shortest text that reads back as the same double and still looks like a float ("1.0", not "1").
std::string FloatText(double value) {
  std::string text = fmt::format("{}", value);
  // 3.0 formats as "3", which TryInt would accept, so it becomes "3.0"; "1e+20" already has an
  // exponent and stays as it is.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

template <class Json>
Json ToJsonAt(const Node& node, int depth) {
  switch (node.kind()) {
    case Node::Kind::Null:
      return nullptr;
    case Node::Kind::Scalar: {
      if (node.quoted()) return node.scalar();
      if (auto flag = node.TryBool()) return *flag;
      // Integers are tried before doubles because "7" reads as both and would otherwise leave as
      // 7.0. 9223372036854775808 is one too large for int64_t, so it leaves as a double.
      if (auto integer = node.TryInt()) return *integer;
      if (auto number = node.TryDouble()) {
        // nlohmann would dump a non-finite double as null, which would lose the value.
        if (!std::isfinite(*number)) return NonFiniteWord(*number);
        return *number;
      }
      return node.scalar();
    }
    case Node::Kind::Sequence: {
      // The root container has depth 0, so 200 nested containers pass and the 201st throws.
      // Scalars do not count as a level.
      if (depth >= kMaxNodeDepth) FailTooDeep(node.location());
      Json array = Json::array();
      for (const Node& item : node.items()) array.push_back(ToJsonAt<Json>(item, depth + 1));
      return array;
    }
    case Node::Kind::Mapping: {
      if (depth >= kMaxNodeDepth) FailTooDeep(node.location());
      Json object = Json::object();
      // ordered_json keeps the order of insertion here, while plain json sorts its keys.
      for (const auto& [key, value] : node.entries()) object[key] = ToJsonAt<Json>(value, depth + 1);
      return object;
    }
  }
  return nullptr;
}

template <class Json>
Node FromJsonAt(const Json& json, const SourceLocation& location, int depth) {
  // Both JSON types share one value_t enum, so the cases named through nlohmann::json fit
  // ordered_json too.
  switch (json.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      return Node::Null(location);
    case nlohmann::json::value_t::boolean:
      return Node::Scalar(json.template get<bool>() ? "true" : "false", false, location);
    case nlohmann::json::value_t::number_integer:
      return Node::Scalar(std::to_string(json.template get<int64_t>()), false, location);
    case nlohmann::json::value_t::number_unsigned:
      // Read as unsigned because 18446744073709551615 does not fit int64_t; as text it keeps all
      // its digits.
      return Node::Scalar(std::to_string(json.template get<uint64_t>()), false, location);
    case nlohmann::json::value_t::number_float:
      return Node::Scalar(FloatText(json.template get<double>()), false, location);
    case nlohmann::json::value_t::string: {
      const auto& text = json.template get_ref<const std::string&>();
      // The string "12" comes back quoted, so TryInt refuses it and it stays a string.
      return Node::Scalar(text, !IsNonFiniteWord(text), location);
    }
    case nlohmann::json::value_t::binary:
      throw ContentError(location, "binary values have no place in content");
    case nlohmann::json::value_t::array: {
      if (depth >= kMaxNodeDepth) FailTooDeep(location);
      Node sequence = Node::Sequence(location);
      for (const Json& item : json) sequence.items().push_back(FromJsonAt(item, location, depth + 1));
      return sequence;
    }
    case nlohmann::json::value_t::object: {
      if (depth >= kMaxNodeDepth) FailTooDeep(location);
      Node mapping = Node::Mapping(location);
      for (auto it = json.begin(); it != json.end(); ++it) {
        mapping.entries().emplace_back(it.key(), FromJsonAt(it.value(), location, depth + 1));
      }
      return mapping;
    }
  }
  return Node::Null(location);
}

/// Builds a Node straight from the parser's events, so that deep input is refused before any value of it
/// is built.
class NodeSax : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit NodeSax(std::shared_ptr<const std::string> file) : m_Location{std::move(file), 0} {}

  // Moves the tree out, so call it once, after a successful parse.
  Node TakeRoot() { return std::move(m_Root); }

  bool null() override { return Add(Node::Null(m_Location)); }
  bool boolean(bool value) override { return Add(Node::Scalar(value ? "true" : "false", false, m_Location)); }
  bool number_integer(number_integer_t value) override {
    return Add(Node::Scalar(std::to_string(value), false, m_Location));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Add(Node::Scalar(std::to_string(value), false, m_Location));
  }
  // Keeps the source text instead of the parsed double, so 1.10 stays "1.10".
  bool number_float(number_float_t, const string_t& text) override {
    return Add(Node::Scalar(text, false, m_Location));  // JSON's number grammar is a subset of ours
  }
  bool string(string_t& text) override { return Add(Node::Scalar(text, !IsNonFiniteWord(text), m_Location)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(Node::Mapping(m_Location)); }
  bool key(string_t& key) override {
    Frame& frame = m_Stack.back();
    // The set finds a repeated key without scanning the entries, which would be slow for large
    // objects.
    if (!frame.keys.insert(key).second)
      throw ContentError(m_Location, fmt::format("duplicate key \"{}\"", key));
    // Held until the value is complete; Add then moves it into the new entry.
    frame.key = key;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Node::Sequence(m_Location)); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // Returning false makes sax_parse return false, and ParseJsonText then builds the ContentError
    // from this text.
    m_Error = error.what();
    return false;
  }

  const std::string& error() const { return m_Error; }

 private:
  // One open container. Each level has its own pending key, so keys inside a nested object cannot
  // overwrite the one its parent is waiting to use.
  struct Frame {
    Node node;
    std::string key;
    std::unordered_set<std::string> keys;
  };

  bool Open(Node node) {
    if (static_cast<int>(m_Stack.size()) >= kMaxNodeDepth) FailTooDeep(m_Location);
    m_Stack.push_back(Frame{std::move(node), {}, {}});
    return true;
  }

  bool Close() {
    // The node leaves the stack before Add runs, so that Add sees the parent on top. For {"a":
    // [1]}, the array is popped and then filed under "a" in the object; when the object closes,
    // the stack is empty and it becomes the root.
    Node node = std::move(m_Stack.back().node);
    m_Stack.pop_back();
    return Add(std::move(node));
  }

  bool Add(Node node) {
    if (m_Stack.empty()) {
      m_Root = std::move(node);
    } else if (Frame& frame = m_Stack.back(); frame.node.IsSequence()) {
      frame.node.items().push_back(std::move(node));
    } else {
      frame.node.entries().emplace_back(std::move(frame.key), std::move(node));
    }
    return true;
  }

  SourceLocation m_Location;
  std::vector<Frame> m_Stack;
  Node m_Root;
  std::string m_Error;
};

/// nlohmann's message without its "[json.exception.parse_error.101] parse error at line 1, column 2: "
/// prefix.
std::string ParseErrorReason(const std::string& what) {
  size_t at = what.find("column ");
  if (at != std::string::npos) {
    size_t colon = what.find(": ", at);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  return what;
}

}  // namespace

nlohmann::json ToJson(const Node& node) { return ToJsonAt<nlohmann::json>(node, 0); }
nlohmann::ordered_json ToOrderedJson(const Node& node) { return ToJsonAt<nlohmann::ordered_json>(node, 0); }

Node FromJson(const nlohmann::json& json, const SourceLocation& location) {
  return FromJsonAt(json, location, 0);
}
Node FromJson(const nlohmann::ordered_json& json, const SourceLocation& location) {
  return FromJsonAt(json, location, 0);
}

std::string ToJsonText(const Node& node) {
  // Text that is not UTF-8 is replaced rather than refused, so that a dump never fails on a name.
  return ToOrderedJson(node).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Duplicate keys and excess depth throw from NodeSax straight through the parser; only errors the
// parser itself reports arrive here as a false result.
Node ParseJsonText(std::string_view text, const std::string& fileName) {
  auto file = std::make_shared<const std::string>(fileName);
  NodeSax sax(file);
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &sax)) {
    // nlohmann names the line in its message only.
    int line = 1;
    size_t at = sax.error().find("at line ");
    if (at != std::string::npos) line = std::atoi(sax.error().c_str() + at + 8);
    throw ContentError({file, line}, ParseErrorReason(sax.error()));
  }
  return sax.TakeRoot();
}

}  // namespace engine
