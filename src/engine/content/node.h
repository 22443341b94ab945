#pragma once
// A parsed content value: the tree that YAML content, settings and save records are read into.
// Every node remembers where it came from, so that a content error can say file and line.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The deepest nesting of sequences and mappings that a parsed file or record may have. Deeper input is
/// refused, so that hostile files cannot exhaust the stack while they are read, copied or freed.
inline constexpr int kMaxNodeDepth = 200;

struct SourceLocation {
  std::shared_ptr<const std::string> file;  // shared by every node of one file
  int line = 0;                             // 1-based; 0 when unknown

  /// "file:line", or just the file when the line is unknown.
  std::string ToString() const;
};

/// A content, settings or script file that cannot be used: "file:line: reason".
class ContentError : public std::runtime_error {
 public:
  ContentError(SourceLocation location, const std::string& reason);
  const SourceLocation& location() const { return m_Location; }
  const std::string& reason() const { return m_Reason; }

 private:
  SourceLocation m_Location;
  std::string m_Reason;
};

class Node {
 public:
  enum class Kind { Null, Scalar, Sequence, Mapping };
  using Entry = std::pair<std::string, Node>;

  Node() = default;
  static Node Null(SourceLocation location = {});
  static Node Scalar(std::string text, bool quoted = false, SourceLocation location = {});
  static Node Sequence(SourceLocation location = {});
  static Node Mapping(SourceLocation location = {});

  Kind kind() const { return m_Kind; }
  bool IsNull() const { return m_Kind == Kind::Null; }
  bool IsScalar() const { return m_Kind == Kind::Scalar; }
  bool IsSequence() const { return m_Kind == Kind::Sequence; }
  bool IsMapping() const { return m_Kind == Kind::Mapping; }
  const SourceLocation& location() const { return m_Location; }

  /// The text of a scalar. A quoted scalar is always a string, never a number or a bool.
  const std::string& scalar() const;
  bool quoted() const { return m_Quoted; }

  // Sequences.
  size_t size() const { return m_Items.size(); }
  const Node& operator[](size_t index) const;
  const std::vector<Node>& items() const { return m_Items; }
  std::vector<Node>& items() { return m_Items; }
  Node& Append(Node item);

  // Mappings keep their keys in file order; keys are unique.
  const std::vector<Entry>& entries() const { return m_Entries; }
  std::vector<Entry>& entries() { return m_Entries; }
  const Node* Find(std::string_view key) const;
  Node* Find(std::string_view key);
  /// Replaces the value of a present key or appends a new one.
  Node& Set(std::string_view key, Node value);
  bool Erase(std::string_view key);

  // Typed reads of a scalar; each throws ContentError at this node's location when the text does not fit.
  bool AsBool() const;                  // true, false
  int64_t AsInt() const;                // decimal only: "010" is ten, "0x10" is an error
  double AsDouble() const;              // decimal, with .inf, -.inf and .nan
  const std::string& AsString() const;  // any scalar

  // The same reads without throwing: empty when this is not an unquoted scalar of that form.
  std::optional<bool> TryBool() const;
  std::optional<int64_t> TryInt() const;
  std::optional<double> TryDouble() const;

  /// Throws ContentError at this node's location.
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  Kind m_Kind = Kind::Null;
  bool m_Quoted = false;
  std::string m_Text;
  std::vector<Node> m_Items;
  std::vector<Entry> m_Entries;
  SourceLocation m_Location;
};

}  // namespace engine
