/*
 * Runs GET requests side by side on one libcurl multi handle. Get sets up a request and puts it on
 * the running list, which shares ownership, so a transfer goes on even if the caller drops its
 * pointer. Poll advances the transfers and hands each finished one to Completed, which picks the
 * error text; Finish then frees the handle and takes the request off the list. The state has no
 * lock, so these calls belong on one thread.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/platform/open_url.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 3;

class CurlRequest;

struct State {
  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<CurlRequest>> running;
};

State& S() {
  static State state;
  return state;
}

CURLM* Multi() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  State& s = S();
  // Created on first use and kept, so later requests share the same handle.
  if (!s.multi) s.multi = curl_multi_init();
  return s.multi;
}

class CurlRequest : public HttpRequest {
 public:
  CurlRequest(size_t maxBytes, double timeout) : m_MaxBytes(maxBytes), m_Timeout(timeout) {}
  ~CurlRequest() override { Release(); }

  bool isDone() const override { return m_Done; }
  const HttpResult& result() const override { return m_Result; }
  void Abort() override {
    // A finished request keeps its result; aborting it late changes nothing.
    if (m_Done) return;
    Finish("aborted");
  }

  /// Fails at once without a request.
  void Refuse(std::string error) {
    m_Result.error = std::move(error);
    m_Done = true;
  }

  bool Start(std::string_view url) {
    m_Easy = curl_easy_init();
    CURLM* multi = Multi();
    if (!m_Easy || !multi) return false;
    // The view need not be null-terminated, so it is copied. libcurl keeps its own copy of the
    // address, and this one may end with the function.
    const std::string address(url);
    // Rounding up turns 0.0004 s into 1 ms; a 0 would tell libcurl to set no limit.
    const auto timeoutMs = static_cast<long>(std::ceil(m_Timeout * 1000));
    m_Agent = fmt::format("{}/{}", ProductName(), ApplicationVersion());
    curl_easy_setopt(m_Easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(m_Easy, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals, which do not mix with threads.
    curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Get checks the first address alone, so redirects need the same limit here.
    curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, std::max(1L, timeoutMs));
    // Stops a reply whose announced length is too large; Write counts the bytes when no length is
    // announced.
    curl_easy_setopt(m_Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_MaxBytes));
    curl_easy_setopt(m_Easy, CURLOPT_USERAGENT, m_Agent.c_str());
    // libcurl holds pointers to this buffer and to the object, so both must stay in place until
    // Release.
    curl_easy_setopt(m_Easy, CURLOPT_ERRORBUFFER, m_ErrorText);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &CurlRequest::Write);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_Easy, CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(multi, m_Easy) != CURLM_OK) return false;
    m_Added = true;
    return true;
  }

  /// The transfer ended with `code`.
  void Completed(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    m_Result.status = static_cast<int>(status);
    // Tested first because libcurl reports a refusal by Write as a plain write error, which would
    // hide the real cause.
    if (m_OverCap || code == CURLE_FILESIZE_EXCEEDED) {
      Finish(fmt::format("the reply is larger than {} bytes", m_MaxBytes));
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      Finish(fmt::format("no reply within {} s", m_Timeout));
    } else if (code != CURLE_OK) {
      Finish(m_ErrorText[0] ? m_ErrorText : curl_easy_strerror(code));
    } else if (status >= 400) {
      // The transfer itself succeeded, so the body received with the error status stays in the
      // result.
      Finish(fmt::format("HTTP status {}", status));
    } else {
      Finish({});
    }
  }

 private:
  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<CurlRequest*>(self);
    const size_t bytes = size * count;
    // The body never outgrows the cap, so the subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, a chunk of 11 exceeds the 10 left and is refused whole.
    if (bytes > request->m_MaxBytes - request->m_Result.body.size()) {
      request->m_OverCap = true;
      return 0;  // ends the transfer with a write error
    }
    request->m_Result.body.append(data, bytes);
    return bytes;
  }

  void Finish(std::string error) {
    m_Result.error = std::move(error);
    m_Done = true;
    Release();
    auto& running = S().running;
    // This may drop the last owner and destroy the object, so it comes last, and callers hold
    // their own reference during the call.
    std::erase_if(running, [this](const std::shared_ptr<CurlRequest>& r) { return r.get() == this; });
  }

  void Release() {
    if (!m_Easy) return;
    // An easy handle must leave the multi handle before it is cleaned up. Clearing m_Easy
    // afterwards lets both Finish and the destructor call Release.
    if (m_Added && S().multi) curl_multi_remove_handle(S().multi, m_Easy);
    curl_easy_cleanup(m_Easy);
    m_Easy = nullptr;
    m_Added = false;
  }

  CURL* m_Easy = nullptr;
  bool m_Added = false;
  bool m_Done = false;
  bool m_OverCap = false;
  size_t m_MaxBytes;
  double m_Timeout;  // seconds
  std::string m_Agent;
  HttpResult m_Result;
  char m_ErrorText[CURL_ERROR_SIZE] = {};
};

}  // namespace

std::shared_ptr<HttpRequest> Http::Get(std::string_view url, double timeoutSeconds, size_t maxBytes) {
  // NaN, infinity, zero and negative timeouts become the default of 10 s.
  if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0) timeoutSeconds = kDefaultTimeout;
  auto request = std::make_shared<CurlRequest>(maxBytes, timeoutSeconds);
  if (!IsOpenableUrl(url)) {
    request->Refuse("only http and https addresses are fetched");
    return request;
  }
  if (!request->Start(url)) {
    request->Refuse("the HTTP client could not start the request");
    return request;
  }
  // Listed before Poll, which looks requests up in this list. The request may already be done when
  // Get returns.
  S().running.push_back(request);
  Poll();  // connecting starts now, not a frame later
  return request;
}

void Http::Poll() {
  State& s = S();
  if (!s.multi || s.running.empty()) return;
  int active = 0;
  curl_multi_perform(s.multi, &active);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CurlRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // Copied now because the message is no longer valid once Completed removes the handle.
    const CURLcode code = message->data.result;
    // Completing removes the request from the running list; keep it alive until it has.
    for (const auto& held : s.running) {
      if (held.get() == request) {
        std::shared_ptr<CurlRequest> keep = held;
        keep->Completed(code);
        // Completed has erased an entry from the list being walked, so the loop must not continue.
        break;
      }
    }
  }
}

size_t Http::running() { return S().running.size(); }

void Http::Reset() {
  // Abort erases from the shared list, so the loop walks a copy, which also keeps each request
  // alive meanwhile.
  auto running = S().running;
  for (const auto& request : running) request->Abort();
  S().running.clear();
}

}  // namespace engine
