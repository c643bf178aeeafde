/*
 * Points the ports of the shell, story and puzzle at ads, purchases, cloud saves, notifications
 * and analytics, with lambdas where the two sides' arguments differ.
 */
#include "app/connect_services.h"

#include "puzzle/flow/ports.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/cloud_save.h"
#include "services/notifications.h"
#include "services/purchases.h"
#include "shell/ports.h"
#include "story/ports.h"

namespace app {

using namespace services;

void connect_services() {
  // The local names repeat those of the namespaces. What stands before :: is looked up among
  // namespaces and types only, so shell::ports() still finds the namespace.
  shell::Ports& shell = shell::ports();
  shell.is_ads_control_lock = is_ads_control_lock;
  shell.is_paying_player = in_app_is_paying_player;
  shell.cancel_notifications = notification_queue_clean;
  shell.delete_last_cloud_snapshot = [] { cloudsave_delete_snapshot(SnapshotKind::last); };
  shell.delete_all_cloud_snapshots = cloudsave_delete_all_snapshots;

  story::Ports& story = story::ports();
  story.on_topic_jump = [](const story::NodeAddress& topic) {
    notification_dialogs_encounter_request(topic.tab_name, topic.id);
  };
  story.request_wait_push = notification_new_message_request;
  story.cancel_wait_push = notification_new_message_cancel;

  puzzle::Ports& puzzle = puzzle::ports();
  puzzle.report_level_end = analytics_progression_event;
  // The puzzle gives only the item and the price; the remaining arguments are the same for each
  // report.
  puzzle.report_turns_purchase = [](const std::string& item, int price) {
    analytics_product_purchase(item, "add turns", 1, price, "coin");
  };
}

}  // namespace app
