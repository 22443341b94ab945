// HTTP GET against a small server on loopback: a failed attempt and then an answer, and the ways a
// request fails: an error status, a reply over its cap, a slow reply, an address that is not http(s).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/content/json.h"
#include "engine/core/world.h"
#include "engine/platform/http.h"
#include "support/world.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

/// Answers one connection after another with the replies it was given: a reply's text is sent as it
/// is, "" closes the connection unanswered and "hold" keeps it open without a word.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::deque<std::string> replies) : m_Replies(std::move(replies)) {
    m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_Socket, 8) != 0 ||
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "no loopback socket";
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    m_Stop = true;
    m_Thread.join();
    for (int held : m_Held) ::close(held);
    ::close(m_Socket);
  }

  std::string Url(const std::string& path = "/json.gp") const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
  }
  int connections() const { return m_Connections; }

  static std::string Reply(int status, const std::string& body, bool withLength = true) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\n";
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "Connection: close\r\n\r\n" + body;
  }

 private:
  void Serve() {
    while (!m_Stop) {
      pollfd waiting{m_Socket, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int client = ::accept(m_Socket, nullptr, nullptr);
      if (client < 0) continue;
      ++m_Connections;
      std::string reply = m_Replies.empty() ? std::string() : m_Replies.front();
      if (!m_Replies.empty()) m_Replies.pop_front();
      if (reply.empty()) {
        ::close(client);
        continue;
      }
      ReadRequest(client);
      if (reply == "hold") {
        m_Held.push_back(client);
        continue;
      }
      (void)!::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  static void ReadRequest(int client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      request.append(buffer, size_t(got));
    }
  }

  int m_Socket = -1;
  int m_Port = 0;
  std::deque<std::string> m_Replies;  // used by the server's thread only
  std::vector<int> m_Held;
  std::atomic<bool> m_Stop = false;
  std::atomic<int> m_Connections = 0;
  std::thread m_Thread;
};

class HttpTest : public testing_support::WorldTest {
 protected:
  /// Runs frames until the request is done; the network needs real time, so each frame yields a little.
  void Await(const std::shared_ptr<HttpRequest>& request) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(request->isDone()) << "no result within 5 s";
  }
};

TEST_F(HttpTest, AFailedAttemptIsReportedAndTheNextOneGetsTheAnswer) {
  const std::string json = R"({"geoplugin_status":200,"geoplugin_countryCode":"FR"})";
  LoopbackServer server({"", LoopbackServer::Reply(200, json)});

  auto first = Http::Get(server.Url());
  EXPECT_FALSE(first->isDone()) << "a request never waits for its reply";
  Await(first);
  EXPECT_FALSE(first->result().succeeded());
  EXPECT_EQ(first->result().status, 0);

  auto second = Http::Get(server.Url());
  Await(second);
  ASSERT_TRUE(second->result().succeeded()) << second->result().error;
  EXPECT_EQ(second->result().status, 200);
  Node reply = ParseJsonText(second->result().body, "reply");
  EXPECT_EQ(reply.Find("geoplugin_countryCode")->AsString(), "FR");
  EXPECT_EQ(Http::running(), 0u);
}

TEST_F(HttpTest, ErrorStatusesLargeRepliesAndSlowRepliesFail) {
  const std::string big(2000, 'x');
  struct Case {
    std::string reply;
    double timeout;
    std::string error;
    int status;
  } cases[] = {
      {LoopbackServer::Reply(404, "{}"), 5, "HTTP status 404", 404},
      {LoopbackServer::Reply(200, big), 5, "larger than 100 bytes", 200},
      {LoopbackServer::Reply(200, big, false), 5, "larger than 100 bytes", 200},
      {"hold", 0.3, "no reply within 0.3 s", 0},
  };
  for (const Case& c : cases) {
    LoopbackServer server({c.reply});
    auto request = Http::Get(server.Url(), c.timeout, 100);
    Await(request);
    EXPECT_NE(request->result().error.find(c.error), std::string::npos) << request->result().error;
    EXPECT_EQ(request->result().status, c.status) << c.error;
    EXPECT_LE(request->result().body.size(), 100u);
  }
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
  LoopbackServer server({});
  const std::string port = server.Url("").substr(std::string("http://127.0.0.1:").size());
  for (const std::string& url :
       std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/", "gopher://127.0.0.1/",
                                "127.0.0.1:" + port, std::string()}) {
    auto request = Http::Get(url);
    EXPECT_TRUE(request->isDone()) << url;
    EXPECT_NE(request->result().error.find("only http and https"), std::string::npos) << url;
  }
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(HttpTest, AResetAbortsWhatIsRunning) {
  LoopbackServer server({"hold"});
  auto request = Http::Get(server.Url());
  EXPECT_EQ(Http::running(), 1u);
  engine::World::Reset();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result().error, "aborted");
}

}  // namespace
