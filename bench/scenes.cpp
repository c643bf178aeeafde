/*
 * Prepares a far-advanced save and steers the game through the screens that the benchmarks
 * measure. The save is made in two steps: level progress is written as a file before the game
 * boots, and the chats are filled inside the running session. `BoardPlayer` works from a queue of
 * touches: planning fills it when it is empty, and each step takes one touch from its front. When
 * there is nothing to touch, a step just lets a frame pass, and the next one plans again.
 */
#include "scenes.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/boot.h"
#include "core/display.h"
#include "core/value_files.h"
#include "drive/bot/moves.h"
#include "drive/levels.h"
#include "localisation/interface_text.h"
#include "messenger/chat/navigation.h"
#include "messenger/list/chat_list.h"
#include "messenger/rooms/chat_save.h"
#include "puzzle/flow/level_core.h"
#include "puzzle/flow/level_start.h"
#include "puzzle/level/level_file.h"
#include "runtime/clock.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"
#include "shell/menu.h"
#include "shell/modal.h"
#include "shell/slide.h"
#include "story/chat_message.h"
#include "story/message_text.h"
#include "story/plot_database.h"

namespace bench {

using namespace runtime;

namespace {

constexpr int kLevelGroups = 15;
constexpr int kLevelsInGroup = 6;
// How long a change of screen is given to finish before the caller goes on.
constexpr int kSettleFrames = 120;
// The choices that get on with a level. "No" declines extra turns.
constexpr std::string_view kChoices[] = {"%pop_up_start%", "%game_new_booster_pop_up_button%", "%pop_up_ok%",
                                         "%pop_up_no%"};

// Every group open, each level with some stars.
std::string level_progress_save() {
  // Stars run 1, 2, 3, 1, 2, 3 within each group, so the first entry reads "0":[1,2,3,1,2,3].
  std::string groups;
  for (int group = 0; group < kLevelGroups; ++group) {
    std::string stars;
    for (int level = 0; level < kLevelsInGroup; ++level) stars += fmt::format("{}{}", level ? "," : "", 1 + level % 3);
    groups += fmt::format("{}\"{}\":[{}]", group ? "," : "", group, stars);
  }
  // Doubled braces are fmt's escape for a single one. Groups count from 0, so the 15 written here
  // is one past the last.
  return fmt::format(R"({{"levels_lock":{{"is_group_hacked":true,"unlocked_level_group":{}}},"levels":{{{}}}}})",
                     kLevelGroups, groups);
}

// The message nodes of a tab, ordered so that the newest ones take turns among the kinds of bubble.
std::vector<story::FullId> mixed_history(const story::PlotTab& tab) {
  // Keyed by kind and by whether the player sent it. A map keeps its keys sorted, so the turns
  // come in the same order on every run.
  std::map<std::pair<story::MessageKind, bool>, std::vector<int>> by_kind;
  for (const story::PlotNode* node : tab.nodes_by_id()) {
    if (!node->is_message() || story::message_is_pass(*node)) continue;
    // A node is filed under its rarest kind of part: a picture among words counts as a picture.
    std::optional<story::MessageKind> kind;
    for (const story::MessagePart& part : story::message_split(story::message_get_shown_text(*node))) {
      const story::MessageKind each = story::message_convert_to_chat_message(*node, part).kind;
      if (each == story::MessageKind::pause) continue;
      // Text gives way to the first part of another kind, which then stays: text, picture, text
      // counts as a picture. A node of nothing but pauses gets no kind and is left out.
      if (!kind || *kind == story::MessageKind::text) kind = each;
    }
    if (kind) by_kind[{*kind, node->is_player()}].push_back(node->id);
  }
  std::vector<story::FullId> mixed;
  // Each round takes one node from every list that still has one. Lists 1, 2, 3 and 4 give 1, 4,
  // 2, 3.
  for (std::size_t round = 0; mixed.size() < tab.nodes().size(); ++round) {
    const std::size_t before = mixed.size();
    for (const auto& [kind, ids] : by_kind) {
      if (round < ids.size()) mixed.push_back({ids[round]});
    }
    // Left-out nodes keep `mixed` smaller than the tab, so the loop's own condition may never end
    // it. A round that adds nothing shows that all lists are used up.
    if (mixed.size() == before) break;
  }
  // The newest message is the last one. Reversing moves the early rounds, where the most kinds
  // still take part, to that end.
  std::ranges::reverse(mixed);
  return mixed;
}

void fill_chats() {
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    std::vector<story::FullId> history = mixed_history(tab);
    if (history.empty()) continue;
    messenger::chat_record_edit(tab.name(), messenger::RecordPlace::keep, [&](messenger::ChatRecord& record) {
      // The last id and the send times must be taken before `history` is moved into the record
      // below.
      record.track = history.back();
      // As sending them would have, so that the player's newest answer shows when it was read.
      messenger::SendTimes sent;
      for (const story::FullId& id : history) sent[id] = local_now();
      record.chat_messages_time = std::move(sent);
      record.messages = std::move(history);
      record.last_message_time = local_now();
    });
  }
}

}  // namespace

