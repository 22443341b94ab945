#pragma once
// A small HTTP server on loopback for tests: it answers one connection after another with the replies it
// was given, on a thread of its own.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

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

}  // namespace testing_support
