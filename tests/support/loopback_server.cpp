/*
 * Serves HTTP from one background thread. The constructor binds, listens and notes the address
 * before it starts the thread, so a client can connect as soon as the object exists. The thread
 * takes one client at a time, passes the request to the handler, sends its text back and closes
 * the connection. The destructor ends that loop.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/diagnostics.h"

namespace support {
namespace {

// The game's requests are small enough to arrive in one piece.
constexpr std::size_t kLongestRequest = 8192;

void serve(int listener, const LoopbackServer::Handler& handler) {
  for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
    std::string request(kLongestRequest, '\0');
    // A failed read gives -1, which becomes an empty request here.
    request.resize(std::max<ssize_t>(recv(client, request.data(), request.size(), 0), 0));
    const std::string body = handler(request);
    const auto answer =
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
  }
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays zero, so the system picks a free one, and getsockname reads it back into the
  // same struct.
  sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&place);
  socklen_t size = sizeof place;
  if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, generic, &size) != 0) {
    throw runtime::Error("the loopback server cannot listen");
  }
  address_ = fmt::format("127.0.0.1:{}", ntohs(place.sin_port));
  thread_ = std::thread(serve, socket_, std::move(handler));
}

LoopbackServer::~LoopbackServer() {
  // Shutdown wakes the blocked accept with an error, which ends the loop. The descriptor is closed
  // only after the join, since the thread uses it until then.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
}

}  // namespace support
