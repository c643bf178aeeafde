/*
 * Drives phone calls, a picture in a chat and the adding of contacts by taps and keys, then reads
 * the screen, the wallet and the saved chats. open_at takes a test to the first node of the kind
 * it needs, whichever tab holds it, so that no test is tied to a fixed node id. The tests of the
 * contact keypad begin with the keypad already open.
 */
#include "core/wallet.h"
#include "messenger/calls/call_screen.h"
#include "messenger/contacts/add_contact.h"
#include "messenger/rooms/chat_save.h"
#include "messenger/rooms/delivery.h"
#include "messenger/viewer/photo_viewer.h"
#include "phone_calls.h"
#include "runtime/view.h"
#include "shell/ports.h"
#include "story/message_text.h"
#include "story/plot_database.h"
#include "story/required_call.h"

namespace app {
namespace {
using namespace runtime;
using messenger::CallOverlay;

constexpr int kSlideFrames = 40;

// Opens the chat of the story's first such node, at that node.
const story::PlotNode& open_at(const std::function<bool(const story::PlotNode&)>& is_wanted) {
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    const auto node = std::ranges::find_if(tab.nodes(), is_wanted);
    if (node == tab.nodes().end()) continue;
    messenger::chat_room_add_and_open(tab.name(), story::message_get_first_sub_id(*node));
    return *node;
  }
  throw std::logic_error("the story has no such node");
}

TEST_F(PhoneCalls, ACouponPaysAndEndsItsCall) {
  call("783635");
  EXPECT_TRUE(game->wait_text("Call ended", 120));
  EXPECT_EQ(core::wallet().player_coins, core::kStartingCoins + 25);
}

TEST_F(PhoneCalls, DiallingTheRequiredNumberBringsTheNextMessage) {
  const auto& node = open_at([](const auto& each) { return each.type == story::NodeType::call_player; });
  // The number has to be registered as required before the chat is left, or the call would be
  // dialled too early to count.
  ASSERT_TRUE(game->wait_until([] { return !story::required_call().number.empty(); }));
  game->key(Key::backspace);
  game->wait(kSlideFrames);
  call(node.call_number);
  tap_handset();
  ASSERT_TRUE(game->wait_until([] { return story::required_call().state == story::RequiredCall::State::none; }));
  // The saved chat has moved on to the node after the call, which shows that the story went on and
  // not only that the call closed.
  EXPECT_EQ(messenger::chat_records_load().front().track.node, node.next_node()->id);
}

TEST_F(PhoneCalls, ACallThatTheGameWasKilledInRingsAgain) {
  // Copies the tab's name, which is needed again after the game has been relaunched.
  const std::string tab = open_at([](const auto& each) { return each.call_name == "call_zav"; }).tab_name;
  ASSERT_TRUE(game->wait_text("Accept"));
  tap_handset(messenger::Column::right);
  game->key(Key::backspace);
  game->wait(kSlideFrames);
  // The back key does not leave an accepted call: the speaker button is still there and the chat
  // is still open.
  ASSERT_TRUE(game->has_text("speaker") && story::open_chat_of(tab));

  // Launching in the middle of the call stands for the kill. The call then rings from the start,
  // with Accept in the right column and Decline in the left.
  launch();
  shell::ports().open_chat(tab);
  ASSERT_TRUE(game->wait_text("Decline"));
  tap_handset(messenger::Column::left);
  ASSERT_TRUE(game->wait_until([] { return !exists<CallOverlay>(); }));

  // A declined call is settled, so a second launch must not ring within 300 frames.
  launch();
  shell::ports().open_chat(tab);
  EXPECT_FALSE(game->wait_text("Decline", 300));
}

TEST_F(PhoneCalls, APictureOpensFromItsBubbleAndComesBackToIt) {
  open_at([](const auto& each) { return !each.is_player() && each.text.starts_with("PHOTO:"); });
  game->wait(5);
  Vec2 point{200, view_size().y};
  // Where the bubble stands depends on the text around it, so taps climb from the bottom edge in
  // steps of 100 until one opens the picture. The step is also taken after the tap that succeeds,
  // which leaves the point 100 above the bubble's tap.
  for (; point.y > 200 && !messenger::is_ui_photo_showed(); point.y -= 100) game->tap(point);
  ASSERT_TRUE(messenger::is_ui_photo_showed());
  game->wait(kSlideFrames);
  EXPECT_LT(game->pixel({5, 5}).b, 10);

  game->tap(point);
  ASSERT_TRUE(game->wait_until([] { return !messenger::is_ui_photo_showed(); }));
  // With the viewer closed, a pixel that is not white at the middle of the picture's box shows
  // that the picture is back in its bubble.
  const Vec2 middle = find<messenger::o_ui_photo_controller>()->picture_box().centre();
  EXPECT_NE(game->pixel(middle), kWhite);
}

class AddContact : public PhoneCalls {
 protected:
  // The steps live in open() because ASSERT_TRUE needs a function that returns void, which a
  // constructor is not. A fatal failure here keeps the test body from running.
  AddContact() { open(); }

  void open() {
    ASSERT_TRUE(game->tap_text("Add"));
    game->wait(2 * kSlideFrames);
  }
  // "<" deletes and "?" searches.
  void press(std::string_view keys) {
    const auto& keypad = find<messenger::o_menu_add_contact>()->keypad();
    for (const char key : keys) game->tap(keypad.key_centre(messenger::ContactKeypad::kKeys.find(key)));
  }
  void tap_result(std::string_view hint) {
    ASSERT_TRUE(game->wait_text(hint));
    game->wait(30);
    game->tap_text(hint);
    game->wait(kSlideFrames);
  }
};

TEST_F(AddContact, TheFieldHoldsSixDigitsRestsDuringASearchAndStartsAnewAfterIt) {
  press("<?");
  EXPECT_FALSE(game->wait_text("Searching", 60));
  // The 7 is dropped as a seventh digit, and "<" and 9 do nothing because "?" has already begun
  // the search. The field therefore still reads 123 456.
  press("1234567?<9");
  EXPECT_TRUE(game->has_text("123 456"));
  ASSERT_TRUE(game->wait_text("Searching... 0%", 30));
  EXPECT_FALSE(game->wait_text("User not found", 200));
  ASSERT_TRUE(game->wait_text("User not found"));
  press("<");
  EXPECT_EQ(game->find_text("123")->text, "123 45");
  // The first digit typed after a search clears the field, even though a digit was deleted in
  // between: the result is 987, not 123 459.
  press("987");
  EXPECT_EQ(game->find_text("987")->text, "987");
}

TEST_F(AddContact, APersonIsAddedOnceAndTheirChatOpens) {
  press("103566?");
  tap_result("Tap here");
  ASSERT_TRUE(story::open_chat_of("T_Admin"));
  EXPECT_TRUE(game->wait_text(story::message_get_by_id("T_Admin", 1)->text));

  game->key(Key::backspace);
  game->wait(kSlideFrames);
  open();
  press("103566?");
  // Tapping the hint for a known contact opens no chat, so the menu stays where it was.
  tap_result("Contact already added");
  EXPECT_EQ(shell::active_menu(), shell::Menu::add_contact);
  game->key(Key::backspace);
  EXPECT_EQ(shell::active_menu(), shell::Menu::chats);
}

}  // namespace
}  // namespace app
