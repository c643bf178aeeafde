/*
 * Converts optional story values to and from two-element lists in the main save. Loaders and
 * savers share `load_pair` and `save_pair`, so a caller can index both elements without checking
 * the length. Saving none still writes a full list, which overwrites whatever the key held before.
 */
#include "story/saved_pairs.h"

#include "core/json_files.h"
#include "runtime/json.h"

namespace story {

using namespace runtime;
using core::kStoredNone;

namespace {

// Two nulls for anything but a list of two.
Json load_pair(core::KeyPath path) {
  Json pair = core::file_get_json(core::kMainSaveFile, path);
  return pair.is_array() && pair.size() == 2 ? pair : Json::array({nullptr, nullptr});
}

void save_pair(core::KeyPath path, Json first, Json second) {
  core::file_set_json(core::kMainSaveFile, path, Json::array({std::move(first), std::move(second)}));
}

}  // namespace

std::optional<TabAndId> load_tab_and_id(core::KeyPath path) {
  const Json pair = load_pair(path);
  const std::string tab_name = json_string(pair[0]).value_or("");
  const std::optional<double> id = json_number(pair[1]);
  // The empty name is what marks none here: an id of -4 beside a real tab name would load as a
  // pair.
  if (tab_name.empty() || !id) return {};
  return TabAndId(tab_name, FullId::from_number(*id));
}

void save_tab_and_id(core::KeyPath path, const std::optional<TabAndId>& pair) {
  save_pair(path, pair ? pair->first : "", pair ? pair->second.number() : kStoredNone);
}

std::optional<NodeAddress> load_address(core::KeyPath path) {
  const std::optional<TabAndId> pair = load_tab_and_id(path);
  if (!pair) return {};
  // Only `node` of the parsed id goes into the address; the rest of the id is dropped.
  return NodeAddress{pair->first, pair->second.node};
}

void save_address(core::KeyPath path, const std::optional<NodeAddress>& address) {
  save_pair(path, address ? address->tab_name : "", address ? address->id : kStoredNone);
}

std::optional<NumberPair> load_numbers(core::KeyPath path) {
  const Json pair = load_pair(path);
  const double first = json_number(pair[0]).value_or(kStoredNone);
  const double second = json_number(pair[1]).value_or(kStoredNone);
  // The second number alone decides: [5, -4] reads as none, while [-4, 7] loads as it stands.
  if (second == kStoredNone) return {};
  return NumberPair(first, second);
}

void save_numbers(core::KeyPath path, const std::optional<NumberPair>& pair) {
  save_pair(path, pair ? pair->first : kStoredNone, pair ? pair->second : kStoredNone);
}

}  // namespace story
