// The real program in a real window: its own X server (Xvfb) on a free display, pointer input sent as
// X events by xdotool, a resize and hiding the window, all checked through the script's dump. Without a
// server that can start, the test is skipped and says why.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr int kWidth = 540, kHeight = 960;  // the program's window, pixels
constexpr int kPolls = 200;                 // dumps to wait for X events to arrive

/// Starts a program with its standard input and output on pipes; the rest of the environment as given.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            int* in = nullptr, int* out = nullptr) {
  int toChild[2] = {-1, -1}, fromChild[2] = {-1, -1};
  if (in && pipe(toChild) != 0) return -1;
  if (out && pipe(fromChild) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    if (in) dup2(toChild[0], STDIN_FILENO);
    if (out) dup2(fromChild[1], STDOUT_FILENO);
    if (!out) freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
      if (fd >= 0) close(fd);
    }
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (in) {
    close(toChild[0]);
    *in = toChild[1];
  }
  if (out) {
    close(fromChild[1]);
    *out = fromChild[0];
  }
  return pid;
}

/// An X server of our own on the first free display from :90.
class XServer {
 public:
  XServer() {
    for (int display = 90; display < 140 && m_Pid <= 0; ++display) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
      if (std::filesystem::exists(socket) ||
          std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock"))
        continue;
      const pid_t pid = Spawn(
          {"Xvfb", ":" + std::to_string(display), "-screen", "0", "1024x1280x24", "-nolisten", "tcp"}, {});
      if (pid <= 0) break;
      for (int wait = 0; wait < 100; ++wait) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
          m_Reason = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "Xvfb is not installed"
                                                                     : "Xvfb stopped at once";
          break;
        }
        if (std::filesystem::exists(socket)) {
          m_Pid = pid;
          m_Display = ":" + std::to_string(display);
          break;
        }
        std::this_thread::sleep_for(50ms);
      }
      if (m_Pid <= 0 && m_Reason.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        m_Reason = "Xvfb did not open its display";
      }
      if (m_Reason == "Xvfb is not installed") break;
    }
  }
  ~XServer() {
    if (m_Pid > 0) {
      kill(m_Pid, SIGTERM);
      waitpid(m_Pid, nullptr, 0);
    }
  }
  bool running() const { return m_Pid > 0; }
  const std::string& display() const { return m_Display; }
  const std::string& reason() const { return m_Reason; }

 private:
  pid_t m_Pid = -1;
  std::string m_Display;
  std::string m_Reason;
};

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (m_Program > 0) {
      kill(m_Program, SIGKILL);
      waitpid(m_Program, nullptr, 0);
    }
    if (m_In >= 0) close(m_In);
    if (m_Out >= 0) close(m_Out);
  }

  void Start(const XServer& server) {
    m_Environment = {"DISPLAY=" + server.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    m_Program =
        Spawn({DUSKVANE_PROGRAM, "--content", DUSKVANE_SOURCE_DIR "/tests/app/fixtures/game", "--data-dir",
               (m_Folder / "data").string(), "--settings", (m_Folder / "settings.yaml").string(), "--size",
               std::to_string(kWidth) + "x" + std::to_string(kHeight), "--script", "-"},
              m_Environment, &m_In, &m_Out);
    ASSERT_GT(m_Program, 0);
  }

  /// Sends one script line and reads its answer; empty when none came within the time.
  std::string Command(const std::string& line) {
    const std::string text = line + "\n";
    if (write(m_In, text.data(), text.size()) != ssize_t(text.size())) return {};
    for (;;) {
      if (const size_t end = m_Buffer.find('\n'); end != std::string::npos) {
        std::string answer = m_Buffer.substr(0, end);
        m_Buffer.erase(0, end + 1);
        return answer;
      }
      pollfd ready{m_Out, POLLIN, 0};
      if (poll(&ready, 1, 20000) <= 0) return {};
      char chunk[65536];
      const ssize_t got = read(m_Out, chunk, sizeof(chunk));
      if (got <= 0) return {};
      m_Buffer.append(chunk, size_t(got));
    }
  }

  json Dump() {
    const std::string answer = Command("dump");
    return json::parse(answer, nullptr, false);
  }

  /// Runs frames and dumps until the state holds; every dump's pointer events are gathered.
  bool Until(const std::function<bool(const json&)>& holds) {
    for (int poll = 0; poll < kPolls; ++poll) {
      if (Command("wait 1") != "ok") return false;
      m_Last = Dump();
      if (m_Last.is_discarded()) return false;
      for (const auto& event : m_Last["pointer"]["events"]) m_Events.push_back(event.get<std::string>());
      if (holds(m_Last)) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  /// Runs xdotool on our display; its standard output.
  std::string XDo(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    int out = -1;
    const pid_t pid = Spawn(arguments, {m_Environment[0]}, nullptr, &out);
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(out, chunk, sizeof(chunk))) > 0;) text.append(chunk, size_t(got));
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool " << arguments[1];
    return text;
  }

  static bool At(const json& dump, float x, float y) {
    return dump["pointer"]["position"] == json::array({x, y});
  }

  engine::testing::TempFolder m_Folder;
  std::vector<std::string> m_Environment;
  pid_t m_Program = -1;
  int m_In = -1, m_Out = -1;
  std::string m_Buffer;
  json m_Last;
  std::vector<std::string> m_Events;
};

