#pragma once
// The real program in a child process, driven a line at a time: its standard input is the script
// ("--script -"), and each command's answer is read back from its standard output before the next one
// is chosen. Standard error goes to a file. A child still running at the end is killed and reaped.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class ProgramProcess {
 public:
  /// How long an answer may take before the program counts as hung (sanitizer builds are slow).
  static constexpr std::chrono::seconds kAnswerTimeout{120};

  /// Starts `program` with `arguments`, its standard error written to `errorFile`. The child's
  /// XDG folders point into `home` so that nothing can reach the player's own files. With
  /// `fileSizeLimit`, no file of the child may grow beyond that many bytes: its writes then fail as on a
  /// full disk.
  ProgramProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& errorFile, const std::filesystem::path& home,
                 std::optional<size_t> fileSizeLimit = std::nullopt);
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  /// Sends one command line and waits for its answer; nothing when the program ended, or did not answer
  /// in time (it is killed then, and hung() tells).
  std::optional<std::string> Send(const std::string& command);
  /// Sends a line without waiting for its answer.
  bool Write(const std::string& command);
  /// The next answer line, waiting at most `timeout`.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

  /// Ends the script (closes the program's input) and waits for the program to exit.
  int Finish();
  void Kill(int signal);
  /// Waits for the program to end; the status as waitpid gives it.
  int Wait();

  pid_t pid() const { return m_Pid; }
  bool hung() const { return m_Hung; }

 private:
  pid_t m_Pid = -1;
  int m_Input = -1;   // our end of the program's standard input
  int m_Output = -1;  // our end of its standard output
  std::string m_Pending;
  std::optional<int> m_Status;
  bool m_Hung = false;
};

/// The command line of a run that a ProgramProcess drives: headless, on `content` with the data folder
/// `data` and the settings file `settings`, with a fixed seed and clock, its script on standard input.
std::vector<std::string> ScriptedRunArguments(const std::filesystem::path& content,
                                              const std::filesystem::path& data,
                                              const std::filesystem::path& settings, int seed);

/// "exit 0", "exit 2", "killed by signal 11 (Segmentation fault)".
std::string DescribeStatus(int status);
bool ExitedWith(int status, int code);

/// The tail of a text file, for failure messages.
std::string FileTail(const std::filesystem::path& file, size_t bytes = 4000);

}  // namespace testing_support
