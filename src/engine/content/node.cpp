/*
 * Implements the content tree: building nodes, finding and editing children, and reading scalars
 * as typed values. A node's kind decides which of its text, items or entries is in use. Scalars
 * keep their source text and are interpreted only when read. The Try reads hold the parsing rules
 * and return empty on a misfit; AsBool, AsInt and AsDouble call them and turn an empty result into
 * an error that says why. Errors are raised through Fail, which adds the node's location.
 */
#include "engine/content/node.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// True when `text` is one or more decimal digits.
bool AllDigits(std::string_view text) {
  // Empty text must fail: it is what remains of a lone "-" in TryInt and of the exponent in "2e".
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

/// Decimal with an optional fraction and exponent: "1", "-1.5", ".5", "1.", "2e-3". No hex, no inf.
bool IsDecimalNumber(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Counts digits on both sides of the point together, so ".5" and "1." pass while "." and "-"
  // fail.
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!AllDigits(text.substr(i))) return false;
    return true;
  }
  return i == text.size();
}

/// A scalar as an error message shows it; a quoted one says so, since that is often why it does not fit.
std::string Shown(const std::string& text, bool quoted) {
  return quoted ? fmt::format("the quoted string \"{}\"", text) : fmt::format("\"{}\"", text);
}

}  // namespace

std::string SourceLocation::ToString() const {
  std::string name = file ? *file : std::string();
  if (line <= 0) return name;
  return fmt::format("{}:{}", name, line);
}

namespace {
std::string Describe(const SourceLocation& location, const std::string& reason) {
  std::string where = location.ToString();
  // With neither file nor line there is no prefix, and the message is the reason alone.
  return where.empty() ? reason : where + ": " + reason;
}
}  // namespace

// The base class is initialized first, so Describe reads the location before it is moved into the
// member.
ContentError::ContentError(SourceLocation location, const std::string& reason)
    : std::runtime_error(Describe(location, reason)), m_Location(std::move(location)), m_Reason(reason) {}

Node Node::Null(SourceLocation location) {
  Node node;
  node.m_Location = std::move(location);
  return node;
}

Node Node::Scalar(std::string text, bool quoted, SourceLocation location) {
  Node node;
  node.m_Kind = Kind::Scalar;
  node.m_Text = std::move(text);
  node.m_Quoted = quoted;
  node.m_Location = std::move(location);
  return node;
}

Node Node::Sequence(SourceLocation location) {
  Node node;
  node.m_Kind = Kind::Sequence;
  node.m_Location = std::move(location);
  return node;
}

Node Node::Mapping(SourceLocation location) {
  Node node;
  node.m_Kind = Kind::Mapping;
  node.m_Location = std::move(location);
  return node;
}

namespace {
const char* KindName(Node::Kind kind) {
  switch (kind) {
    case Node::Kind::Null:
      return "nothing";
    case Node::Kind::Scalar:
      return "a scalar";
    case Node::Kind::Sequence:
      return "a sequence";
    case Node::Kind::Mapping:
      return "a mapping";
  }
  return "?";
}
}  // namespace

const std::string& Node::scalar() const {
  if (m_Kind != Kind::Scalar) Fail(fmt::format("expected a scalar, found {}", KindName(m_Kind)));
  return m_Text;
}

const Node& Node::operator[](size_t index) const {
  if (m_Kind != Kind::Sequence) Fail(fmt::format("expected a sequence, found {}", KindName(m_Kind)));
  if (index >= m_Items.size()) {
    Fail(fmt::format("index {} is out of range for a sequence of {}", index, m_Items.size()));
  }
  return m_Items[index];
}

Node& Node::Append(Node item) {
  // Only a Null node changes kind; a scalar or a mapping is refused below.
  if (m_Kind == Kind::Null) m_Kind = Kind::Sequence;  // a default node grows into a sequence
  if (m_Kind != Kind::Sequence) Fail(fmt::format("cannot append to {}", KindName(m_Kind)));
  m_Items.push_back(std::move(item));
  // The reference points into the vector, so a later Append may invalidate it.
  return m_Items.back();
}

