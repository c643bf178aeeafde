#pragma once

#include <functional>
#include <string>
#include <thread>

namespace support {

// A real HTTP server on this machine, for as long as it lives. It answers each request with status 200.
class LoopbackServer {
 public:
  // Gives the body for a request's text; it runs on the server's thread.
  using Handler = std::function<std::string(const std::string& request)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  // "127.0.0.1:<port>".
  const std::string& address() const { return address_; }

 private:
  int socket_;
  std::string address_;
  std::thread thread_;
};

}  // namespace support
