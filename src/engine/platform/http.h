#pragma once
// HTTP GET without blocking a frame: a request runs inside the engine's HTTP client and is advanced once
// a frame (Http::Poll, a stage of the frame loop); the game waits for isDone() in a routine. Only http
// and https addresses are fetched; a reply larger than its cap, or slower than its timeout, fails.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpResult {
  int status = 0;    // the HTTP status, 0 when no reply came
  std::string body;  // the reply as it came, up to the cap
  std::string
      error;  // empty on success; otherwise why the request failed (an HTTP status of 400 or more too)

  bool succeeded() const { return error.empty(); }
};

class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  virtual bool isDone() const = 0;
  /// Meaningful once done.
  virtual const HttpResult& result() const = 0;
  /// Gives up on the request: done at once, with the error "aborted".
  virtual void Abort() = 0;
};

class Http {
 public:
  static constexpr double kDefaultTimeout = 10;                // seconds for the whole request
  static constexpr size_t kDefaultMaxBytes = size_t(1) << 20;  // of reply body

  /// Starts a GET. A request that cannot start (a bad address or scheme) is done at once with its error.
  static std::shared_ptr<HttpRequest> Get(std::string_view url, double timeoutSeconds = kDefaultTimeout,
                                          size_t maxBytes = kDefaultMaxBytes);

  /// Moves every running request on without waiting; the frame loop calls it once a frame.
  static void Poll();
  /// How many requests are running.
  static size_t running();
  /// Aborts every request.
  static void Reset();
};

}  // namespace engine
