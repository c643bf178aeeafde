/*
 * Dials service codes on the real dial pad, or hands them straight to the validators, and checks
 * what they change in the story, the level groups, the wallet and the debug mode. A recognised
 * code runs in place of a call, so the absence of the call overlay is part of the proof, and a
 * number that is no code still rings. Debug mode adds buttons that ask for a target as text.
 */
#include "app/service_codes/digest_codes.h"
#include "core/debug.h"
#include "core/offers.h"
#include "core/strings.h"
#include "core/wallet.h"
#include "economy/level_progress.h"
#include "messenger/calls/call_screen.h"
#include "messenger/rooms/chat_save.h"
#include "phone_calls.h"
#include "runtime/digest.h"
#include "services/purchases.h"
#include "story/pending_chat.h"

namespace app {
namespace {
using namespace runtime;

using ServiceCodes = PhoneCalls;

int unlocked_groups() { return economy::level_progress().number_of_unlocked_groups; }

// The digits before the first star vouch for the exact text after it and for the kind of code.
// Group 5 therefore has one digest when written 5 and another when written 05, and neither works
// with the other's spelling.
TEST_F(ServiceCodes, ADigestVouchesForOneTargetOfOneKind) {
  EXPECT_EQ(calls_dialog_jump_code_validate("3632286*11*2"), (story::DayBranch{11, 2}));
  EXPECT_EQ(calls_level_list_unlock_code_validate("0232220*5"), 5);
  EXPECT_EQ(calls_level_list_lock_code_validate("8822238*2"), 2);
  EXPECT_EQ(calls_level_list_unlock_code_validate("6283422*05"), 5);

  for (const char* text : {"", "*", "**", "3632286*11*3", "3632286*11*2*", "0232220*05", "0232220*5*", "0232220"}) {
    EXPECT_FALSE(calls_dialog_jump_code_validate(text) || calls_level_list_unlock_code_validate(text) ||
                 calls_level_list_lock_code_validate(text))
        << text;
  }
  // The same text unlocks group 5 above, yet it does not pass as a lock code.
  EXPECT_FALSE(calls_level_list_lock_code_validate("0232220*5"));
}

TEST_F(ServiceCodes, GroupCodesRunInPlaceOfACall) {
  call("0232220*5");
  EXPECT_EQ(unlocked_groups(), 5);
  // The number is the count that remains, not how many to take away: from 5 it leads to 2, not to
  // 3.
  call("8822238*2");
  EXPECT_EQ(unlocked_groups(), 2);
  EXPECT_TRUE(game->has_text("8822238*2"));
  EXPECT_FALSE(exists<messenger::CallOverlay>());
  // One digit off the working code, so it is dialled as an ordinary number.
  call("0232221*5");
  EXPECT_TRUE(exists<messenger::CallOverlay>());
}

TEST_F(ServiceCodes, AJumpCodeDeliversItsBranchAfterASecondAndAnUnknownOneNothing) {
  call("2223437*99*99");
  EXPECT_FALSE(story::new_pending_chat() || exists<messenger::CallOverlay>());

  call("3632286*11*2");
  EXPECT_EQ(shell::active_menu(), shell::Menu::chats);
  // The two waits bracket the one second of delay: nothing after 50 frames, delivered by 65.
  game->wait(50);
  EXPECT_FALSE(messenger::chat_room_is_exist("T_Admin"));
  game->wait(15);
  EXPECT_TRUE(messenger::chat_room_is_exist("T_Admin"));
  EXPECT_EQ(unlocked_groups(), 0);
}

TEST_F(ServiceCodes, DebugPromptsJumpOnlyToWhatExistsAndUnlockEveryGroup) {
  call("1859062#*");
  // A failed assertion ends this lambda alone; the test goes on to its next step.
  const auto answer = [this](std::string_view button, std::string_view text) {
    ASSERT_TRUE(game->tap_text(button) && game->type(text));
    game->wait(2);
  };
  // An unknown tab, a node that does not exist, one that is not a number, and none at all.
  for (const char* text : {"T_Nobody,1", "T_Admin,9999", "T_Admin,x", "T_Admin"}) answer("по сюжету", text);
  answer("по номеру", "99-99");
  // That button lies over the top row of keys and takes its press: the code stays as it was dialled.
  EXPECT_TRUE(game->has_text("1859062#*"));
  EXPECT_FALSE(game->has_text("1859062#*1"));
  EXPECT_FALSE(story::new_pending_chat());
  EXPECT_EQ(unlocked_groups(), 0);

  answer("по сюжету", "T_Admin,2");
  EXPECT_EQ(story::new_pending_chat(), (story::PendingChat{"T_Admin", {2, 1}}));
  // Unlike a dialled jump code, which leaves the groups at 0, a jump from the prompt unlocks them
  // all.
  EXPECT_EQ(unlocked_groups(), economy::kGroupCount);
  EXPECT_FALSE(game->has_text("по сюжету"));

  // The jump left the dial pad, and an empty number brings it back with the debug buttons still on
  // it.
  call("");
  answer("по номеру", "11-2");
  EXPECT_EQ(story::new_pending_chat(), (story::PendingChat{"T_Admin", {1}}));
  // The same code a second time turns debug mode off, and the buttons go with it.
  call("1859062#*");
  EXPECT_FALSE(game->has_text("по сюжету"));
}

TEST_F(ServiceCodes, AnOfferOpensEvenForAPayingPlayerAndEmptiesTheField) {
  services::in_app_set_paying_player(true);
  call("80246*2");
  EXPECT_EQ(core::offers().special_offer_number, 26);
  EXPECT_TRUE(game->has_text("Enter A Number"));
}

TEST_F(ServiceCodes, TheProblemReportEndsWithTheSaveBackwards) {
  call("81926480516");
  const std::vector<std::string> sent = game->take_outbox();
  const auto mail = std::ranges::find_if(sent, [](const auto& line) { return line.find("mailto:") != line.npos; });
  ASSERT_NE(mail, sent.end());
  std::string save = core::string_reverse(base64_encode(core::debug_get_savefile()));
  // Of the characters of base64, just these three need escaping in the link. No replacement
  // contains one of them, so the order does not matter.
  for (const auto& [plain, escaped] : {std::pair("=", "%3D"), {"+", "%2B"}, {"/", "%2F"}}) {
    save = core::string_replace_all(save, plain, escaped);
  }
  EXPECT_NE(mail->find("subject=Bug%20Report&body=Quendrel%20v"), mail->npos) << *mail;
  // The closing quote right after the save shows that nothing follows it in the body.
  EXPECT_NE(mail->find("%0A" + save + "\""), mail->npos) << *mail;
}

TEST_F(ServiceCodes, TheLastSnapshotComesBackUntilItIsDeleted) {
  // A little over two minutes of play at 60 frames a second, enough for a snapshot to be taken.
  constexpr int kSnapshotFrames = 7300;
  options.device.system = platform::System::ios;
  launch();
  core::player_coins_change(+1);
  game->wait(kSnapshotFrames);
  // Earned after the snapshot, so restoring must take these away and keep the single coin from
  // before it.
  core::player_coins_change(+100);
  call("5102948*1");
  game->wait(60);
  EXPECT_EQ(core::wallet().player_coins, core::kStartingCoins + 1);

  core::player_coins_change(+100);
  call("815069237");
  call("5102948*1");
  // With the snapshot deleted, the restore code changes nothing: 1 coin and the second 100 remain.
  EXPECT_EQ(core::wallet().player_coins, core::kStartingCoins + 101);
}

TEST_F(ServiceCodes, TheConfigurationMayReplaceACodeAndKeepsTheOthers) {
  write_data("other.json", R"({"service_codes": {"toggle_debug_mode": "7"}})");
  options.config_file = data_folder.path("other.json");
  launch();
  call("7");
  EXPECT_TRUE(core::debug_is_debug_mode());
  // The configuration does not name this code, so it keeps working and opens a field that takes
  // text.
  call("###300***");
  EXPECT_TRUE(game->type("ignored"));
}

}  // namespace
}  // namespace app
