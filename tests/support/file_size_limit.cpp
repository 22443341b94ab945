/*
 * Forks, lowers the limit in the child alone, runs the body there and streams its text back
 * through a pipe, which the parent reads to the end before it reaps the child and notes any signal
 * that killed it.
 */
#include "support/file_size_limit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>

namespace testing_support {

std::string RunWithFileSizeLimit(size_t bytes, const std::function<std::string()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "cannot make a pipe";
  const pid_t child = ::fork();
  if (child < 0) return "cannot fork";
  if (child == 0) {
    ::close(pipeFds[0]);
    std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of killing the child
    const rlimit limit{static_cast<rlim_t>(bytes), RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string report;
    try {
      report = body();
    } catch (const std::exception& error) {
      report = std::string("threw: ") + error.what();
    }
    // One write may take only part of a long report, so the loop resumes at `sent`. The limit
    // covers files, not pipes.
    for (size_t sent = 0; sent < report.size();) {
      const ssize_t written = ::write(pipeFds[1], report.data() + sent, report.size() - sent);
      if (written <= 0) break;
      sent += static_cast<size_t>(written);
    }
    ::_exit(0);  // no test teardown in the child
  }
  ::close(pipeFds[1]);
  std::string report;
  char buffer[512];
  // Reads before waiting: a child blocked on a full pipe would never exit.
  for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<size_t>(got));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) report += "\nthe child died of signal " + std::to_string(WTERMSIG(status));
  return report;
}

}  // namespace testing_support
