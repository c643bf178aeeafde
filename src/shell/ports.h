#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/datetime.h"
#include "runtime/sprite.h"

namespace shell {

inline constexpr runtime::Sprite kDefaultAvatar{"spr_avatar_default"};

// A pause of the story in real time.
struct StoryWait {
  double seconds = 0;
  // On the corrected clock.
  runtime::Datetime due;
};

// What the story is waiting for.
struct StoryStatus {
  std::optional<StoryWait> wait;
  // Set while a stars gate waits.
  std::optional<int> stars_needed;
  bool is_group_gate_waiting = false;
  bool is_contact_wanted = false;
  // Empty unless the player has yet to dial it.
  std::string number_to_call;

  bool is_gate_waiting() const { return stars_needed.has_value() || is_group_gate_waiting; }
};

struct ChatCard {
  std::string name;
  runtime::Sprite avatar = kDefaultAvatar;
};

// What the shell needs of the floors above it. Unconnected, it has no story, shop or cloud, and works all the same.
struct Ports {
  // The story.
  std::function<StoryStatus()> story_status = [] { return StoryStatus{}; };
  // Drops the final full stop and fills in the story's variables.
  std::function<std::string(const std::string& text)> message_as_shown = [](const std::string& text) { return text; };

  // The messenger.
  std::function<ChatCard(const std::string& tab_name)> chat_card = [](const std::string& tab) { return ChatCard{tab}; };
  // Runs inside a slide, with the chats tab open.
  std::function<void(const std::string& tab_name)> open_chat = [](const std::string&) {};

  // Progress and the shop.
  std::function<int()> number_of_unlocked_groups = [] { return 0; };
  std::function<int()> stars_of_newest_group = [] { return 0; };
  std::function<void()> open_coins_shop = [] {};
  std::function<void()> open_lives_shop = [] {};

  // The services.
  std::function<bool()> is_ads_control_lock = [] { return false; };
  std::function<bool()> is_paying_player = [] { return false; };
  std::function<void()> cancel_notifications = [] {};
  std::function<void()> delete_last_cloud_snapshot = [] {};
  std::function<void()> delete_all_cloud_snapshots = [] {};
};

Ports& ports();

}  // namespace shell
