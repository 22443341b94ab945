#include "engine/content/yaml.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

namespace engine {
namespace {

// yaml-cpp's tags for nodes without an explicit tag: plain scalars and collections, and quoted or block
// scalars, which are always strings.
constexpr std::string_view kPlainTag = "?";
constexpr std::string_view kNonPlainTag = "!";

bool IsNullWord(const std::string& text) {
  return text == "~" || text == "null" || text == "Null" || text == "NULL";
}

/// Turns yaml-cpp's events into a Node tree, refusing what strict content may not use. Throws
/// ContentError from inside the parser, which unwinds it.
class TreeBuilder : public YAML::EventHandler {
 public:
  TreeBuilder(std::string_view text, std::shared_ptr<const std::string> file)
      : m_Text(text), m_File(std::move(file)) {}

  std::optional<Node>& root() { return m_Root; }

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (m_Documents++ == 0) {
      m_FirstDocumentPos = mark.pos;
      return;
    }
    // yaml-cpp starts an empty document again and again at a stray ',' without moving on: a document
    // that begins where the first did, or with anything but a marker or a directive, is text that is not
    // YAML.
    std::string_view rest = mark.pos >= 0 && static_cast<size_t>(mark.pos) < m_Text.size()
                                ? m_Text.substr(static_cast<size_t>(mark.pos))
                                : std::string_view();
    if (mark.pos != m_FirstDocumentPos &&
        (rest.starts_with("---") || rest.starts_with("...") || rest.starts_with('%'))) {
      Fail(mark, "a file holds one document only");
    }
    if (!rest.empty()) Fail(mark, fmt::format("unexpected '{}'", rest.front()));
    Fail(mark, "a file holds one document only");
  }
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    CheckAnchor(mark, anchor);
    // A tag on an empty node is dropped by yaml-cpp; the node then starts at the '!'.
    if (mark.pos >= 0 && static_cast<size_t>(mark.pos) < m_Text.size() && m_Text[mark.pos] == '!') {
      Fail(mark, "tags are not allowed");
    }
    // An empty value is marked at the next token, often on a later line: place it at its key instead.
    SourceLocation location = Location(mark);
    if (!m_Stack.empty() && m_Stack.back().key) location = m_Stack.back().keyLocation;
    Add(mark, Node::Null(std::move(location)));
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { Fail(mark, "aliases are not allowed"); }

  void OnAnchor(const YAML::Mark& mark, const std::string&) override {
    Fail(mark, "anchors are not allowed");
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    CheckAnchor(mark, anchor);
    if (tag != kPlainTag && tag != kNonPlainTag) Fail(mark, "tags are not allowed");
    bool quoted = tag == kNonPlainTag;
    if (quoted) CheckQuoteClosed(mark);
    if (!quoted && IsNullWord(value)) {
      Add(mark, Node::Null(Location(mark)));
      return;
    }
    Add(mark, Node::Scalar(value, quoted, Location(mark)));
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Open(mark, tag, anchor, Node::Sequence(Location(mark)));
  }
  void OnSequenceEnd() override { Close(); }

  void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Open(mark, tag, anchor, Node::Mapping(Location(mark)));
  }
  void OnMapEnd() override { Close(); }

  [[noreturn]] void Fail(const YAML::Mark& mark, const std::string& reason) const {
    throw ContentError(Location(mark), reason);
  }

  SourceLocation Location(const YAML::Mark& mark) const {
    return {m_File, mark.line >= 0 ? mark.line + 1 : 0};
  }

 private:
  struct Frame {
    Node node;
    std::optional<std::string> key;  // a mapping's key that awaits its value
    SourceLocation keyLocation;
    std::unordered_set<std::string> keys;  // a mapping's keys so far, to refuse duplicates quickly
  };

  void CheckAnchor(const YAML::Mark& mark, YAML::anchor_t anchor) const {
    if (anchor != YAML::NullAnchor) Fail(mark, "anchors are not allowed");
  }

