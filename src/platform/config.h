#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What the dial pad takes as a command and not as a number.
struct ServiceCodes {
  std::string dump_save;
  std::string dump_reputation_log;
  std::string toggle_debug_mode;
  std::string problem_report;
  std::string special_offer_1;
  std::string special_offer_2;
  std::string special_offer_3;
  std::string restore_last_snapshot;
  std::string restore_backup_snapshot;
  std::string delete_snapshots;
  // These go into the digests of the codes that carry a target.
  std::string jump_separator;
  std::string unlock_prefix;
  std::string lock_prefix;
};

// What differs between one publisher's copy of the game and another's. The defaults are in "data/config.json".
struct Config {
  // Such as "api.example.com". Without one the requests are answered on this machine.
  std::string api_host;
  std::string support_email;
  std::string support_email_ios;
  std::string photographer_page_url;
  std::string maker_site_url;
  std::string android_store_url;
  std::string ios_store_url;
  // Of the two promo shops. An empty code matches no link.
  std::vector<std::string> promo_codes;
  ServiceCodes service_codes;
  // As the consent screen names the ad network, and the page to which it links.
  std::string ads_network_name;
  std::string ads_privacy_url;
  std::string ads_ios_application_key;
  std::string ads_partner_network;
  // The application key and the secret key of the projects "ios", "android" and "debug".
  std::map<std::string, std::pair<std::string, std::string>> analytics_keys;

  // Takes over the keys that the JSON text has. Throws an Error that names the source and a bad key.
  // Gives the keys that it does not know, so that a misspelt one need not silently keep its default: such as
  // "suport_email", or "service_codes.dump_sav".
  [[nodiscard]] std::vector<std::string> merge(std::string_view json_text, std::string_view source_name);
};

const Config& config();

}  // namespace platform
