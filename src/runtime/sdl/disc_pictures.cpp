#include "runtime/sdl/disc_pictures.h"

#include <algorithm>
#include <cmath>

#include "runtime/maths.h"

namespace runtime {
namespace {

// Radii and centres are kept to a quarter of a pixel, as lines of text are, so that a picture lies on whole pixels
// and is never filtered.
constexpr int kQuarters = 4;
// Smaller discs are only a few triangles; larger ones would crowd the page.
constexpr double kSmallestRadius = 1.5;
constexpr double kLargestRadius = 100;
// Beyond the soft edge, a pixel of clear.
constexpr double kMargin = 1.5;
constexpr double kHalfPixel = 0.5;
// Pulsing discs come back to their radii within seconds.
constexpr int kKeptFrames = 5 * kFramesPerSecond;

// Pixels from the picture's centre pixel to its edge.
int reach_of(int radius_quarters) { return static_cast<int>(std::ceil(radius_quarters / double{kQuarters} + kMargin)); }

// The edge fades over one pixel across the circle, as the fringe of a polygon does.
Bitmap disc(double radius, Vec2 centre, int side) {
  Bitmap rgba(side, side);
  std::ranges::fill(rgba.bytes, SDL_ALPHA_OPAQUE);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double from_centre = distance(Vec2{x + kHalfPixel, y + kHalfPixel}, centre);
      const double cover = std::clamp(radius + kHalfPixel - from_centre, 0.0, 1.0);
      rgba.at(x, y)[Bitmap::kRgba - 1] = static_cast<std::uint8_t>(round_to_int(cover * SDL_ALPHA_OPAQUE));
    }
  }
  return rgba;
}

}  // namespace

std::optional<DiscPictures::Placed> DiscPictures::find(SDL_Texture* page, Vec2 centre, double radius) {
  if (page == nullptr || radius < kSmallestRadius || radius > kLargestRadius) return std::nullopt;
  const Vec2 quarters{std::round(centre.x * kQuarters), std::round(centre.y * kQuarters)};
  const Vec2 pixel{std::floor(quarters.x / kQuarters), std::floor(quarters.y / kQuarters)};
  const Key key{page, round_to_int(radius * kQuarters), round_to_int(quarters.x - pixel.x * kQuarters),
                round_to_int(quarters.y - pixel.y * kQuarters)};
  const int reach = reach_of(key.radius);
  const int side = 2 * reach + 1;
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    auto made = make(key, side);
    if (!made) return std::nullopt;
    found = entries_.emplace(key, *made).first;
  }
  found->second.last_used = frame_;
  return Placed{TextureAtlas::area_of(found->second.slot), {pixel - Vec2{reach, reach}, Vec2{side, side}}};
}

std::optional<DiscPictures::Entry> DiscPictures::make(const Key& key, int side) {
  TextureAtlas* atlas = sprites_.atlas_of(key.page);
  if (atlas == nullptr) return std::nullopt;
  const double reach = (side - 1) / 2.0;
  const Vec2 centre = Vec2{reach, reach} + Vec2{key.x, key.y} / kQuarters;
  const auto slot = atlas->add_to(key.page, disc(key.radius / double{kQuarters}, centre, side));
  if (!slot) return std::nullopt;
  return Entry{atlas, *slot};
}

void DiscPictures::end_frame() {
  if (++frame_ % kFramesPerSecond != 0) return;
  std::erase_if(entries_, [this](const auto& item) {
    const Entry& entry = item.second;
    const bool is_stale = frame_ - entry.last_used > kKeptFrames;
    if (is_stale) entry.atlas->remove(entry.slot);
    return is_stale;
  });
}

}  // namespace runtime
