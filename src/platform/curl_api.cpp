/*
 * Sends requests through one libcurl multi handle without making the caller wait for an answer. A
 * get or post only prepares a transfer and queues it; the data moves in poll(), which has to be
 * called again and again until the answer arrives. Each transfer has an answer of its own, found
 * by its handle, and finishing posts that answer to the event queue, failed or not, before the
 * handle is freed.
 */
#include "platform/curl_api.h"

#include <map>

#include "platform/curl_library.h"
#include "runtime/diagnostics.h"

namespace platform {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 20;
constexpr std::size_t kLongestBody = 64 * 1024;

std::string base_url(const std::string& host) {
  std::string url = host.find("://") == std::string::npos ? "https://" + host : host;
  while (url.ends_with('/')) url.pop_back();
  constexpr std::string_view kLoopback = "http://127.0.0.1:";
  const bool is_loopback =
      url.starts_with(kLoopback) && url.find_first_not_of("0123456789", kLoopback.size()) == std::string::npos;
  // Only digits may follow the loopback prefix, so a port alone passes, while a path after it or a
  // missing port does not. An empty host has shrunk to "https:" by now and is refused too.
  if (!url.starts_with("https://") && !is_loopback)
    throw runtime::Error("\"api_host\" must be reached by HTTPS: " + host);
  return url;
}

// Taking fewer bytes than offered aborts the transfer.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
  std::string& body = *static_cast<std::string*>(context);
  if (body.size() + count > kLongestBody) return 0;
  body.append(bytes, count);
  return count;
}

class CurlApi : public Api {
 public:
  CurlApi(const std::string& host, runtime::EventQueue& events) : base_url_(base_url(host)), events_(events) {}
  CurlApi(const CurlApi&) = delete;
  CurlApi& operator=(const CurlApi&) = delete;
  // Transfers still under way end here without posting an answer. They go first, since they are
  // attached to the multi handle and may use the shared headers.
  ~CurlApi() override {
    while (!transfers_.empty()) drop(transfers_.begin()->first);
    curl_.multi_cleanup(multi_);
    curl_.slist_free_all(json_headers_);
  }

  RequestId get(std::string_view path) override { return send(prepare(path)); }

  RequestId post(std::string_view path, std::string_view json_body) override {
    CURL* easy = prepare(path);
    curl_.easy_setopt(easy, CURLOPT_HTTPHEADER, json_headers_);
    curl_.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, std::string(json_body).c_str());
    return send(easy);
  }

  void poll() override {
    if (transfers_.empty()) return;
    int count = 0;
    curl_.multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_.multi_info_read(multi_, &count)) {
      // Handle and result are passed by value, because the message does not outlive the handle's
      // removal in drop().
      if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
  }

 private:
  CURL* prepare(std::string_view path) {
    CURL* easy = curl_.easy_init();
    // A map keeps its entries in place, so libcurl can hold a pointer to this body while other
    // transfers come and go.
    HttpAnswer& answer = transfers_[easy] = {RequestId{++last_id_}};
    curl_.easy_setopt(easy, CURLOPT_URL, (base_url_ + std::string(path)).c_str());
    curl_.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_.easy_setopt(easy, CURLOPT_TIMEOUT, kTotalSeconds);
    curl_.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_.easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    curl_.easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_.easy_setopt(easy, CURLOPT_WRITEDATA, &answer.body);
    return easy;
  }

  RequestId send(CURL* easy) {
    curl_.multi_add_handle(multi_, easy);
    return transfers_.at(easy).id;
  }

  void finish(CURL* easy, CURLcode result) {
    HttpAnswer& answer = transfers_.at(easy);
    long status = 0;
    curl_.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    answer.http_status = static_cast<int>(status);
    // An answer of 404 still counts as complete; a transfer that broke off or never connected does
    // not.
    answer.is_complete = result == CURLE_OK;
    if (!answer.is_complete) {
      answer.body.clear();
      runtime::report_problem(base_url_ + ": " +
                              (result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_.easy_strerror(result)));
    }
    events_.post(std::move(answer));
    drop(easy);
  }

  void drop(CURL* easy) {
    curl_.multi_remove_handle(multi_, easy);
    curl_.easy_cleanup(easy);
    transfers_.erase(easy);
  }

  std::string base_url_;
  runtime::EventQueue& events_;
  // Declared before the two members below, whose initialisers call through it.
  const CurlLibrary curl_;
  CURLM* multi_ = curl_.multi_init();
  curl_slist* json_headers_ = curl_.slist_append(nullptr, "Content-Type: application/json");
  std::map<CURL*, HttpAnswer> transfers_;
  int last_id_ = 0;
};

}  // namespace

std::unique_ptr<Api> make_curl_api(const std::string& host, runtime::EventQueue& events) {
  return std::make_unique<CurlApi>(host, events);
}

}  // namespace platform
