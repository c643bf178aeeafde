/*
 * Lays one JSON text over a configuration that already has values, so that texts can be merged in
 * turn and a later one wins. Each field goes through the same step, which notes its key as known,
 * whether present or not, and takes the value if there is one. Keys in the tree beyond those are
 * handed back as unknown, top-level ones first, while a value of the wrong type ends the merge
 * with an Error.
 */
#include "platform/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "runtime/diagnostics.h"
#include "runtime/json.h"

namespace platform {
namespace {

// Both the reading of the codes and the check for unknown ones go by this table. A member without
// an entry here would keep its old value, and its key would be reported as unknown.
constexpr std::pair<const char*, std::string ServiceCodes::*> kServiceCodeKeys[] = {
    {"dump_save", &ServiceCodes::dump_save},
    {"dump_reputation_log", &ServiceCodes::dump_reputation_log},
    {"toggle_debug_mode", &ServiceCodes::toggle_debug_mode},
    {"problem_report", &ServiceCodes::problem_report},
    {"special_offer_1", &ServiceCodes::special_offer_1},
    {"special_offer_2", &ServiceCodes::special_offer_2},
    {"special_offer_3", &ServiceCodes::special_offer_3},
    {"restore_last_snapshot", &ServiceCodes::restore_last_snapshot},
    {"restore_backup_snapshot", &ServiceCodes::restore_backup_snapshot},
    {"delete_snapshots", &ServiceCodes::delete_snapshots},
    {"jump_separator", &ServiceCodes::jump_separator},
    {"unlock_prefix", &ServiceCodes::unlock_prefix},
    {"lock_prefix", &ServiceCodes::lock_prefix},
};

bool is_service_code(std::string_view key) {
  return std::any_of(std::begin(kServiceCodeKeys), std::end(kServiceCodeKeys),
                     [&key](const auto& known) { return key == known.first; });
}

// The keys of `object` that the game does not know, each named after `prefix`.
void add_unknown_keys(const runtime::Json& object, const std::function<bool(std::string_view)>& is_known,
                      std::string_view prefix, std::vector<std::string>& unknown) {
  for (const auto& [key, value] : object.items()) {
    if (!is_known(key)) unknown.push_back(fmt::format("{}{}", prefix, key));
  }
}

}  // namespace

// The JSON library finds this by its name. Codes that the tree lacks stay as they are.
void from_json(const runtime::Json& tree, ServiceCodes& codes) {
  // A present value that is not a string throws, and so does a tree that is no object. The merge
  // turns either into an Error that names "service_codes" and not the single code.
  for (const auto& [key, code] : kServiceCodeKeys) codes.*code = tree.value(key, codes.*code);
}

std::vector<std::string> Config::merge(std::string_view json_text, std::string_view source_name) {
  const runtime::Json tree = runtime::json_parse_or_throw(json_text, source_name);
  if (!tree.is_object()) throw runtime::Error(fmt::format("{}: not a JSON object", source_name));
  std::vector<std::string> known;
  const auto take = [&](const char* key, auto& field) {
    known.emplace_back(key);
    try {
      // Lists and maps are replaced whole, while the service codes merge one by one. Fields taken
      // before a bad key keep their new values when the Error is thrown.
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

  std::vector<std::string> unknown;
  add_unknown_keys(
      tree, [&known](std::string_view key) { return std::ranges::find(known, key) != known.end(); }, "", unknown);
  // A list of codes of the wrong type has been refused above.
  if (const auto codes = tree.find("service_codes"); codes != tree.end()) {
    add_unknown_keys(*codes, is_service_code, "service_codes.", unknown);
  }
  return unknown;
}

}  // namespace platform
