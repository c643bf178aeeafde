/*
 * Finds out what a dialled text stands for and carries it out. It is tried first as a digest code,
 * which carries its own target, and then compared with the fixed codes of the configuration. The
 * outcome tells the caller whether the text was a code at all and whether to empty the number
 * field.
 */
#include "app/service_codes/service_codes.h"

#include <fmt/core.h>

#include "app/service_codes/digest_codes.h"
#include "core/debug.h"
#include "core/strings.h"
#include "core/value_files.h"
#include "economy/level_progress.h"
#include "economy/special_offers.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "runtime/digest.h"
#include "services/cloud_save.h"
#include "services/purchases.h"
#include "shell/menu.h"
#include "shell/settings.h"
#include "story/message_text.h"
#include "story/pending_chat.h"

namespace app {

namespace {

// In seconds, for jumps by code; the debug buttons of the dial pad pass a delay of their own.
constexpr double kCodeJumpDelay = 1;

// A text dialog is the one place from which the text can be copied.
void dump(std::string_view text) { platform::dialogs().ask_text("", text); }

void mail_problem_report() {
  // To read the save from a mail, reverse the text first and then decode the Base64.
  const std::string save = core::string_reverse(runtime::base64_encode(core::debug_get_savefile()));
  platform::opener().compose_mail(shell::settings_get_support_email(), "Bug Report",
                                  fmt::format("{}\n\n{}", shell::version_lines("Runtime"), save));
}

// Offers are made only to players who have never paid.
CodeOutcome open_special_offer(int offer_number) {
  services::in_app_set_paying_player(false);
  economy::game_special_offer_unlock(offer_number);
  return CodeOutcome::done_and_clears_field;
}

// True means that the text was a valid digest code, not that something happened: a jump to a
// branch without a start does nothing, yet the text isn't tried as a plain code afterwards.
bool run_digest_code(std::string_view text) {
  if (const auto target = calls_dialog_jump_code_validate(text)) {
    if (const story::PlotNode* start = story::find_branch_start(*target)) plot_jump(*start, kCodeJumpDelay);
  } else if (const auto last_open_group = calls_level_list_unlock_code_validate(text)) {
    economy::game_level_list_unlock(*last_open_group);
  } else if (const auto last_kept_group = calls_level_list_lock_code_validate(text)) {
    economy::game_level_list_lock(*last_kept_group);
  } else {
    return false;
  }
  return true;
}

CodeOutcome run_plain_code(std::string_view text, const platform::ServiceCodes& codes) {
  // The offers return on their own because they alone clear the number field. The codes below
  // share the final "done", which leaves the number standing.
  if (text == codes.special_offer_1) return open_special_offer(15);
  if (text == codes.special_offer_2) return open_special_offer(26);
  if (text == codes.special_offer_3) return open_special_offer(44);

  // A new code belongs in this chain before the last branch, which reports that nothing matched
  // and so lets the number be called.
  if (text == codes.dump_save) {
    dump(core::debug_get_savefile());
  } else if (text == codes.dump_reputation_log) {
    dump(core::debug_get_relationship());
  } else if (text == codes.toggle_debug_mode) {
    core::debug_set_debug_mode(!core::debug_is_debug_mode());
  } else if (text == codes.problem_report) {
    mail_problem_report();
  } else if (text == codes.restore_last_snapshot) {
    services::cloudsave_restore_snapshot(services::SnapshotKind::last);
  } else if (text == codes.restore_backup_snapshot) {
    services::cloudsave_restore_snapshot(services::SnapshotKind::backup);
  } else if (text == codes.delete_snapshots) {
    services::cloudsave_delete_all_snapshots();
    services::cloudsave_set_debug_deleted();
  } else {
    return CodeOutcome::no_code;
  }
  return CodeOutcome::done;
}

}  // namespace

CodeOutcome run_service_code(std::string_view dialed_number) {
  // Digest codes come first, so one would win over a plain code with the same text.
  if (run_digest_code(dialed_number)) return CodeOutcome::done;
  return run_plain_code(dialed_number, platform::config().service_codes);
}

void plot_jump(const story::PlotNode& node, double delay) {
  // Written in debug mode only. The doubled braces are how fmt writes literal ones, so the line is
  // a small JSON object with the node's tab, id and short name.
  core::log(fmt::format(R"({{"tab_name":"{}","id":{},"short_name":"{}"}})", node.tab_name, node.id, node.short_name));
  story::chat_set_pending_chat(node.tab_name, story::message_get_first_sub_id(node), delay);
  shell::menu_go_to(shell::Menu::chats);
}

}  // namespace app
