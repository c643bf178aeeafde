/*
 * Passes each request on to the running cloud controller, which is looked up anew on every call,
 * so no pointer is kept that could outlive it; the snapshots themselves live in the controller.
 */
#include "services/cloud_save.h"

#include "services/cloud_controller.h"

namespace services {

using namespace runtime;

void cloudsave_restore_snapshot(SnapshotKind kind) {
  if (auto* controller = find<o_cloud_save_controller>()) controller->restore(kind);
}

void cloudsave_delete_snapshot(SnapshotKind kind) {
  if (auto* controller = find<o_cloud_save_controller>()) controller->delete_snapshot(kind);
}

void cloudsave_delete_all_snapshots() {
  if (auto* controller = find<o_cloud_save_controller>()) controller->delete_all_snapshots();
}

void cloudsave_set_debug_deleted() {
  if (auto* controller = find<o_cloud_save_controller>()) controller->ignore_cloud_copy();
}

}  // namespace services
