/*
 * Sends requests over a real socket to a server inside the test and waits, frame by frame, for the
 * answer with the matching id. The server repeats the request it got, so the method, content type
 * and body can be read from the answer.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include "runtime/events.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace platform {
namespace {

using testing::HasSubstr;

struct Inbox : runtime::Object, runtime::Listener<HttpAnswer> {
  // Only the newest answer is kept, so a request should be awaited before the next one is sent.
  void on_event(const HttpAnswer& event) override { answer = event; }
  HttpAnswer answer;
};

class HttpTest : public support::TestGame {
 protected:
  void connect_to(const std::string& host) {
    write_data("config.json", R"({"api_host": ")" + host + R"("})");
    relaunch();
  }

  // The library's own time-out ends every request, so this wait is bounded.
  HttpAnswer await(RequestId id) {
    const Inbox& inbox = runtime::create<Inbox>(0);
    while (inbox.answer.id != id) {
      game->wait();
      // Lets other threads run while the answer is on its way.
      std::this_thread::yield();
    }
    return inbox.answer;
  }

  support::LoopbackServer server{[](const std::string& request) {
    // 1 << 20 is 1,048,576 bytes, more than the client accepts.
    return request.starts_with("GET /huge") ? std::string(1 << 20, 'x') : request;
  }};
};

TEST_F(HttpTest, SpeaksToARealServerAndBoundsTheAnswer) {
  connect_to("http://" + server.address());
  const HttpAnswer echo = await(api().post("/prod/coupon", R"({"coupon":"1"})"));
  EXPECT_TRUE(echo.is_complete);
  EXPECT_EQ(echo.http_status, 200);
  EXPECT_THAT(echo.body, testing::AllOf(HasSubstr("POST /prod/coupon"), HasSubstr("application/json"),
                                        HasSubstr(R"({"coupon":"1"})")));
  EXPECT_FALSE(await(api().get("/huge")).is_complete);
  EXPECT_TRUE(game->has_output("the answer is too long"));
}

TEST_F(HttpTest, ABareHostMeansHttpsWhichAPlainServerCannotAnswer) {
  // Without a scheme the client starts with TLS, which this server does not speak.
  connect_to(server.address());
  EXPECT_FALSE(await(api().get("/prod/timer")).is_complete);
}

}  // namespace
}  // namespace platform
