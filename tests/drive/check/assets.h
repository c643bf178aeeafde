#pragma once

#include <map>
#include <string>

#include "drive/check/faults.h"

// The asset part of the content check: every file that code or content names must be there and decode.
namespace drive {

enum class AssetKind { picture, video, sound, sprite };

class NamedAssets {
 public:
  // A data name such as "photo/photo_bar.jpg", or a sound's or a sprite's name. The first namer is kept.
  void add(AssetKind kind, std::string_view name, std::string_view named_by);
  const std::map<std::pair<AssetKind, std::string>, std::string>& all() const { return named_; }

 private:
  std::map<std::pair<AssetKind, std::string>, std::string> named_;
};

// What the game's own tables name: sounds, piece sprites, avatars, photos, fonts, animations, the intro video.
void name_game_assets(NamedAssets& assets, Faults& faults);
// Sprite and sound names written in the code under the folder, as `Sound{"snd_ring"}` or `Sprite kLogo{"s_logo"}`.
void name_code_assets(const std::string& code_folder, NamedAssets& assets);
// Also checks that every sprite of the manifests has its files, and that they decode.
void check_assets(const NamedAssets& assets, Faults& faults);

}  // namespace drive
