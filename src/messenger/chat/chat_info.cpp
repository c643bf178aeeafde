/*
 * Shows a screen about one character or a whole group, over the open chat. Both entry functions
 * build a subject and replace the screen that is up, and a subject with participants is what makes
 * it a group. The layout hangs on the portrait: the name, the participants and the description are
 * all placed down from it, while the reputation is placed up from the bottom. Tapping a
 * participant slides to that character's screen, which remembers the group so that going back can
 * rebuild it.
 */
#include "messenger/chat/chat_info.h"

#include <algorithm>

#include "core/debug.h"
#include "core/palette.h"
#include "core/vibration.h"
#include "localisation/interface_text.h"
#include "messenger/chat/layout.h"
#include "messenger/rooms/chat_rooms.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "shell/back_button.h"
#include "shell/modal.h"
#include "shell/painters.h"
#include "shell/slide.h"
#include "shell/strips.h"
#include "story/cast.h"
#include "story/plot_node.h"
#include "story/reputation.h"

namespace messenger {

using namespace runtime;
using localisation::language_interface_get_string;
using shell::SlideDirection;

namespace {

constexpr Sprite kPlayerAvatar{"spr_avatar_player"};
// Nobody has a relationship with a machine.
constexpr std::string_view kDiaryBot = "bot";

constexpr double kPortraitSize = 420;
constexpr double kPortraitMargin = 64;
constexpr double kNameToDetails = 47;
constexpr double kDescriptionWidth = 530;
constexpr double kDescriptionSpacing = 40;
constexpr double kReputationFromBottom = 164;
constexpr double kReputationMargins = 150;

constexpr double kCountToParticipants = 66;
constexpr double kParticipantSize = 100;
constexpr double kParticipantPitch = 170;
constexpr double kParticipantToLabel = 29;
constexpr double kLabelScale = 0.95;
// Comes to 158, which keeps 12 free between neighbouring labels.
constexpr double kLabelWidth = kParticipantPitch - 12;

Rect portrait_box() {
  const double top = list_area().y + core::screen_shift_top() + kPortraitMargin;
  return {(core::view_w() - kPortraitSize) / 2, top, kPortraitSize, kPortraitSize};
}

double name_middle() { return portrait_box().bottom() + kPortraitMargin; }

Color color_of_reputation(double reputation) {
  // Only exactly zero is neutral; the smallest fraction either way already has a colour.
  if (reputation == 0) return kBlack;
  return reputation > 0 ? core::color_green : core::color_red;
}

void show(InfoSubject subject) {
  // The old screen goes first, so there is never more than one. The subject comes by value and
  // does not depend on the screen destroyed here.
  destroy_all<o_chat_info>();
  create<o_chat_info>(o_chat_info::kDepth, std::move(subject));
}

}  // namespace

void go_to_info(const std::string& tab_name) {
  std::vector<std::string_view> characters = chat_room_get_characters(tab_name);
  if (!chat_room_is_group_chat(tab_name)) {
    // A private chat opens its first character directly; without any characters, the tab name
    // serves as the character key.
    go_to_character_info(characters.empty() ? tab_name : std::string(characters.front()));
    return;
  }
  if (!chat_room_get_is_listening(tab_name)) characters.insert(characters.begin(), story::kPlayer);
  show({chat_room_get_name(tab_name), chat_room_get_avatar(tab_name), "", std::move(characters), tab_name});
}

void go_to_character_info(const std::string& character, const std::string& group_tab_name) {
  // The empty participant list marks a single character, even when a group's tab name comes along
  // for the way back.
  show({story::characters_get_name(character), story::characters_get_avatar(character), character, {}, group_tab_name});
}

void o_chat_info::on_create() {
  header_buttons_.left = {.icon = shell::HeaderIcon::back_arrow, .action = {*this, &o_chat_info::close}};
  if (core::debug_is_debug_mode())
    header_buttons_.right = {.label = "REP+", .action = {*this, &o_chat_info::raise_reputation}};
}

void o_chat_info::on_step() {
  shell::ui_header_button_step(header_buttons_, *this, core::screen_shift_top());
  step_participants();
  if (shell::is_back_button_pressed(*this)) close();
}

void o_chat_info::close() {
  core::log("close info");
  // A group's own screen carries its tab name too, so the name alone is not enough: without the
  // first test, going back from a group would open the same group again.
  const bool returns_to_group = !is_group() && !subject_.group_tab_name.empty();
  // Holds its own copy of the tab name, because opening the group's screen destroys this one and
  // its subject.
  const Action to_group = [tab_name = subject_.group_tab_name] { go_to_info(tab_name); };
  shell::ui_universal_transition(this, SlideDirection::back,
                                 returns_to_group ? to_group : Action(destroy_all<o_chat_info>));
}

void o_chat_info::raise_reputation() const {
  constexpr double kBeyondTheBest = 5;
  // A group has no character key to set a reputation for.
  if (!is_group()) story::reputation_set(subject_.character, kBeyondTheBest);
}

Rect o_chat_info::participant_box(std::size_t index) const {
  // Centres the row on the screen. Three participants get -1, 0 and 1 pitches from the middle, two
  // get -0.5 and 0.5, which is 85 to either side. The subtraction is unsigned, so the list must
  // not be empty; callers ask only for indexes inside it.
  const double from_middle = static_cast<double>(index) - static_cast<double>(subject_.participants.size() - 1) / 2;
  return {core::view_w() / 2 + from_middle * kParticipantPitch - kParticipantSize / 2,
          name_middle() + kNameToDetails + kCountToParticipants, kParticipantSize, kParticipantSize};
}

void o_chat_info::step_participants() {
  // Found afresh on each step, so the highlight goes as soon as the finger lifts or slides off, or
  // when a pop-up or a slide takes over.
  selected_avatar_.reset();
  if (shell::is_pop_up_showed() || shell::is_ui_transition_in_progress()) return;
  for (std::size_t i = 0; i < subject_.participants.size(); ++i) {
    // The touch area is the circle inside the box, with a radius of 50, so the corners do not
    // react.
    const bool is_touched = distance(pointer().position, participant_box(i).centre()) <= kParticipantSize / 2;
    // The player is listed but has no screen to open.
    if (!is_touched || subject_.participants[i] == story::kPlayer) continue;
    if (pointer().is_held) selected_avatar_ = i;
    if (!pointer().is_released) continue;
    core::vibration_tap();
    // The key is copied into a string and the group's name into the closure, so neither needs this
    // screen once the slide replaces it.
    shell::ui_universal_transition(this, SlideDirection::forward,
                                   [character = std::string(subject_.participants[i]),
                                    group = subject_.group_tab_name] { go_to_character_info(character, group); });
  }
}

void o_chat_info::draw_chat_info() const {
  const double middle = core::view_w() / 2;
  // Painted first, as everything after it lies on top.
  draw_rect(view_rect(), core::color_chat_bg.current());
  shell::ui_draw_no_internet_banner();
  shell::draw_top_bar();
  draw_text(language_interface_get_string("%chat_info_caption%"),
            {middle, core::screen_shift_top() + shell::kHeaderHeight / 2},
            {.font = core::f_chat_bold, .color = kWhite, .anchor = Anchor::centre});
  shell::ui_header_button_draw(header_buttons_, core::screen_shift_top());

  shell::ui_draw_avatar(subject_.avatar, portrait_box());
  draw_text(subject_.display_name, {middle, name_middle()},
            {.font = core::f_info_name,
             .color = core::color_black,
             .anchor = Anchor::centre,
             .scale = scale_to_fit(subject_.display_name, core::f_info_name, kDescriptionWidth)});
  if (is_group()) {
    draw_participants();
  } else {
    draw_character();
  }
}

void o_chat_info::draw_participants() const {
  TextStyle style{.font = core::f_chat, .color = core::color_gray, .anchor = Anchor::centre, .scale = kLabelScale};
  draw_text(language_interface_get_string("%chat_info_number_of_characters%", subject_.participants.size()),
            {core::view_w() / 2, name_middle() + kNameToDetails}, style);

  // Labels hang from their top edge, so that a name broken into several lines grows downwards,
  // away from the avatar.
  style.anchor = Anchor::top;
  for (std::size_t i = 0; i < subject_.participants.size(); ++i) {
    const std::string_view key = subject_.participants[i];
    const bool is_player = key == story::kPlayer;
    const Rect box = participant_box(i);
    // With nothing selected the optional equals no index, and all avatars keep their plain colour.
    shell::ui_draw_avatar(is_player ? kPlayerAvatar : story::characters_get_avatar(key), box,
                          selected_avatar_ == i ? core::color_gray : kWhite);

    // A name that is too long for its place gets a line for each word.
    std::string name =
        is_player ? language_interface_get_string("%chat_info_player%") : story::characters_get_name(key);
    // A name 180 wide would take 180 * 0.95 = 171, more than 158, so its spaces become line
    // breaks. One of 160 takes 152 and stays on one line.
    if (text_width(name, style.font) * kLabelScale > kLabelWidth) std::ranges::replace(name, ' ', '\n');
    // Measured after the breaking, so only a single word that is still too wide shrinks further.
    // It is set anew for each name, or one long name would shrink those after it.
    style.scale = std::min(kLabelScale, scale_to_fit(name, style.font, kLabelWidth));
    // Half a line up, which puts the middle of the first line about 29 below the avatar, however
    // many lines follow.
    draw_text(name, {box.centre().x, box.bottom() + kParticipantToLabel - line_height(style.font) / 2}, style);
  }
}

void o_chat_info::draw_character() const {
  const double middle = core::view_w() / 2;
  draw_text(story::characters_get_description(subject_.character), {middle, name_middle() + kNameToDetails},
            {.font = core::f_chat,
             .color = core::color_gray,
             .anchor = Anchor::top,
             .wrap = kDescriptionWidth,
             .line_spacing = kDescriptionSpacing});
  if (subject_.character == kDiaryBot) return;

  const double reputation = story::reputation_get(subject_.character);
  // Measured from the bottom of the view, so a long description does not push it down.
  const Vec2 position{middle, core::view_h() - core::screen_shift_bottom() - kReputationFromBottom};
  draw_text(language_interface_get_string("%chat_info_reputation_caption% ") + story::reputation_string(reputation),
            position,
            {.font = core::f_chat_bold,
             .color = color_of_reputation(reputation),
             .anchor = Anchor::centre,
             .wrap = core::view_w() - kReputationMargins});
  if (!core::debug_is_debug_mode()) return;
  // The bare number, beside the wording that players see.
  draw_text("debug\n" + core::to_text(reputation), position + Vec2(0, 50),
            {.font = core::f_mono, .anchor = Anchor::centre});
}

}  // namespace messenger
