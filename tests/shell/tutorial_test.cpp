/*
 * Follows the tutorial ring as the player moves between screens. Fake map and info screens stand
 * in for the real ones, and a test sets the map's flags to put the controller in a given state.
 * After each change the ring's resting place is read again, and an empty position means there is
 * nothing to point at. Progress is checked through the save, which a new boot reads back.
 */
#include "shell/tutorial.h"

#include "phone.h"
#include "shell/pop_up.h"

namespace shell {
namespace {
using namespace runtime;

class FakeMap : public Object, public LevelMapView {
 public:
  static constexpr Vec2 kFirstLevel{160, 491};

  bool is_hacking() const override { return hacking; }
  bool is_newest_group_hacked() const override { return hacked; }
  bool is_playing_first_level() const override { return playing; }
  double newest_group_x() const override { return 320; }
  Vec2 first_level_position() const override { return kFirstLevel; }

  bool hacking = false;
  bool hacked = false;
  bool playing = false;
};

class FakeInfo : public Object, public ChatInfoView {};

class Tutorials : public Phone {
 protected:
  static constexpr Vec2 kBackArrow{50, 50};

  // Where the ring comes to rest.
  std::optional<Vec2> ring() {
    // Without settling first, a ring still on its way would give a passing position.
    settle();
    return find<o_tutorial_controller>()->ring_position();
  }
};

TEST_F(Tutorials, TheFirstLeadsToTheFirstLevelAndWalksAWandererBack) {
  menu_register_screen<FakeMap>(Menu::game);
  ports().open_chat("T_Michael");
  tutorial_chat_check("T_Michael", 48, 2);
  EXPECT_EQ(ring(), kBackArrow);
  destroy_all<FakeChat>();
  EXPECT_EQ(ring(), menu_tab_icon_centre(Menu::game));
  menu_go_to(Menu::game);
  // The x of 320 is what the fake map answers for its newest group.
  EXPECT_EQ(ring(), Vec2(320, 887.25));

  menu_go_to(Menu::chats);
  ports().open_chat("T_Michael");
  EXPECT_EQ(ring(), kBackArrow);

  destroy_all<FakeChat>();
  menu_go_to(Menu::game);
  find<FakeMap>()->hacking = true;
  EXPECT_EQ(ring(), std::nullopt);
  // The hacking flag stays set from the step before, so this also shows that a hacked group brings
  // the ring back regardless of it.
  find<FakeMap>()->hacked = true;
  EXPECT_EQ(ring(), FakeMap::kFirstLevel);
  find<FakeMap>()->playing = true;
  EXPECT_EQ(ring(), std::nullopt);
  EXPECT_EQ(read_save("tutorial"), R"({"interface_tutorial":-4})");
}

TEST_F(Tutorials, FollowingTheRingAddsAContactOrOpensTheDialPad) {
  for (const auto& [tutorial, goal] :
       {std::pair(Tutorial::add_new_contact, Menu::add_contact), std::pair(Tutorial::call_player, Menu::calls)}) {
    if (tutorial == Tutorial::add_new_contact) menu_go_to(Menu::reward);
    tutorial_start(tutorial);
    // The ring is asked for again before the second tap, since the first may have moved it. With
    // no ring the tap falls on the origin instead of reading an empty optional.
    game->tap(ring().value_or(Vec2()));
    game->tap(ring().value_or(Vec2()));
    settle();
    EXPECT_EQ(active_menu(), goal);
    EXPECT_FALSE(tutorial_is_active(tutorial));
  }
}

TEST_F(Tutorials, TheInfoTutorialHidesUnderPopUpsAndEndsWhenTheInfoCloses) {
  ports().open_chat("T_Michael");
  tutorial_chat_check("T_Michael", 223, std::nullopt);
  const PopUpRef loading = ui_pop_up_loading();
  EXPECT_EQ(ring(), std::nullopt);
  loading.destroy();
  EXPECT_EQ(ring(), Vec2(590, 50));

  const Ref<FakeInfo> info = create<FakeInfo>(0);
  settle();
  EXPECT_TRUE(tutorial_is_active(Tutorial::open_info));
  info.destroy();
  settle();
  EXPECT_FALSE(tutorial_is_active(Tutorial::open_info));
}

TEST_F(Tutorials, OnlyTheirOwnMessagesStartThemAndOnlyAValidSaveResumesOne) {
  // Near misses: message 48 with part 1, where part 2 starts the tutorial, and message 25 in
  // another chat than T_General.
  tutorial_chat_check("T_Michael", 48, 1);
  tutorial_chat_check("T_Michael", 25, std::nullopt);
  EXPECT_EQ(read_save("tutorial"), "");
  tutorial_chat_check("T_General", 25, 3);
  boot();
  EXPECT_TRUE(tutorial_is_active(Tutorial::mini_game_second_time));

  // The values are pasted in as raw JSON, so the last one is a text, not a number.
  for (const std::string saved : {"5", "-1", "\"x\""}) {
    write_save("tutorial", R"({"interface_tutorial":)" + saved + "}");
    boot();
    EXPECT_EQ(find<o_tutorial_controller>()->current_tutorial(), std::nullopt) << saved;
  }
}

}  // namespace
}  // namespace shell
