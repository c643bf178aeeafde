/*
 * Holds the characters' values in one shared map, loaded from the main save at the start. Setting,
 * raising and lowering all go through `store`, which limits the value and writes the whole map
 * back, so memory and save stay in step after a change. Reading can add an entry too, but does not
 * save it.
 */
#include "story/reputation.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "core/debug.h"
#include "core/json_files.h"
#include "localisation/interface_text.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "runtime/maths.h"
#include "runtime/world.h"

namespace story {

using namespace runtime;

namespace {

constexpr std::string_view kSaveKey = "reputation";
constexpr int kLimit = 3;
// The player's oldest friend.
constexpr std::string_view kFriend = "Michael";
constexpr double kFriendsReputation = 2;

// Ordered from lowest to highest, so that a level plus `kLimit` is its index.
constexpr std::array<std::string_view, 2 * kLimit + 1> kLevelNames{
    "%reputation_minus_3%", "%reputation_minus_2%", "%reputation_minus_1%", "%reputation_0%",
    "%reputation_plus_1%",  "%reputation_plus_2%",  "%reputation_plus_3%"};

struct Reputations {
  std::map<std::string, double, std::less<>> values;
};

auto& reputation_map() { return state<Reputations>().values; }

double limited(double value) { return std::clamp<double>(value, -kLimit, kLimit); }

double store(std::string_view character, double value) {
  reputation_map()[std::string(character)] = limited(value);
  core::file_set_json(core::kMainSaveFile, {kSaveKey}, reputation_map());
  return limited(value);
}

// A character without an entry starts from 0, so a first "plus" gives 1; at 3 another "plus"
// leaves 3.
void step(std::string_view character, int change, std::string_view word) {
  const double value = store(character, reputation_map()[std::string(character)] + change);
  debug_output(fmt::format("Reputation {}. [{}] Current reputation: {}", word, character, core::to_text(value)));
}

}  // namespace

void reputation_init() {
  reputation_map().clear();
  const Json saved = core::file_get_json(core::kMainSaveFile, {kSaveKey});
  if (saved.is_object()) {
    for (const auto& [character, value] : saved.items()) {
      // An entry that is no number counts as 0, and one out of range is limited.
      reputation_map()[character] = limited(json_number(value).value_or(0));
    }
  }
  // Only a missing save file gives the friend his head start; a save that merely lacks him does
  // not.
  if (!core::value_file_exists(core::kMainSaveFile)) reputation_set(kFriend, kFriendsReputation);
}

// An unknown character is entered at 0, so it is logged only the first time; the entry reaches the
// save with the next stored change.
double reputation_get(std::string_view character) {
  const auto [entry, is_new] = reputation_map().try_emplace(std::string(character), 0);
  if (is_new) core::log(fmt::format("actor '{}' does not exist", character));
  return entry->second;
}

void reputation_set(std::string_view character, double value) {
  core::log("Reputation set", character, "Current reputation", store(character, value));
}

void reputation_plus(std::string_view character) { step(character, +1, "plus"); }

void reputation_minus(std::string_view character) { step(character, -1, "minus"); }

void reputation_apply(std::string_view character, int relationships_action) {
  if (relationships_action == 1) reputation_plus(character);
  if (relationships_action == -1) reputation_minus(character);
}

// Limiting before rounding keeps the index from 0 to 6: -1.2 rounds to -1, which gives index 2,
// "%reputation_minus_1%".
std::string reputation_string(double value) {
  const int level = round_to_int(limited(value)) + kLimit;
  return localisation::language_interface_get_string(kLevelNames[static_cast<std::size_t>(level)]);
}

}  // namespace story
