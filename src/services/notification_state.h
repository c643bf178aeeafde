#pragma once

#include <string_view>

#include "core/value_files.h"

namespace story {
struct PlotNode;
}

// What scheduling a push and opening it agree on.
namespace services {

inline constexpr std::string_view kPushTag = "PUSH";

// The data of the pushes. That of a dialog is followed by its slot.
inline constexpr std::string_view kDialogData = "new_dialog_";
inline constexpr std::string_view kLivesData = "all_lives_restore";
inline constexpr std::string_view kGiftData = "reward_coins";
inline constexpr std::string_view kNewMessageData = "new_message";

inline constexpr int kGiftCoins = 20;
inline constexpr int kNoSlot = -1;

// A value of the "notification" file.
template <class T>
struct NotificationValue {
  std::string_view key;
  T fallback;

  T get() const { return core::file_get_value(core::kNotificationFile, key, fallback); }
  void set(T value) const { core::file_set_value(core::kNotificationFile, key, value); }
};

inline constexpr NotificationValue<int> kLastOpenedSlot{"notification_dialog", kNoSlot};
inline constexpr NotificationValue<int> kRequestedSlot{"notification_dialog_request", kNoSlot};
inline constexpr NotificationValue<bool> kIsGiftTaken{"notification_give_coins", false};
// The whole length of the story's running wait.
inline constexpr NotificationValue<double> kWaitSeconds{"notification_new_message", 0};

// The message of a slot's dialog. Null, with a line in the log, for a slot or a message that does not exist.
const story::PlotNode* notification_dialog_message(int slot);

}  // namespace services
