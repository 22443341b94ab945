/*
 * Turns the fields of a ProgramRun into a command line, calls app::Run with it and returns the
 * status and both captured streams as an Outcome. Script and Player differ only in the input
 * stream they pass to Run. The free functions build script text for such runs.
 */
#include "playthrough/program_run.h"

#include <fstream>
#include <sstream>

#include "app/program.h"
#include "playthrough/level_player.h"

namespace testing_support {

std::vector<std::string> ProgramRun::Outcome::Lines() const {
  std::vector<std::string> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> ProgramRun::Outcome::Dumps() const {
  std::vector<std::string> dumps;
  // The loop keeps the returned vector alive, so its lines can be moved out.
  for (std::string& line : Lines())
    if (!line.empty() && line.front() == '{') dumps.push_back(std::move(line));
  return dumps;
}

std::vector<std::string> ProgramRun::Arguments() const {
  std::vector<std::string> arguments = {"duskvane",    "--content",  content.string(), "--data-dir",
                                        data.string(), "--headless", "--script",       "-"};
  // An empty field leaves its flag out altogether, so the program falls back to its own default.
  if (!seed.empty()) arguments.insert(arguments.end(), {"--seed", seed});
  if (!settings.empty()) arguments.insert(arguments.end(), {"--settings", settings.string()});
  if (!size.empty()) arguments.insert(arguments.end(), {"--size", size});
  if (!now.empty()) arguments.insert(arguments.end(), {"--now", now});
  return arguments;
}

ProgramRun::Outcome ProgramRun::Run(std::istream& in) const {
  const std::vector<std::string> arguments = Arguments();
  // These pointers reach into the strings of arguments, which must stay unchanged until app::Run
  // returns.
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  const int status = app::Run(static_cast<int>(argv.size()), argv.data(), in, out, err);
  return {status, out.str(), err.str()};
}

ProgramRun::Outcome ProgramRun::Script(const std::string& text) const {
  std::istringstream in(text);
  return Run(in);
}

ProgramRun::Outcome ProgramRun::Player(std::function<std::string()> next) const {
  // Declared before the stream, which keeps only a pointer to it.
  PlayerScript script(std::move(next));
  std::istream in(&script);
  return Run(in);
}

// The waits add 7 frames to the count given: Drag(20) takes 2 + 20 + 5 = 27.
std::string Drag(int frames) {
  return "press 270 300\nwait 2\nmove 270 450\nwait " + std::to_string(frames) + "\nrelease\nwait 5\n";
}

std::string TutorialWonByKey() {
  // The waits add up to 320 + 27 + 1 + 40 + 157 + 240 + 307 + 100 = 1192 frames.
  return "wait 320\n" + Drag(20) + "key W down\nwait 1\nkey W up\nwait 40\n" + Drag(150) + "wait 240\n" +
         Drag(300) + "wait 100\n";
}

std::string LevelWonByKey() {
  return Drag(20) + "key W down\nwait 1\nkey W up\nwait 40\n" + Drag(300) + "wait 200\n";
}

std::string ProgramRun::Analytics() const {
  // A file that cannot be opened gives an empty string, not a failure.
  std::ifstream file(data / "analytics.jsonl");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::filesystem::path ProgramRun::GameContent() {
  return std::filesystem::path(DUSKVANE_SOURCE_DIR) / "content";
}

}  // namespace testing_support
