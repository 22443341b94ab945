#pragma once
// Scripts drive a run from text, one command a line, for tests and recorded play:
//
//   wait N | press X Y | move X Y | release | tap PATH | key NAME down|up | text STRING
//   pause | resume | quit | screenshot FILE | dump
//
// Blank lines and lines that start with '#' are skipped. PATH, STRING and FILE are the rest of the line.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/content/node.h"

namespace app {

namespace script {
struct Wait {
  int64_t frames = 0;
};
struct Press {
  float x = 0, y = 0;  // pixels from the bottom left
};
struct Move {
  float x = 0, y = 0;  // pixels from the bottom left
};
struct Release {};
struct Tap {
  std::string path;  // of an interface object
};
struct Key {
  std::string name;
  bool down = false;
};
struct Text {
  std::string text;
};
struct Pause {};
struct Resume {};
struct Quit {};
struct Screenshot {
  std::string file;
};
struct Dump {};
}  // namespace script

using ScriptAction =
    std::variant<script::Wait, script::Press, script::Move, script::Release, script::Tap, script::Key,
                 script::Text, script::Pause, script::Resume, script::Quit, script::Screenshot, script::Dump>;

struct ScriptCommand {
  ScriptAction action;
  engine::SourceLocation location;  // the script's name and the command's line
};

/// Parses one line; empty for a blank line or a comment. Throws engine::ContentError at `location` for a
/// malformed line.
std::optional<ScriptCommand> ParseScriptLine(std::string_view line, const engine::SourceLocation& location);

/// Reads commands lazily, one line at a time, so that standard input can be answered line by line.
class ScriptReader {
 public:
  /// Reads `stream`, which must outlive the reader; `name` names it in errors.
  ScriptReader(std::istream& stream, const std::string& name);
  /// Opens a file, or standard input for "-". Throws engine::ContentError when the file cannot be opened.
  static ScriptReader Open(const std::string& path);

  /// The next command, or empty at the end of the script. Throws engine::ContentError for a malformed line.
  std::optional<ScriptCommand> Next();

 private:
  ScriptReader(std::unique_ptr<std::istream> owned, const std::string& name);

  std::unique_ptr<std::istream> m_Owned;
  std::istream* m_Stream;
  std::shared_ptr<const std::string> m_Name;
  int m_Line = 0;
};

}  // namespace app
