/*
 * Finds the pictures for messages and keeps the loaded ones for reuse. A name from a message is
 * first matched against the fixed table, and only the table's spelling goes on to build a file
 * path or a cache key. photo_clean_memory empties the cache once no chat is open.
 */
#include "story/photos.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "core/debug.h"
#include "core/strings.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"
#include "story/ports.h"

namespace story {

using namespace runtime;

namespace {

constexpr Sprite kPlaceholder{"spr_photo_placeholder"};
constexpr std::string_view kOnlyPng = "file_image";

// clang-format off
constexpr auto kNames = std::to_array<std::string_view>({
    "photo_courier_near_bar", "photo_bar_bella", "photo_altar", "photo_dog_suspect", "photo_heily_drawing",
    "photo_maniac_solt_arrested", "photo_bar", "photo_dead_ted", "photo_parking penalty", "photo_victim_1_social",
    "photo_victim_2_social", "photo_alison_selfy", "photo_alison_bike", "photo_dead_ted_2",
    "photo_not_real_killer_photobank", "photo_victim_1_dead_n", "photo_victim_2_dead_n", "photo_victim_1_dead",
    "photo_victim_2_dead", "photo_funeral_1", "photo_funeral_2", "sp_robot", "sp_radius", "photo_harvi_house",
    "photo_police_coridor", "photo_police_office", "photo_trailer_burn", "photo_trailer_park",

    "video_genry_baby", "video_christmas_tree", "video_maniac_follow_alison", "video_heily_draw", "video_sleep_2",
    "video_sleep_1", "video_haily_draw_picture", "video_snow", "video_window_agness", "video_hairs_2",
    "video_hairs_1", "video_maniac_hairs_alison",

    kOnlyPng,
});
// clang-format on

struct LoadedPhotos {
  // The keys are views into kNames, which lives as long as the program. A view of a message's text
  // could be left dangling here.
  std::map<std::string_view, Sprite> map_of_photo;
};

}  // namespace

std::span<const std::string_view> photo_names() { return kNames; }

std::optional<std::string_view> photo_find_name(std::string_view name) {
  // "Photo_Bar" with a line feed at its end is found as "photo_bar". The match is exact after
  // that, so table entries have to be in lower case, and just the first line feed is dropped.
  std::string key = core::string_lower_case(name);
  if (const std::size_t line_feed = key.find('\n'); line_feed != std::string::npos) key.erase(line_feed, 1);
  const auto* found = std::ranges::find(kNames, key);
  if (found == kNames.end()) return {};
  return *found;
}

// "file_image" gives "photo/file_image.png"; other names end in "jpg", video previews among them.
std::string photo_file(std::string_view table_name, bool is_video) {
  return fmt::format("{}/{}.{}", is_video ? "video_preview" : "photo", table_name,
                     table_name == kOnlyPng ? "png" : "jpg");
}

Sprite photo_get_sprite_from_files(std::string_view name, bool is_video) {
  const std::optional<std::string_view> key = photo_find_name(name);
  if (!key) {
    core::log(fmt::format("'{}'", name));
    debug_output("Фото не существует в базе");
    return kPlaceholder;
  }
  auto& loaded = state<LoadedPhotos>().map_of_photo;
  if (const auto found = loaded.find(*key); found != loaded.end()) return found->second;
  const std::optional<Sprite> picture = sprite_load(photo_file(*key, is_video));
  // Only a picture that did load is stored. After a failure the placeholder is returned and the
  // next request tries the file again.
  return picture ? loaded[*key] = *picture : kPlaceholder;
}

void photo_clean_memory() {
  // An open chat may still be drawing these sprites.
  if (exists<OpenChat>()) return;
  core::log("Очищаем память от фотографий");
  // The map is emptied before anything is freed, so a later request loads its file anew instead of
  // finding a freed sprite. The placeholder never enters the map and so is not freed.
  for (const auto& [name, picture] : std::exchange(state<LoadedPhotos>().map_of_photo, {})) {
    core::log("Очищаем", name);
    sprite_free(picture);
  }
}

}  // namespace story
