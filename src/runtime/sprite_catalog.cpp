/*
 * Builds a table of sprites from the manifests of the data roots, answers lookups by key and
 * resolves frames to files. The constructor fills the table and load_picture() may add to it
 * later, decoding a file only to learn its size. Lookups go through find(), which keeps recent
 * results in a small cache. Pointers to entries are handed out and kept, so the table may grow but
 * must not lose an entry.
 */
#include "runtime/sprite_catalog.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "runtime/sdl/image_file.h"

namespace runtime {
namespace {

std::optional<Vec2> read_pair(const Json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
  return Vec2{value[0].get<double>(), value[1].get<double>()};
}

}  // namespace

SpriteCatalog::SpriteCatalog(const DataFolders& data, Console& console) : data_(data), console_(console) {
  const auto folders = data.list("sprites");
  // With the roots in the outer loop and try_emplace() below, a sprite of an earlier root hides
  // one of the same name in a later root, whichever folders they are in.
  for (const std::string& root : data.roots()) {
    for (const std::string& name : folders) {
      read_manifest("sprites/" + name, fmt::format("{}/sprites/{}/manifest.json", root, name));
    }
  }
}

void SpriteCatalog::read_manifest(const std::string& folder, const std::string& path) {
  const auto text = read_file(path);
  // The folder names are tried under each root, so a root without a given manifest is normal.
  if (!text) return;
  const Json manifest = json_parse_or_throw(*text, path);
  for (const auto& [name, entry] : manifest.items()) {
    const auto size = read_pair(json_member(entry, "size"));
    const int frames = json_int(json_member(entry, "frames")).value_or(1);
    // A count of 0 would make the frame wrapping in drawing divide by zero; a manifest that leaves
    // the count out means 1.
    if (!size || size->x <= 0 || size->y <= 0 || frames < 1) {
      throw Error(fmt::format("{}: sprite \"{}\" needs a positive size and number of frames", path, name));
    }
    // Without an origin the middle is used: (50, 30) for a size of 100 by 60.
    const Vec2 origin = read_pair(json_member(entry, "origin")).value_or(*size / 2);
    sprites_.try_emplace(Sprite(name).key(),
                         SpriteInfo{name, fmt::format("{}/{}", folder, name), *size, origin, frames});
  }
}

SpriteInfo* SpriteCatalog::find(Sprite sprite) {
  // Keys 5 and 261 both fall on slot 5, and the later one pushes the other out, so the whole key
  // is compared before a slot is believed.
  Recent& recent = recent_[sprite.key() % kRecent];
  if (recent.info != nullptr && recent.key == sprite.key()) return recent.info;
  const auto found = sprites_.find(sprite.key());
  // A miss is not remembered, since load_picture() may add the key afterwards.
  if (found == sprites_.end()) return nullptr;
  recent = {sprite.key(), &found->second};
  return recent.info;
}

const SpriteInfo* SpriteCatalog::require(Sprite sprite) {
  const SpriteInfo* info = find(sprite);
  if (!info && sprite) console_.report_bad_asset(fmt::format("no manifest has the sprite \"{}\"", sprite.name()));
  return info;
}

const SpriteInfo* SpriteCatalog::load_picture(std::string_view data_path) {
  const Sprite sprite(data_path);
  // A picture is decoded once; a failure leaves no entry, so the next call tries the file again.
  if (const SpriteInfo* known = find(sprite)) return known;
  const auto path = data_.locate(data_path);
  const auto picture = path ? decode_image(*path) : std::nullopt;
  if (!picture) {
    console_.report(fmt::format("{}: the picture {}", data_path, path ? "does not decode" : "is missing"));
    return nullptr;
  }
  const std::string name(data_path);
  // The stem keeps the whole data name, which locate() then matches with its empty extension.
  return &(sprites_[sprite.key()] = {name, name, {picture->width, picture->height}});
}

std::vector<const SpriteInfo*> SpriteCatalog::all() const {
  std::vector<const SpriteInfo*> sprites;
  sprites.reserve(sprites_.size());
  for (const auto& [key, info] : sprites_) sprites.push_back(&info);
  // The hash map has no useful order, so the list is sorted by name to come out the same each
  // time.
  std::ranges::sort(sprites, {}, &SpriteInfo::name);
  return sprites;
}

void SpriteCatalog::share_textures(std::string_view folder) {
  // The closing slash keeps the folder "puzzle" from taking in "puzzle2".
  const std::string prefix = fmt::format("sprites/{}/", folder);
  for (auto& [key, info] : sprites_) {
    if (info.stem.starts_with(prefix)) info.texture_group = folder;
  }
}

std::optional<std::string> SpriteCatalog::locate(const SpriteInfo& sprite, int frame) const {
  // Frame 2 of a sprite with several frames and the stem "sprites/ui/coin" is "sprites/ui/coin_2";
  // a single frame has no number.
  const std::string stem = sprite.frames > 1 ? fmt::format("{}_{}", sprite.stem, frame) : sprite.stem;
  // A loaded picture's name has its extension already.
  for (const char* extension : {".svg", ".png", ".jpg", ""}) {
    // The order of the extensions decides: an SVG is taken before a PNG of the same stem.
    if (auto path = data_.locate(stem + extension)) return path;
  }
  return std::nullopt;
}

}  // namespace runtime
