#pragma once
// Plays a script against the running game. Each command is answered by one flushed line: "ok", the dump,
// or "error: reason". Only `wait` and `tap` run frames.

#include <iosfwd>

namespace app {

class FrameLoop;
class ScriptReader;

/// How a script ended.
enum class ScriptOutcome {
  Completed,  // every command succeeded
  Failed,     // some command answered an error; the script went on
  Malformed,  // a line could not be read; the run stops there
};

class ScriptDriver {
 public:
  /// Answers go to `answers`; a malformed line is also told on `errors`.
  ScriptDriver(ScriptReader& reader, FrameLoop& loop, std::ostream& answers, std::ostream& errors);

  /// Runs commands until the script ends, `quit`, a malformed line, or the end of the run.
  ScriptOutcome Run();

 private:
  ScriptReader& m_Reader;
  FrameLoop& m_Loop;
  std::ostream& m_Answers;
  std::ostream& m_Errors;
};

}  // namespace app