support::SessionOptions seasoned_options(const std::string& save_dir) {
  support::SessionOptions options;
  options.save_dir = save_dir;
  options.device.language = "en";
  // A fixed seed, so that runs with the same input can be compared.
  options.seed = 1;
  options.echo_output = false;
  return options;
}

void write_seasoned_save(const std::string& save_dir) {
  std::filesystem::create_directories(save_dir);
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the session below boots on it. The folder has to exist by then, as a stream doesn't
  // create one.
  std::ofstream(save_dir + "/" + std::string(core::kMainSaveFile)) << level_progress_save();
  support::Session game(seasoned_options(save_dir), app::boot_game);
  if (!game.wait_until(is_chat_list_shown)) throw Error("the chat list never showed");
  fill_chats();
  game.wait();
}

bool is_chat_list_shown() {
  const auto* list = find<messenger::o_menu_chat_list>();
  // False as well while no list exists, so it can be polled from the first frame on.
  return list && list->visible && !shell::is_ui_transition_in_progress();
}

void open_chat(support::Session& game, std::string_view tab_name) {
  // Asks for the transition directly, with no tap at a position, so the chat's row needn't be in
  // view.
  messenger::ui_transition_open_chat(std::string(tab_name));
  game.wait(kSettleFrames);
}

void open_level_map(support::Session& game) {
  game.tap(shell::menu_tab_icon_centre(shell::Menu::game));
  game.wait(kSettleFrames);
  // Stops the run here, so that no figures are taken from another screen.
  if (shell::active_menu() != shell::Menu::game) throw Error("the level map did not open");
}

void boot_busy_level() { drive::boot_level(kBusyLevel); }

// Keeps a reference, so the session must outlive the player.
BoardPlayer::BoardPlayer(support::Session& game) : game_(game) {}

// Does nothing while touches are left, so a caller may plan ahead of `step`, for instance outside
// a timed part, without disturbing the move under way.
void BoardPlayer::plan() {
  if (touches_.empty()) plan_move();
}

void BoardPlayer::step() {
  plan();
  if (touches_.empty()) return game_.wait();
  // The touch is taken off the queue before it runs, so the queue already holds only what is still
  // to come.
  const auto touch = std::move(touches_.front());
  touches_.pop_front();
  touch();
}

// Queues at most one move or one answer. Each early return without a touch leaves the queue empty,
// and `step` then waits a frame.
void BoardPlayer::plan_move() {
  const puzzle::o_dots_core* level = find<puzzle::o_dots_core>();
  if (!level) {
    puzzle::dots_new_game(puzzle::dots_level_read(puzzle::level_file_name(kBusyLevel.to_string())), kBusyLevel);
    return;
  }
  if (shell::is_ui_transition_in_progress()) return;
  // Comes before the checks on the board, so a pop-up is answered whatever state the level is in.
  if (shell::is_pop_up_showed()) return answer_pop_up();
  // A path is planned only on a board at rest, since its cells are read now but touched over the
  // following frames.
  if (!level->is_game_starting() || !level->is_player_control_available() || !level->gameflow.is_idle()) return;
  const std::vector<drive::Move> moves = drive::list_moves(drive::look_at(level->board));
  if (moves.empty()) return;
  // The longest path clears the most and makes the most fall.
  const auto& move = *std::ranges::max_element(moves, {}, [](const drive::Move& each) { return each.cells.size(); });
  const puzzle::BoardLayout layout = level->board.layout;
  // Every touch holds its point by value, because the moves and the layout are gone when it runs.
  // It also holds `this`, so the player must stay in place while touches are queued. A path of
  // four cells takes five touches: a press, three moves and a release.
  touches_.emplace_back([this, at = layout.centre_of(move.cells.front())] { game_.press(at); });
  for (std::size_t i = 1; i < move.cells.size(); ++i) {
    touches_.emplace_back([this, at = layout.centre_of(move.cells[i])] { game_.move(at); });
  }
  touches_.emplace_back([this] { game_.release(); });
}

void BoardPlayer::answer_pop_up() {
  const std::vector<DrawnText> texts = game_.texts();
  // The order of the choices is their priority: the first whose label is on screen gets the tap.
  // Labels are compared in the current language and must match the whole drawn text. If none is
  // found, nothing is queued and the next step looks again.
  for (const std::string_view key : kChoices) {
    const auto choice = std::ranges::find(texts, localisation::language_interface_get_string(key), &DrawnText::text);
    if (choice == texts.end()) continue;
    const Vec2 at = choice->box.centre();
    touches_.emplace_back([this, at] { game_.press(at); });
    // Holds the press for one frame before the release.
    touches_.emplace_back([this] { game_.wait(); });
    touches_.emplace_back([this] { game_.release(); });
    return;
  }
}

}  // namespace bench
