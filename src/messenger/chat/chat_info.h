#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/header_buttons.h"
#include "shell/marks.h"

namespace messenger {

// Whom or what an info screen describes.
struct InfoSubject {
  std::string display_name;
  runtime::Sprite avatar;
  // Empty for a group.
  std::string character;
  // Of a group, as character keys; the player comes first unless only listening.
  std::vector<std::string_view> participants;
  // The group that the screen describes, or from whose screen it was opened; else empty.
  std::string group_tab_name;
};

// The screen about a character or a group, over the open chat.
class o_chat_info : public runtime::Object, public shell::ChatInfoView {
 public:
  static constexpr int kDepth = -99;

  explicit o_chat_info(InfoSubject subject) : subject_(std::move(subject)) {}

  void draw_chat_info() const;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override { draw_chat_info(); }

  bool is_group() const { return !subject_.participants.empty(); }
  void close();
  void raise_reputation() const;
  void step_participants();
  runtime::Rect participant_box(std::size_t index) const;
  void draw_participants() const;
  void draw_character() const;

  InfoSubject subject_;
  shell::HeaderButtons header_buttons_;
  std::optional<std::size_t> selected_avatar_;
};

// Each replaces the info screen that is up.
void go_to_info(const std::string& tab_name);
// Its back button returns to the group's screen, if one is named.
void go_to_character_info(const std::string& character, const std::string& group_tab_name = "");

}  // namespace messenger
