#pragma once

// The copies of the player's progress in the phone's cloud. o_cloud_save_controller takes them; without it these
// functions do nothing.
namespace services {

// "last" is taken every two minutes; "backup" takes its place once a day.
enum class SnapshotKind { last, backup };

// Puts the snapshot's files in place and restarts the game. An empty or damaged snapshot changes nothing.
void cloudsave_restore_snapshot(SnapshotKind kind);
void cloudsave_delete_snapshot(SnapshotKind kind);
void cloudsave_delete_all_snapshots();
// From now on a document that arrives from the cloud is ignored.
void cloudsave_set_debug_deleted();

}  // namespace services
