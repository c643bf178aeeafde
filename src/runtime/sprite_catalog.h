#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/console.h"
#include "runtime/data_folders.h"
#include "runtime/sprite.h"

namespace runtime {

struct SpriteInfo {
  std::string name;
  // The data name of its file, or of its frames' files, without the frame number and the extension.
  std::string stem;
  Vec2 size;
  Vec2 origin;
  int frames = 1;
  // Rises when the game frees the sprite, which tells a renderer to drop its textures.
  int generation = 0;
  // Sprites of one group go on shared textures; empty for a texture of its own.
  std::string texture_group;
};

// Every sprite of the manifests, and the pictures loaded since. It holds no pixels.
class SpriteCatalog {
 public:
  // Throws an Error for a broken manifest.
  SpriteCatalog(const DataFolders& data, Console& console);

  SpriteInfo* find(Sprite sprite);
  // Also reports a sprite that has a name but does not exist.
  const SpriteInfo* require(Sprite sprite);
  const SpriteInfo* load_picture(std::string_view data_path);
  std::vector<const SpriteInfo*> all() const;
  // Puts the sprites of a folder of "sprites/" in one group.
  void share_textures(std::string_view folder);

  // The real path of a frame's file.
  std::optional<std::string> locate(const SpriteInfo& sprite, int frame) const;

 private:
  void read_manifest(const std::string& folder, const std::string& path);

  // The sprites last found, by the low bits of their key. A frame looks up the same few dozen sprites some hundreds
  // of times, and the map's buckets and nodes lie far apart; its entries stay put, as none is ever erased.
  struct Recent {
    std::uint64_t key = 0;
    SpriteInfo* info = nullptr;
  };
  static constexpr std::size_t kRecent = 256;

  const DataFolders& data_;
  Console& console_;
  std::unordered_map<std::uint64_t, SpriteInfo> sprites_;
  std::array<Recent, kRecent> recent_{};
};

}  // namespace runtime
