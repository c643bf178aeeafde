/*
 * Checks what passes between the game and the device around it: text dialogs, the clipboard, web
 * requests, opened pages and mail, and the configuration file. Witness gathers dialog answers, web
 * answers and stray input in one list, so a single comparison proves both their order and that
 * nothing else arrived. The configuration tests set their options first and then relaunch, because
 * the file is read at launch.
 */
#include <gmock/gmock.h>

#include "platform/config.h"
#include "platform/dialogs.h"
#include "platform/http.h"
#include "runtime/diagnostics.h"
#include "runtime/engine.h"
#include "runtime/events.h"
#include "runtime/input_state.h"
#include "support/test_game.h"

namespace platform {
namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::HasSubstr;

struct Witness : Object, Listener<DialogAnswer>, Listener<HttpAnswer> {
  void on_event(const DialogAnswer& answer) override { heard.push_back(answer.text.value_or("cancelled")); }
  void on_event(const HttpAnswer& answer) override { heard.push_back(answer.is_complete ? answer.body : "failed"); }
  void on_step() override {
    // A press, release or Enter that gets past an open dialog shows up as an extra entry in the
    // list.
    if (pointer().is_pressed || pointer().is_released || is_key_pressed(Key::enter)) heard.emplace_back("input");
  }
  std::vector<std::string> heard;
};

using DeviceTest = support::TestGame;

TEST_F(DeviceTest, DialogsQueueAndKeepTheInputFromTheGame) {
  const Witness& witness = create<Witness>(0);
  dialogs().ask_text("First?", "old");
  dialogs().ask_text("Second?", "");
  dialogs().ask_text("Third?", "kept");
  game->wait();
  EXPECT_FALSE(game->has_text("Second?"));
  // type also confirms the first dialog. The typed text replaces the initial one, and each \b
  // takes away a whole letter, not a byte: ноль becomes но, then нос.
  ASSERT_TRUE(game->type("ноль\b\bс"));
  ASSERT_TRUE(game->tap_text("Cancel"));
  ASSERT_TRUE(game->tap_text("OK"));
  game->wait();
  EXPECT_THAT(witness.heard, ElementsAre("нос", "cancelled", "kept"));
}

// So that a level shown by the editor's Export can be taken out of the window.
TEST_F(DeviceTest, ControlAndCCopiesTheTextOfTheField) {
  const Witness& witness = create<Witness>(0);
  dialogs().ask_text("Copy this string", "{\"level_w\":6}");
  game->wait();
  game->engine().input.type({kCopyRequest});
  game->wait();
  EXPECT_EQ(game->engine().clipboard.take(), "{\"level_w\":6}");
  ASSERT_TRUE(game->tap_text("OK"));
  EXPECT_THAT(witness.heard, ElementsAre("{\"level_w\":6}"));
  // The dialog is gone, so there is no field to copy from.
  game->engine().input.type({kCopyRequest});
  game->wait();
  EXPECT_FALSE(game->engine().clipboard.take());
}

TEST_F(DeviceTest, WithoutAHostTimeAndCouponsAreAnsweredLocally) {
  // The file maps a code to its amount; a code can be consumed once, so the second post gets a
  // different answer.
  write_data("coupons.json", R"({"777": 25})");
  const Witness& witness = create<Witness>(0);
  api().get("/prod/timer");
  api().post("/prod/coupon", R"({"coupon": "777"})");
  api().post("/prod/coupon", R"({"coupon": "777"})");
  // Only requests made after this switch fail; the three before it are still answered.
  game->set_server(false);
  api().get("/prod/timer");
  game->wait();
  EXPECT_THAT(witness.heard, ElementsAre("2026-03-14 12:00:00", HasSubstr(R"("amount":25,"consumed":true)"),
                                         HasSubstr(R"("consumed":false)"), "failed"));
}

TEST_F(DeviceTest, PagesAndMailLeavePercentEncoded) {
  opener().open_page("https://example.com/a b?x=`ls`");
  // A file address leaves nothing in the outbox, which is why three requests give two entries.
  opener().open_page("file:///etc/passwd");
  // A bare & would end the subject, so it becomes %26; é is two bytes in UTF-8 and gives %C3%A9.
  opener().compose_mail("help@example.com", "A&B", "é\n");
  EXPECT_THAT(game->take_outbox(), ElementsAre(HasSubstr("https://example.com/a%20b?x=%60ls%60"),
                                               HasSubstr("mailto:help@example.com?subject=A%26B&body=%C3%A9%0A")));
}

TEST_F(DeviceTest, AConfigurationOverridesOnlyItsKeysAndIsChecked) {
  write_save("own.json", R"({"support_email": "me@example.org"})");
  options.config_file = save_folder.path("own.json");
  relaunch();
  EXPECT_EQ(config().support_email, "me@example.org");
  EXPECT_THAT(config().maker_site_url, HasSubstr("example.com"));
  // One value has the wrong type, the other asks for plain http to a public host, which HttpTest
  // uses only with its loopback server. Either stops the launch with an error naming the key.
  for (const char* bad : {R"({"api_host": 5})", R"({"api_host": "http://example.com"})"}) {
    write_save("own.json", bad);
    EXPECT_THAT([&] { relaunch(); }, testing::ThrowsMessage<Error>(HasSubstr("api_host")));
  }
}

// A misspelt key would otherwise keep its default without a word.
TEST_F(DeviceTest, AConfigurationNamesTheKeysThatTheGameDoesNotKnow) {
  write_save("own.json", R"({"suport_email": "me@example.org", "support_email": "me@example.org",
                            "service_codes": {"dump_save": "1", "dump_sav": "2"}, "analytics_keys": {"web": ["", ""]}})");
  options.config_file = save_folder.path("own.json");
  relaunch();
  EXPECT_EQ(config().service_codes.dump_save, "1");
  const std::string file = options.config_file;
  EXPECT_TRUE(game->has_output(file + ": \"suport_email\" is not a setting of the game; it is left out"));
  EXPECT_TRUE(game->has_output(file + ": \"service_codes.dump_sav\" is not a setting of the game; it is left out"));
  // The closing quote ties the search to the end of a reported key; the correctly spelt one must
  // not be named.
  EXPECT_FALSE(game->has_output("support_email\""));
  EXPECT_FALSE(game->has_output("web"));
  EXPECT_FALSE(game->has_output("config.json"));
}

}  // namespace
}  // namespace platform
