// HTTP GET against a small server on loopback: a failed attempt and then an answer, and the ways a
// request fails: an error status, a reply over its cap, a slow reply, an address that is not http(s).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/content/json.h"
#include "engine/core/world.h"
#include "engine/platform/http.h"
#include "support/loopback_server.h"
#include "support/world.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

using testing_support::LoopbackServer;

// Adds a bounded wait to the world fixture, since a request finishes over several frames and not
// inside the call that starts it.
class HttpTest : public testing_support::WorldTest {
 protected:
  /// Runs frames until the request is done; the network needs real time, so each frame yields a little.
  void Await(const std::shared_ptr<HttpRequest>& request) {
    // The steady clock is unaffected by changes to the system time, and the deadline turns a lost
    // reply into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    // ASSERT_TRUE leaves the function with a plain return, so Await has to be void.
    ASSERT_TRUE(request->isDone()) << "no result within 5 s";
  }
};

TEST_F(HttpTest, AFailedAttemptIsReportedAndTheNextOneGetsTheAnswer) {
  const std::string json = R"({"geoplugin_status":200,"geoplugin_countryCode":"FR"})";
  // The replies are used up in order, one per connection: the empty one gives the first request no
  // HTTP answer, and the second request gets the 200.
  LoopbackServer server({"", LoopbackServer::Reply(200, json)});

  auto first = Http::Get(server.Url());
  EXPECT_FALSE(first->isDone()) << "a request never waits for its reply";
  Await(first);
  EXPECT_FALSE(first->result().succeeded());
  // Status 0 means that no status was received, which tells a broken connection from an error
  // answered by the server.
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
  // The first three rows allow 5 s, so the status or the size ends them and not the clock. The
  // same oversized body is sent in two ways and must meet the same cap. The last row never answers
  // and runs into its 0.3 s limit.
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
    // The third argument caps the body at 100 bytes, against the 2000 that the large replies hold.
    auto request = Http::Get(server.Url(), c.timeout, 100);
    Await(request);
    EXPECT_NE(request->result().error.find(c.error), std::string::npos) << request->result().error;
    // An oversized reply fails and still reports status 200, so the status alone does not tell
    // whether a request succeeded.
    EXPECT_EQ(request->result().status, c.status) << c.error;
    EXPECT_LE(request->result().body.size(), 100u);
  }
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
  LoopbackServer server({});
  // Removing the fixed prefix from the server's address leaves the port, which lets two of the
  // refused addresses point at a server that really listens.
  const std::string port = server.Url("").substr(std::string("http://127.0.0.1:").size());
  for (const std::string& url :
       std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/", "gopher://127.0.0.1/",
                                "127.0.0.1:" + port, std::string()}) {
    auto request = Http::Get(url);
    // No frame has run yet, so the refusal must happen inside Get itself.
    EXPECT_TRUE(request->isDone()) << url;
    EXPECT_NE(request->result().error.find("only http and https"), std::string::npos) << url;
  }
  // Had a refused address been tried on the server's port, the connection would be counted here.
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(HttpTest, AResetAbortsWhatIsRunning) {
  LoopbackServer server({"hold"});
  auto request = Http::Get(server.Url());
  EXPECT_EQ(Http::running(), 1u);
  // The reset has to complete the request with an error, because the caller still holds it and may
  // be waiting for isDone().
  engine::World::Reset();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result().error, "aborted");
}

}  // namespace