TEST_F(WindowTest, TheWindowTakesARealDragAndClickFollowsAResizeAndDrawsOnlyWhileShown) {
  XServer server;
  if (!server.running()) GTEST_SKIP() << "no X server for a real window: " << server.reason();
  Start(server);
  ASSERT_EQ(Command("wait 5"), "ok") << "the program runs in its window";
  const std::string window = XDo({"search", "--sync", "--name", "^Duskvane$"});
  ASSERT_FALSE(window.empty());
  const std::string id = window.substr(0, window.find('\n'));
  ASSERT_TRUE(Until([](const json& dump) { return dump["screen"] == json::array({kWidth, kHeight}); }));

  // A drag: press, move with the button held, release. The game counts pixels from the bottom left.
  XDo({"mousemove", "--window", id, "100", "200"});
  XDo({"mousedown", "1"});
  XDo({"mousemove", "--window", id, "300", "500"});
  EXPECT_TRUE(Until([](const json& dump) {
    return dump["pointer"]["held"] == true && At(dump, 300, kHeight - 500);
  })) << m_Last.dump();
  XDo({"mouseup", "1"});
  EXPECT_TRUE(Until([](const json& dump) { return dump["pointer"]["held"] == false; })) << m_Last.dump();
  EXPECT_NE(std::find(m_Events.begin(), m_Events.end(), "down"), m_Events.end());
  EXPECT_NE(std::find(m_Events.begin(), m_Events.end(), "up"), m_Events.end());

  // A click: its press and release may arrive in one frame; both reach the game.
  m_Events.clear();
  XDo({"mousemove", "--window", id, "50", "60", "click", "1"});
  auto seen = [this](const char* kind) {
    return std::find(m_Events.begin(), m_Events.end(), kind) != m_Events.end();
  };
  EXPECT_TRUE(Until([&](const json& dump) {
    return seen("down") && seen("up") && dump["pointer"]["held"] == false && At(dump, 50, kHeight - 60);
  })) << m_Last.dump();

  // A resize without a window manager: the window reports its new size, and a screenshot has it.
  XDo({"windowsize", id, "600", "800"});
  EXPECT_TRUE(Until([](const json& dump) {
    return dump["screen"] == json::array({600, 800});
  })) << m_Last.dump();
  const auto picture = m_Folder / "resized.png";
  EXPECT_EQ(Command("screenshot " + picture.string()), "ok");
  std::ifstream png(picture, std::ios::binary);
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof(header));
  auto word = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  EXPECT_EQ(word(16), 600) << "the picture's width";
  EXPECT_EQ(word(20), 800) << "and height";

  // A hidden window's frames go on, but nothing is drawn until it shows again.
  EXPECT_EQ(m_Last["shown"], true);
  XDo({"windowunmap", id});
  EXPECT_TRUE(Until([](const json& dump) { return dump["shown"] == false; })) << m_Last.dump();
  XDo({"windowmap", id});
  EXPECT_TRUE(Until([](const json& dump) { return dump["shown"] == true; })) << m_Last.dump();

  EXPECT_EQ(Command("quit"), "ok");
  int status = -1;
  ASSERT_EQ(waitpid(m_Program, &status, 0), m_Program);
  m_Program = -1;
  EXPECT_TRUE(WIFEXITED(status)) << "the program ended by itself";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
