#include "platform/config.h"

#include <fmt/core.h>

#include "runtime/diagnostics.h"
#include "runtime/json.h"

namespace platform {

// The JSON library finds this by its name. Codes that the tree lacks stay as they are.
void from_json(const runtime::Json& tree, ServiceCodes& codes) {
  const auto take = [&](const char* key, std::string& code) { code = tree.value(key, code); };
  take("dump_save", codes.dump_save);
  take("dump_reputation_log", codes.dump_reputation_log);
  take("toggle_debug_mode", codes.toggle_debug_mode);
  take("problem_report", codes.problem_report);
  take("special_offer_1", codes.special_offer_1);
  take("special_offer_2", codes.special_offer_2);
  take("special_offer_3", codes.special_offer_3);
  take("restore_last_snapshot", codes.restore_last_snapshot);
  take("restore_backup_snapshot", codes.restore_backup_snapshot);
  take("delete_snapshots", codes.delete_snapshots);
  take("jump_separator", codes.jump_separator);
  take("unlock_prefix", codes.unlock_prefix);
  take("lock_prefix", codes.lock_prefix);
}

void Config::merge(std::string_view json_text, std::string_view source_name) {
  const runtime::Json tree = runtime::json_parse_or_throw(json_text, source_name);
  if (!tree.is_object()) throw runtime::Error(fmt::format("{}: not a JSON object", source_name));
  const auto take = [&](const char* key, auto& field) {
    try {
      if (tree.contains(key)) tree[key].get_to(field);
    } catch (const runtime::Json::exception&) {
      throw runtime::Error(fmt::format("{}: \"{}\" is of the wrong type", source_name, key));
    }
  };
  take("api_host", api_host);
  take("support_email", support_email);
  take("support_email_ios", support_email_ios);
  take("maker_site_url", maker_site_url);
  take("photographer_page_url", photographer_page_url);
  take("android_store_url", android_store_url);
  take("ios_store_url", ios_store_url);
  take("promo_codes", promo_codes);
  take("service_codes", service_codes);
  take("ads_network_name", ads_network_name);
  take("ads_privacy_url", ads_privacy_url);
  take("ads_ios_application_key", ads_ios_application_key);
  take("ads_partner_network", ads_partner_network);
  take("analytics_keys", analytics_keys);
}

}  // namespace platform
