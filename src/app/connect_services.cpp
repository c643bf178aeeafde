#include "app/connect_services.h"

#include "puzzle/flow/ports.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/cloud_save.h"
#include "services/purchases.h"
#include "shell/ports.h"

namespace app {

using namespace services;

void connect_services() {
  shell::Ports& shell = shell::ports();
  shell.is_ads_control_lock = is_ads_control_lock;
  shell.is_paying_player = in_app_is_paying_player;
  shell.delete_last_cloud_snapshot = [] { cloudsave_delete_snapshot(SnapshotKind::last); };
  shell.delete_all_cloud_snapshots = cloudsave_delete_all_snapshots;

  puzzle::Ports& puzzle = puzzle::ports();
  puzzle.report_level_end = analytics_progression_event;
  puzzle.report_turns_purchase = [](const std::string& item, int price) {
    analytics_product_purchase(item, "add turns", 1, price, "coin");
  };
}

}  // namespace app
