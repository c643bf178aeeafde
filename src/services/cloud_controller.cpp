/*
 * Carries the player's progress between the device and the cloud. iOS reads its document at once
 * on creation; Android signs in first, then on_step asks for a synchronisation whose answer
 * arrives as an event. Both paths meet in decode_answer, which fills snapshots_map_ and is the
 * first to arm snapshot_alarm_; from there take_snapshot keeps itself going by arming the alarm
 * again. Each snapshot added or deleted is followed by upload, which sends the whole document.
 */
#include "services/cloud_controller.h"

#include "core/debug.h"
#include "core/game_phase.h"
#include "core/online.h"
#include "core/value_files.h"
#include "platform/device.h"
#include "runtime/clock.h"
#include "services/purchase_state.h"
#include "shell/menu.h"

namespace services {
namespace {

using namespace runtime;
using platform::cloud;
using platform::CloudStatus;

constexpr std::string_view kTag = "CLOUD";
// Reading and writing share this key; another value would leave documents already stored under it
// unread.
constexpr std::string_view kIosKey = "test_quendrel_save";
constexpr std::string_view kDeclinedKey = "is_user_canceled_login";
constexpr double kSnapshotSeconds = 120;
constexpr double kBusyRetrySeconds = 5;
constexpr double kOfflineRetrySeconds = 8;
constexpr int kAfterDeletionFrames = 5;

bool is_android() { return platform::device().system == platform::System::android; }
bool is_ios() { return platform::device().system == platform::System::ios; }

}  // namespace

void o_cloud_save_controller::on_create() {
  if (is_ios()) decode_answer(cloud().read(kIosKey));
  if (is_android() && !core::settings_load_value(kDeclinedKey, false)) sign_in_alarm_.arm(1);
  if (core::debug_is_debug_mode()) delete_all_snapshots();
}

void o_cloud_save_controller::sign_in() {
  if (!cloud().is_available()) return core::log(kTag, "The game services are unavailable!");
  if (cloud().is_signed_in()) return core::log(kTag, "already signed in");
  // Only a missing connection is tried again, every 8 seconds; the two cases above end the
  // attempts.
  if (!core::os_is_internet_connected()) return sign_in_alarm_.arm_seconds(kOfflineRetrySeconds);
  cloud().sign_in();
}

void o_cloud_save_controller::on_event(const platform::SignInDeclined& /*event*/) {
  if (is_android()) core::settings_save_value(kDeclinedKey, true);
}

void o_cloud_save_controller::on_step() {
  if (!is_android() || is_sync_snapshots_request_ || !cloud().is_signed_in()) return;
  // Never reset, so each controller asks for one synchronisation, even if that request fails.
  is_sync_snapshots_request_ = true;
  sync_request_ = cloud().synchronise();
}

void o_cloud_save_controller::on_event(const platform::CloudAnswer& answer) {
  // An empty sync_request_ equals no id, so a repeated answer is dropped too.
  if (answer.id != sync_request_) return;
  sync_request_.reset();
  switch (answer.status) {
    case CloudStatus::synchronised: return decode_answer(answer.document);
    case CloudStatus::already_synchronised: return core::log(kTag, "already synchronised");
    case CloudStatus::conflict: return core::log(kTag, "conflict");
    case CloudStatus::uploaded: return core::log(kTag, "upload done");
  }
  core::log(kTag, "ERROR", static_cast<int>(answer.status), answer.error);
}

void o_cloud_save_controller::decode_answer(const std::string& document) {
  core::log(kTag, document);
  // The map keeps what it holds, and the next snapshot is due in five frames instead of two
  // minutes.
  if (is_cloudsave_debug_deleted_) return snapshot_alarm_.arm(kAfterDeletionFrames);
  // A document that cannot be parsed leaves the map as it was.
  snapshots_map_ = CloudDocument::parse(document).value_or(snapshots_map_);
  if (core::is_first_launch()) restore(SnapshotKind::last);
  snapshot_alarm_.arm_seconds(kSnapshotSeconds);
}

void o_cloud_save_controller::restore(SnapshotKind kind) {
  core::log(kTag, entry(kind).snapshot);
  if (!cloudsave_decode_snapshot(entry(kind).snapshot)) return;
  if (exists<shell::o_menu_top_and_bottom>()) return game_restart();
  // During the intro only the store may have read its files already.
  in_app_load_state();
}

void o_cloud_save_controller::take_snapshot() {
  core::log("CLOUD_ALARM.TAKE_SNAPSHOT");
  // Tried again every 5 seconds until neither is running: if the intro has 12 seconds to go, the
  // third retry, after 15, takes the snapshot.
  if (core::is_in_mini_game() || core::is_intro_running()) return snapshot_alarm_.arm_seconds(kBusyRetrySeconds);
  snapshots_map_.add(cloudsave_encode_snapshot(), local_now());
  upload();
  snapshot_alarm_.arm_seconds(kSnapshotSeconds);
}

void o_cloud_save_controller::delete_snapshot(SnapshotKind kind) {
  entry(kind) = {};
  upload();
  core::log(kTag, "snapshot deleted", kind == SnapshotKind::last ? "last" : "backup");
}

void o_cloud_save_controller::delete_all_snapshots() {
  snapshots_map_ = {};
  upload();
  core::log(kTag, "all snapshots deleted");
}

void o_cloud_save_controller::upload() const {
  if (is_android()) cloud().save(snapshots_map_.to_text(), "");
  if (is_ios()) cloud().write(kIosKey, snapshots_map_.to_text());
}

DatedSnapshot& o_cloud_save_controller::entry(SnapshotKind kind) {
  return kind == SnapshotKind::last ? snapshots_map_.last : snapshots_map_.backup;
}

}  // namespace services
