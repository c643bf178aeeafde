/*
 * Gathers asset names from the game's tables, the data folders and source code, then tests the
 * assets behind them. The naming functions fill one NamedAssets map, which also keeps who named an
 * asset for the report, so they have to run before check_assets reads it. A missing animation
 * record or a bad font is reported already during the naming. The engine and the data folders must
 * be ready, since the tests go through them.
 */
#include "drive/check/assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/sounds.h"
#include "puzzle/board/animation_database.h"
#include "puzzle/board/sprites.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "runtime/engine.h"
#include "runtime/ogg_file.h"
#include "runtime/sdl/image_file.h"
#include "shell/ports.h"
#include "story/cast.h"
#include "story/photos.h"

namespace drive {
using namespace runtime;
namespace {

constexpr std::string_view kAnimationsFile = "animations.json";
constexpr std::string_view kVideoPrefix = "video_";

void name_animations(NamedAssets& assets, Faults& faults) {
  // One try covers the whole walk: an Error ends it, and the sprites named up to then stay in the
  // map.
  try {
    puzzle::AnimationDatabase animations;
    for (const puzzle::AnimationSystem system : puzzle::kAnimationSystems) {
      for (const puzzle::Animation animation : puzzle::animations_started(system)) {
        const puzzle::animation_record* record = animations.find(system, animation);
        if (!record) {
          faults.add(kAnimationsFile, puzzle::name_of(system),
                     fmt::format("the animation {}, which the game starts, is missing", puzzle::name_of(animation)));
          continue;
        }
        for (const auto& variant : record->variants) {
          assets.add(AssetKind::sprite, variant.sprite.name(), kAnimationsFile);
        }
      }
    }
  } catch (const Error& error) {
    const std::string_view fault = error.what();
    // A message that opens with the file name is listed as it stands; otherwise the name is put in
    // front, so that it is there in both cases.
    fault.starts_with(kAnimationsFile) ? faults.add_line(fault) : faults.add(kAnimationsFile, fault);
  }
}

void name_pictures(NamedAssets& assets) {
  for (const std::string_view name : story::photo_names()) {
    // A name such as video_x needs two files, its preview picture and videos/video_x.ogv.
    const bool is_video = name.starts_with(kVideoPrefix);
    assets.add(AssetKind::picture, story::photo_file(name, is_video), "the photo table");
    if (is_video) assets.add(AssetKind::video, fmt::format("videos/{}.ogv", name), "the photo table");
  }
}

// Whatever the data holds must decode too, named or not: the intro, the credits, a clip that only a test plays.
void name_shipped_files(NamedAssets& assets) {
  for (const std::string_view folder : {"photo", "video_preview"}) {
    for (const std::string& file : data_folders().list(folder)) {
      assets.add(AssetKind::picture, fmt::format("{}/{}", folder, file), "the data");
    }
  }
  for (const std::string& file : data_folders().list("videos")) {
    assets.add(AssetKind::video, "videos/" + file, "the data");
  }
  for (const std::string& file : data_folders().list("sounds")) {
    // Sounds are known by their stem: snd_ring.ogg is added as snd_ring, the form in which code
    // names them too.
    const std::filesystem::path path(file);
    if (path.extension() == ".ogg") assets.add(AssetKind::sound, path.stem().string(), "the data");
  }
}

void check_fonts(Faults& faults) {
  for (int face = 0; face < kFaceCount; ++face) {
    // The try sits inside the loop so that one bad face does not hide the others.
    try {
      engine().fonts.typeface(static_cast<Face>(face));
    } catch (const Error& error) {
      faults.add_line(error.what());
    }
  }
}

std::optional<std::string> picture_fault(std::string_view name, Vec2 size = {}) {
  const auto path = data_folders().locate(name);
  if (!path) return "missing";
  const auto pixels =
      size.x > 0 ? decode_image_at(*path, static_cast<int>(size.x), static_cast<int>(size.y)) : decode_image(*path);
  if (!pixels) return "does not decode";
  return std::nullopt;
}

std::optional<std::string> video_fault(std::string_view name) {
  const auto path = data_folders().locate(name);
  if (!path) return "missing";
  // A file that cannot be read is judged as empty data, and a video that lasts no time is a fault
  // too.
  const auto seconds = theora_seconds(read_file(*path).value_or(""));
  if (!seconds || *seconds <= 0) return "is no Ogg Theora video";
  return std::nullopt;
}

std::optional<std::string> sound_fault(std::string_view name) {
  if (!engine().mixer.find(Sound(name))) return "missing, or no Ogg Vorbis sound";
  return std::nullopt;
}

std::string sprite_file(const SpriteInfo& sprite, int frame) {
  // Three frames of a stem s give s_0 to s_2; a single frame has no number.
  return sprite.frames > 1 ? fmt::format("{}_{}", sprite.stem, frame) : sprite.stem;
}

// Every frame of the sprite is there and decodes.
std::optional<std::string> sprite_frames_fault(const SpriteInfo& sprite) {
  // Stops at the first bad frame, so a sprite gets one fault at most. Each frame is decoded at the
  // sprite's own size, cut to whole pixels.
  for (int frame = 0; frame < sprite.frames; ++frame) {
    const auto path = engine().sprites.locate(sprite, frame);
    if (!path) return fmt::format("the file of frame {} ({}) is missing", frame, sprite_file(sprite, frame));
    if (!decode_image_at(*path, static_cast<int>(sprite.size.x), static_cast<int>(sprite.size.y))) {
      return fmt::format("the file of frame {} does not decode", frame);
    }
  }
  return std::nullopt;
}

std::optional<std::string> asset_fault(AssetKind kind, std::string_view name) {
  switch (kind) {
    case AssetKind::picture: return picture_fault(name);
    case AssetKind::video: return video_fault(name);
    case AssetKind::sound: return sound_fault(name);
    case AssetKind::sprite:
      // Only the entry is looked up here; check_assets tests the frames of the manifests' sprites
      // in a pass of its own.
      if (!engine().sprites.find(Sprite(name))) return "no sprite manifest has it";
      break;
  }
  return std::nullopt;
}

std::string shown_name(AssetKind kind, std::string_view name) {
  // Pictures and videos are already named by their path in the data, so only the other two kinds
  // need more than their name.
  if (kind == AssetKind::sound) return fmt::format("sounds/{}.ogg", name);
  if (kind == AssetKind::sprite) return fmt::format("sprite {}", name);
  return std::string(name);
}

}  // namespace

void NamedAssets::add(AssetKind kind, std::string_view name, std::string_view named_by) {
  // try_emplace leaves an existing entry alone, so the order of the naming calls decides which
  // namer a fault is reported under.
  named_.try_emplace({kind, std::string(name)}, named_by);
}

void name_game_assets(NamedAssets& assets, Faults& faults) {
  for (int entry = 0; entry < core::kSfxCount; ++entry) {
    const auto sfx = static_cast<core::Sfx>(entry);
    for (const Sound sound : core::sound_arr_variants(sfx)) {
      assets.add(AssetKind::sound, sound.name(), fmt::format("the sound table ({})", core::sound_arr_label(sfx)));
    }
  }
  for (const puzzle::sprite_entry& row : puzzle::piece_sprite_table()) {
    assets.add(AssetKind::sprite, row.sprite.name(), fmt::format("the piece sprite table ({})", row.label));
  }
  for (const story::CharacterEntry& character : story::db_characters()) {
    assets.add(AssetKind::sprite, character.avatar.name(), fmt::format("the cast ({})", character.key));
  }
  assets.add(AssetKind::sprite, shell::kDefaultAvatar.name(), "the cast (default)");
  name_pictures(assets);
  name_animations(assets, faults);
  // Comes after the tables, so that a file they name keeps them as its namer instead of "the
  // data".
  name_shipped_files(assets);
  check_fonts(faults);
}

void name_code_assets(const std::string& code_folder, NamedAssets& assets) {
  // Sound{"snd_x"}, Sprite kX{"s_x"}, runtime::Sprite{"s_x"}.
  static const std::regex kLiteral(R"re(\b(Sound|Sprite)\s*(?:k\w+\s*)?\{\s*"([^"]+)"\s*\})re");
  // Throws std::filesystem::filesystem_error when the folder does not exist.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(code_folder)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    // Must stay a named string: the regex matches point into it.
    const std::string code = text.str();
    const std::string named_by = std::filesystem::relative(entry.path(), code_folder).string();
    for (std::sregex_iterator match(code.begin(), code.end(), kLiteral), end; match != end; ++match) {
      const AssetKind kind = (*match)[1] == "Sound" ? AssetKind::sound : AssetKind::sprite;
      assets.add(kind, (*match)[2].str(), named_by);
    }
  }
}

void check_assets(const NamedAssets& assets, Faults& faults) {
  // The map is sorted by kind, then by name, so these faults come in that order whatever the order
  // of naming was.
  for (const auto& [asset, named_by] : assets.all()) {
    const auto& [kind, name] = asset;
    if (const auto fault = asset_fault(kind, name)) {
      faults.add(shown_name(kind, name), named_by, *fault);
    }
  }
  // Covers the manifests' sprites whether or not anything named them.
  for (const SpriteInfo* sprite : engine().sprites.all()) {
    if (const auto fault = sprite_frames_fault(*sprite)) faults.add(sprite->stem, "sprite " + sprite->name, *fault);
  }
}

}  // namespace drive
