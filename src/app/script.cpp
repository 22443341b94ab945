/*
 * Turns script text into ScriptCommand values, one for each request from the caller. Next reads a
 * line, counts it and hands it to ParseScriptLine, which splits off the command word and lets a
 * LineParser check the arguments in the form that command needs. The parser works on views into
 * the line, but the action gets its own copies, so a returned command does not depend on the line
 * buffer. Malformed input leaves as engine::ContentError carrying the script's name and line.
 */
#include "app/script.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

namespace app {
namespace {

constexpr std::string_view kBlank = " \t";

std::string_view Trim(std::string_view text) {
  size_t start = text.find_first_not_of(kBlank);
  if (start == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(kBlank);
  return text.substr(start, end - start + 1);
}

/// Splits off the first word; `rest` keeps everything after the blanks that follow it.
std::string_view FirstWord(std::string_view text, std::string_view& rest) {
  size_t end = text.find_first_of(kBlank);
  std::string_view word = text.substr(0, end);
  // Just one blank is dropped here: "text  hi" with two spaces leaves " hi", which matters for
  // typed text. The other arguments are trimmed later.
  rest = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return word;
}

// Holds views of the line and a reference to the location, so a parser must not outlive the
// ParseScriptLine call that makes it.
class LineParser {
 public:
  LineParser(std::string_view command, std::string_view arguments, const engine::SourceLocation& location)
      : m_Command(command), m_Arguments(arguments), m_Location(location) {}

  // The checks below rely on this not returning: they index words or dereference an optional right
  // after a failed test.
  [[noreturn]] void Fail(const std::string& reason) const {
    throw engine::ContentError(m_Location, fmt::format("{}: {}", m_Command, reason));
  }

  void NoArguments() const {
    if (!Trim(m_Arguments).empty()) Fail("takes no arguments");
  }

  /// The rest of the line, which must not be empty; `trim` drops blanks around it.
  std::string Rest(const char* what, bool trim) const {
    std::string_view rest = trim ? Trim(m_Arguments) : m_Arguments;
    // Tested on a trimmed view even when blanks are kept, so an argument made of blanks alone
    // still fails.
    if (Trim(rest).empty()) Fail(fmt::format("needs {}", what));
    return std::string(rest);
  }

  std::vector<std::string_view> Words() const {
    std::vector<std::string_view> words;
    // Trimming before each split makes a run of blanks count as one separator, so no empty word is
    // stored: "10   20" gives "10" and "20".
    std::string_view rest = Trim(m_Arguments);
    while (!rest.empty()) {
      std::string_view tail;
      words.push_back(FirstWord(rest, tail));
      rest = Trim(tail);
    }
    return words;
  }

  int64_t FrameCount() const {
    auto words = Words();
    if (words.size() != 1) Fail("needs one frame count");
    auto frames = engine::Node::Scalar(std::string(words[0])).TryInt();
    // Zero is accepted and makes a wait that runs no frames.
    if (!frames || *frames < 0)
      Fail(fmt::format("frame count must be a whole number of 0 or more, not {}", words[0]));
    return *frames;
  }

  std::pair<float, float> Point() const {
    auto words = Words();
    if (words.size() != 2) Fail("needs X and Y in pixels");
    float coordinates[2];
    for (int i = 0; i < 2; ++i) {
      auto value = engine::Node::Scalar(std::string(words[i])).TryDouble();
      if (!value || !std::isfinite(*value)) Fail(fmt::format("{} is not a number", words[i]));
      // Checked again as the float that the pointer takes: 1e39 would become infinite.
      coordinates[i] = static_cast<float>(*value);
      if (!std::isfinite(coordinates[i])) Fail(fmt::format("{} is beyond the pointer's range", words[i]));
    }
    return {coordinates[0], coordinates[1]};
  }

  script::Key Key() const {
    // A key name may have spaces ("Left Shift"): the state is the last word.
    std::string_view arguments = Trim(m_Arguments);
    // Trimmed arguments end in a non-blank, so the last blank really separates the state. "Left
    // Shift down" splits into "Left Shift" and "down". They also start with a non-blank, so the
    // name cannot be empty.
    size_t split = arguments.find_last_of(kBlank);
    if (split == std::string_view::npos) Fail("needs a key name and down or up");
    std::string_view name = Trim(arguments.substr(0, split));
    std::string_view state = arguments.substr(split + 1);
    if (state != "down" && state != "up")
      Fail(fmt::format("the last word must be down or up, not {}", state));
    return script::Key{std::string(name), state == "down"};
  }

 private:
  std::string_view m_Command;
  std::string_view m_Arguments;
  const engine::SourceLocation& m_Location;
};

}  // namespace

std::optional<ScriptCommand> ParseScriptLine(std::string_view line, const engine::SourceLocation& location) {
  // Must come before any splitting: '\r' is not in kBlank and would otherwise stick to the last
  // word, as in "quit\r".
  if (line.ends_with('\r')) line.remove_suffix(1);  // a script saved with Windows line ends
  // For a line of blanks the search gives npos, and the minimum turns that into the line's size,
  // so substr yields an empty view instead of throwing.
  std::string_view text = line.substr(std::min(line.size(), line.find_first_not_of(kBlank)));
  // The emptiness test comes first because front() on an empty view is undefined.
  if (Trim(text).empty() || text.front() == '#') return std::nullopt;

  std::string_view arguments;
  std::string_view command = FirstWord(text, arguments);
  LineParser parser(command, arguments, location);
  // Dump is just a placeholder to fill the variant; each branch below replaces it or throws.
  ScriptCommand result{script::Dump{}, location};
  ScriptAction& action = result.action;
  if (command == "wait") {
    action = script::Wait{parser.FrameCount()};
  } else if (command == "press") {
    auto [x, y] = parser.Point();
    action = script::Press{x, y};
  } else if (command == "move") {
    auto [x, y] = parser.Point();
    action = script::Move{x, y};
  } else if (command == "release") {
    parser.NoArguments();
    action = script::Release{};
  } else if (command == "tap") {
    action = script::Tap{parser.Rest("the path of an interface object", true)};
  } else if (command == "key") {
    action = parser.Key();
  } else if (command == "text") {
    // Typed text is kept as written, spaces at its ends included.
    action = script::Text{parser.Rest("the text to type", false)};
  } else if (command == "pause") {
    parser.NoArguments();
    action = script::Pause{};
  } else if (command == "resume") {
    parser.NoArguments();
    action = script::Resume{};
  } else if (command == "quit") {
    parser.NoArguments();
    action = script::Quit{};
  } else if (command == "screenshot") {
    action = script::Screenshot{parser.Rest("a file name", true)};
  } else if (command == "dump") {
    parser.NoArguments();
    action = script::Dump{};
  } else {
    throw engine::ContentError(location, fmt::format("unknown command {}", command));
  }
  return result;
}

ScriptReader::ScriptReader(std::istream& stream, const std::string& name)
    : m_Stream(&stream), m_Name(std::make_shared<const std::string>(name)) {}

// m_Stream is set from m_Owned, which relies on m_Owned being declared first. Moving the reader
// keeps the pointer valid, since the stream itself stays where it is on the heap.
ScriptReader::ScriptReader(std::unique_ptr<std::istream> owned, const std::string& name)
    : m_Owned(std::move(owned)), m_Stream(m_Owned.get()), m_Name(std::make_shared<const std::string>(name)) {}

ScriptReader ScriptReader::Open(const std::string& path) {
  if (path == "-") return ScriptReader(std::cin, "<stdin>");
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) throw engine::ContentError({std::make_shared<const std::string>(path), 0}, "cannot be opened");
  return ScriptReader(std::move(file), path);
}

std::optional<ScriptCommand> ScriptReader::Next() {
  std::string line;
  while (std::getline(*m_Stream, line)) {
    // Counted before parsing, and for skipped lines too, so that errors give the line number an
    // editor shows.
    ++m_Line;
    if (auto command = ParseScriptLine(line, {m_Name, m_Line})) return command;
  }
  // getline stops in the same way at the end and on a failed read; bad() tells them apart. The
  // failed line was not counted, hence the + 1.
  if (m_Stream->bad()) throw engine::ContentError({m_Name, m_Line + 1}, "cannot be read");
  return std::nullopt;
}

}  // namespace app
