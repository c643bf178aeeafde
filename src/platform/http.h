#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class RequestId : int {};

// The asynchronous event that ends a request, one way or the other.
struct HttpAnswer {
  RequestId id{};
  // False when no whole answer came: no network, a time-out, a bad certificate, too long a body.
  bool is_complete = false;
  int http_status = 0;
  std::string body;
};

// Requests to the game's API, by path: "/prod/timer". They never block a frame.
class Api {
 public:
  virtual ~Api() = default;

  virtual RequestId get(std::string_view path) = 0;
  virtual RequestId post(std::string_view path, std::string_view json_body) = 0;
  // Runs between frames.
  virtual void poll() {}
};

Api& api();

}  // namespace platform