  /// yaml-cpp takes a lone quote at the end of the input for an empty string; find the closing quote.
  void CheckQuoteClosed(const YAML::Mark& mark) const {
    if (mark.pos < 0 || static_cast<size_t>(mark.pos) >= m_Text.size()) return;
    char quote = m_Text[mark.pos];
    if (quote != '"' && quote != '\'') return;  // a block scalar
    for (size_t i = mark.pos + 1; i < m_Text.size(); ++i) {
      char c = m_Text[i];
      if (quote == '"' && c == '\\') {
        ++i;  // an escaped character
      } else if (c == quote) {
        if (quote == '\'' && i + 1 < m_Text.size() && m_Text[i + 1] == '\'') {
          ++i;  // '' is a quote inside single quotes
        } else {
          return;
        }
      }
    }
    Fail(mark, "unclosed quote");
  }

  void Open(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor, Node node) {
    CheckAnchor(mark, anchor);
    if (tag != kPlainTag && tag != kNonPlainTag) Fail(mark, "tags are not allowed");
    ExpectValue(mark);
    if (static_cast<int>(m_Stack.size()) >= kMaxNodeDepth) {
      Fail(mark, fmt::format("nested deeper than {} levels", kMaxNodeDepth));
    }
    m_Stack.push_back(Frame{std::move(node), std::nullopt, {}, {}});
  }

  void Close() {
    Node node = std::move(m_Stack.back().node);
    m_Stack.pop_back();
    Attach(std::move(node));
  }

  /// Refuses a collection or an empty node where a mapping expects a key.
  void ExpectValue(const YAML::Mark& mark) const {
    if (!m_Stack.empty() && m_Stack.back().node.IsMapping() && !m_Stack.back().key) {
      Fail(mark, "a key must be a scalar");
    }
  }

  void Add(const YAML::Mark& mark, Node node) {
    if (!m_Stack.empty() && m_Stack.back().node.IsMapping() && !m_Stack.back().key) {
      Frame& frame = m_Stack.back();
      if (!node.IsScalar()) Fail(mark, "a key must be a scalar");
      if (!node.quoted() && node.scalar() == "<<") Fail(mark, "merge keys are not allowed");
      if (!frame.keys.insert(node.scalar()).second)
        Fail(mark, fmt::format("duplicate key \"{}\"", node.scalar()));
      frame.key = node.scalar();
      frame.keyLocation = node.location();
      return;
    }
    Attach(std::move(node));
  }

  void Attach(Node node) {
    if (m_Stack.empty()) {
      m_Root = std::move(node);
      return;
    }
    Frame& frame = m_Stack.back();
    if (frame.node.IsSequence()) {
      frame.node.items().push_back(std::move(node));
    } else {
      frame.node.entries().emplace_back(std::move(*frame.key), std::move(node));
      frame.key.reset();
    }
  }

  std::string_view m_Text;
  std::shared_ptr<const std::string> m_File;
  std::vector<Frame> m_Stack;
  std::optional<Node> m_Root;
  int m_Documents = 0;
  int m_FirstDocumentPos = 0;
};

}  // namespace

Node ParseYaml(std::string_view text, const std::string& fileName) {
  auto file = std::make_shared<const std::string>(fileName);
  std::istringstream stream{std::string(text)};
  TreeBuilder builder(text, file);
  try {
    YAML::Parser parser(stream);
    if (!parser.HandleNextDocument(builder)) return Node::Null({file, 1});
    // Look for a second document; the builder refuses it as soon as it starts.
    parser.HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw ContentError(builder.Location(error.mark), error.msg);
  }
  if (!builder.root()) return Node::Null({file, 1});
  return std::move(*builder.root());
}

Node ParseYamlFile(const std::filesystem::path& path) {
  auto fail = [&](const std::string& reason) -> Node {
    throw ContentError({std::make_shared<const std::string>(path.string()), 0}, reason);
  };
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return fail("is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be opened");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail("cannot be read");
  return ParseYaml(text, path.string());
}

}  // namespace engine