// A linear scan that returns the first match. A node that is not a mapping normally has no
// entries, so the result is null and not an error.
const Node* Node::Find(std::string_view key) const {
  for (const Entry& entry : m_Entries) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

Node* Node::Find(std::string_view key) {
  // Casting const away is allowed because this overload is called on a non-const node.
  return const_cast<Node*>(static_cast<const Node*>(this)->Find(key));
}

Node& Node::Set(std::string_view key, Node value) {
  if (m_Kind == Kind::Null) m_Kind = Kind::Mapping;  // a default node grows into a mapping
  if (m_Kind != Kind::Mapping) Fail(fmt::format("cannot set a key on {}", KindName(m_Kind)));
  if (Node* present = Find(key)) {
    *present = std::move(value);
    // A replaced value keeps its key's place in the order, but takes the new node's location along
    // with its content.
    return *present;
  }
  m_Entries.emplace_back(std::string(key), std::move(value));
  return m_Entries.back().second;
}

// The remaining entries keep their order. Entries after the erased one shift down, so pointers
// from Find to it or to later entries become invalid.
bool Node::Erase(std::string_view key) {
  for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
    if (it->first == key) {
      m_Entries.erase(it);
      return true;
    }
  }
  return false;
}

std::optional<bool> Node::TryBool() const {
  if (m_Kind != Kind::Scalar || m_Quoted) return std::nullopt;
  // Only these four spellings are bools; "TRUE" and "yes" stay strings.
  if (m_Text == "true" || m_Text == "True") return true;
  if (m_Text == "false" || m_Text == "False") return false;
  return std::nullopt;
}

std::optional<int64_t> Node::TryInt() const {
  if (m_Kind != Kind::Scalar || m_Quoted) return std::nullopt;
  std::string_view digits = m_Text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (!AllDigits(digits)) return std::nullopt;
  // Parse the magnitude unsigned so that the most negative value fits.
  uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // The negative range reaches one further: "-9223372036854775808" is accepted, but the same
  // digits without the sign are not.
  const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1u : 0u);
  // from_chars reports magnitudes beyond 64 bits as an error; the limit catches those that fit
  // uint64_t but not int64_t.
  if (error != std::errc() || end != digits.data() + digits.size() || magnitude > limit) return std::nullopt;
  // Negates while still unsigned, where wrapping is defined: 5 becomes 2^64 - 5, which converts to
  // -5. Negating the lowest value as int64_t would overflow.
  return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

std::optional<double> Node::TryDouble() const {
  if (m_Kind != Kind::Scalar || m_Quoted) return std::nullopt;
  const std::string& text = m_Text;
  if (text == ".inf" || text == ".Inf" || text == ".INF" || text == "+.inf" || text == "+.Inf" ||
      text == "+.INF") {
    return std::numeric_limits<double>::infinity();
  }
  if (text == "-.inf" || text == "-.Inf" || text == "-.INF") return -std::numeric_limits<double>::infinity();
  if (text == ".nan" || text == ".NaN" || text == ".NAN") return std::numeric_limits<double>::quiet_NaN();
  // Checked first because from_chars would also take words such as "inf" and "nan". It also
  // guarantees at least one character for number[0] below.
  if (!IsDecimalNumber(text)) return std::nullopt;
  std::string_view number = text;
  if (number[0] == '+') number.remove_prefix(1);  // from_chars takes no plus sign
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A well-formed number that a double cannot hold, such as "1e999", gives an empty result.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

bool Node::AsBool() const {
  if (auto value = TryBool()) return *value;
  // On a node that is not a scalar, scalar() throws its own error before this message is built.
  Fail(fmt::format("expected true or false, found {}", Shown(scalar(), m_Quoted)));
}

int64_t Node::AsInt() const {
  if (auto value = TryInt()) return *value;
  const std::string& text = scalar();
  // Tells a whole number that is too large from text of the wrong form: "99999999999999999999" is
  // out of range, while "1.5" and "1e3" get the message below.
  if (!m_Quoted && IsDecimalNumber(text) && text.find_first_of(".eE") == std::string::npos) {
    Fail(fmt::format("integer {} is out of range", text));
  }
  Fail(fmt::format("expected a decimal integer, found {}", Shown(text, m_Quoted)));
}

double Node::AsDouble() const {
  if (auto value = TryDouble()) return *value;
  const std::string& text = scalar();
  // Well-formed text that TryDouble still refused can only be out of range.
  if (!m_Quoted && IsDecimalNumber(text)) Fail(fmt::format("number {} is out of range", text));
  Fail(fmt::format("expected a number, found {}", Shown(text, m_Quoted)));
}

// Returns the text as written, whatever it could be read as: an unquoted 010 gives "010", not
// "10".
const std::string& Node::AsString() const {
  if (m_Kind != Kind::Scalar) Fail(fmt::format("expected a string, found {}", KindName(m_Kind)));
  return m_Text;
}

void Node::Fail(const std::string& reason) const { throw ContentError(m_Location, reason); }

}  // namespace engine
