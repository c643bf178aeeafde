#pragma once

#include "platform/cloud.h"
#include "runtime/alarm.h"
#include "runtime/events.h"
#include "services/cloud_save.h"
#include "services/snapshots.h"

namespace services {

// Reads the cloud's document once a run, restores it on a first launch, and from then on adds a snapshot every
// two minutes. Until the cloud has answered it takes none, so that it never overwrites what it has not seen.
class o_cloud_save_controller : public runtime::Object,
                                public runtime::Listener<platform::CloudAnswer>,
                                public runtime::Listener<platform::SignInDeclined> {
 public:
  static constexpr int kDepth = -100;

  void restore(SnapshotKind kind);
  void delete_snapshot(SnapshotKind kind);
  void delete_all_snapshots();
  void ignore_cloud_copy() { is_cloudsave_debug_deleted_ = true; }

  void on_event(const platform::CloudAnswer& answer) override;
  void on_event(const platform::SignInDeclined& event) override;

 private:
  void on_create() override;
  void on_step() override;

  void sign_in();
  void decode_answer(const std::string& document);
  void take_snapshot();
  void upload() const;
  DatedSnapshot& entry(SnapshotKind kind);

  CloudDocument snapshots_map_;
  bool is_sync_snapshots_request_ = false;
  // Until it is answered.
  std::optional<platform::CloudRequestId> sync_request_;
  bool is_cloudsave_debug_deleted_ = false;

  runtime::Alarm sign_in_alarm_{*this, [this] { sign_in(); }};
  runtime::Alarm snapshot_alarm_{*this, [this] { take_snapshot(); }};
};

}  // namespace services
