/*
 * Runs a program as a child process and talks to it in lines: commands go in through a socket,
 * answers come back through a pipe, and its errors go to a file. ReadLine gathers raw output in
 * m_Pending and hands it out line by line; Send pairs one Write with one ReadLine. Finish closes
 * the input, drains the output and reaps the child. Once Wait has stored m_Status no signal is
 * sent any more, because the system may give the pid to another process.
 */
#include "support/program_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace testing_support {
namespace {

/// The environment of the test, with the XDG folders moved into `home`.
std::vector<std::string> ChildEnvironment(const std::filesystem::path& home) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    // Dropped, not kept beside the new values: with two entries of one name, the program could
    // read the old one.
    if (variable.starts_with("XDG_DATA_HOME=") || variable.starts_with("XDG_CONFIG_HOME=") ||
        variable.starts_with("HOME="))
      continue;
    variables.push_back(variable);
  }
  variables.push_back("HOME=" + home.string());
  variables.push_back("XDG_DATA_HOME=" + (home / "share").string());
  variables.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
  return variables;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged. The closing null
// marks the end of the list, as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProgramProcess::ProgramProcess(const std::filesystem::path& program,
                               const std::vector<std::string>& arguments,
                               const std::filesystem::path& errorFile, const std::filesystem::path& home,
                               std::optional<size_t> fileSizeLimit) {
  // A socket rather than a pipe for the input, so that writing to a program that died raises no SIGPIPE
  // in the test (MSG_NOSIGNAL).
  int input[2];
  int output[2];
  // Close-on-exec keeps the test's ends out of the program; dup2 clears the flag on the copies it
  // makes. If the program inherited input[0], it would hold its own input open and never see it
  // end.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) return;
  if (::pipe2(output, O_CLOEXEC) != 0) return;
  const int error = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

  // Everything that allocates is built before the fork, since another thread could hold the
  // allocator's lock at that moment and the child would wait for it forever.
  std::vector<std::string> argv = {program.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = ChildEnvironment(home);
  std::vector<char*> argvPointers = Pointers(argv);
  std::vector<char*> environmentPointers = Pointers(environment);
  m_Pid = ::fork();
  if (m_Pid == 0) {
    // Only calls that are safe between fork and exec.
    ::dup2(input[1], STDIN_FILENO);
    ::dup2(output[1], STDOUT_FILENO);
    if (error >= 0) ::dup2(error, STDERR_FILENO);
    if (fileSizeLimit) {
      ::signal(SIGXFSZ, SIG_IGN);  // a write then fails with EFBIG instead of killing the program
      const rlimit limit{static_cast<rlim_t>(*fileSizeLimit), RLIM_INFINITY};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
    ::_exit(127);
  }
  ::close(input[1]);
  ::close(output[1]);
  if (error >= 0) ::close(error);
  m_Input = input[0];
  m_Output = output[0];
}

ProgramProcess::~ProgramProcess() {
  // A program still running is killed and then reaped, so no zombie stays behind.
  if (m_Pid > 0 && !m_Status) {
    ::kill(m_Pid, SIGKILL);
    Wait();
  }
  if (m_Input >= 0) ::close(m_Input);
  if (m_Output >= 0) ::close(m_Output);
}

bool ProgramProcess::Write(const std::string& command) {
  if (m_Input < 0) return false;
  const std::string line = command + "\n";
  for (size_t sent = 0; sent < line.size();) {
    const ssize_t written = ::send(m_Input, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    sent += static_cast<size_t>(written);
  }
  return true;
}

// Looks in m_Pending first, so lines that came together need no further read: "a\nb\n" gives "a"
// now and "b" on the next call. Returns nothing when the output has ended, or when the time runs
// out, which also sets m_Hung and kills the program. Text without a closing newline is not
// returned.
std::optional<std::string> ProgramProcess::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (const size_t end = m_Pending.find('\n'); end != std::string::npos) {
      std::string line = m_Pending.substr(0, end);
      m_Pending.erase(0, end + 1);
      return line;
    }
    if (m_Output < 0) return std::nullopt;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      m_Hung = true;
      Kill(SIGKILL);
      return std::nullopt;
    }
    pollfd wait{m_Output, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;  // the deadline is checked above
    char buffer[65536];
    const ssize_t got = ::read(m_Output, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(m_Output);
      // With -1 later calls return without polling, and the destructor does not close the
      // descriptor again.
      m_Output = -1;
      continue;
    }
    m_Pending.append(buffer, static_cast<size_t>(got));
  }
}

std::optional<std::string> ProgramProcess::Send(const std::string& command) {
  if (!Write(command)) return std::nullopt;
  return ReadLine(kAnswerTimeout);
}

// The closed input tells the program that no more commands will come. Lines still unread are
// thrown away.
int ProgramProcess::Finish() {
  if (m_Input >= 0) {
    ::close(m_Input);
    m_Input = -1;
  }
  // Drain what is left so that the program never blocks on a full pipe while it quits.
  while (ReadLine(kAnswerTimeout)) {
  }
  return Wait();
}

void ProgramProcess::Kill(int signal) {
  if (m_Pid > 0 && !m_Status) ::kill(m_Pid, signal);
}

// A child can be reaped only once, so the status is kept and repeated calls return it. The result
// is the raw wait status, to be read with DescribeStatus or ExitedWith; -1 stands for a program
// that was never started.
int ProgramProcess::Wait() {
  if (m_Status) return *m_Status;
  if (m_Pid <= 0) return *(m_Status = -1);
  int status = 0;
  while (::waitpid(m_Pid, &status, 0) < 0 && errno == EINTR) {
  }
  m_Status = status;
  return status;
}

std::string DescribeStatus(int status) {
  if (status == -1) return "not started";
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  return "status " + std::to_string(status);
}

bool ExitedWith(int status, int code) {
  // The -1 is ruled out first because it is no wait status, and the macros must not interpret it.
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

std::vector<std::string> ScriptedRunArguments(const std::filesystem::path& content,
                                              const std::filesystem::path& data,
                                              const std::filesystem::path& settings, int seed) {
  return {"--content",           content.string(), "--data-dir", data.string(),        "--settings",
          settings.string(),     "--headless",     "--seed",     std::to_string(seed), "--now",
          "2026-01-31T10:00:00", "--script",       "-"};
}

// Keeps the last `bytes` bytes and marks the cut: with 4, "abcdef" becomes "…cdef", while "abcd"
// stays whole. A file that cannot be opened gives an empty text.
std::string FileTail(const std::filesystem::path& file, size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string all = text.str();
  return all.size() > bytes ? "…" + all.substr(all.size() - bytes) : all;
}

}  // namespace testing_support
