#include "runtime/sdl/disc_pictures.h"

#include <algorithm>
#include <cmath>

#include "runtime/maths.h"

namespace runtime {
namespace {

// A picture lies on whole pixels and is never filtered, so it is made for the disc's place within its pixel.
// Radii are kept to a quarter of a pixel, so that a pulsing disc grows smoothly; centres to a half, which is
// within a quarter of a pixel and needs only four pictures of each radius.
constexpr int kQuarters = 4;
constexpr int kHalves = 2;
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
  const Vec2 halves{std::round(centre.x * kHalves), std::round(centre.y * kHalves)};
  const Vec2 pixel{std::floor(halves.x / kHalves), std::floor(halves.y / kHalves)};
  const Key key{page, round_to_int(radius * kQuarters), round_to_int(halves.x - pixel.x * kHalves),
                round_to_int(halves.y - pixel.y * kHalves)};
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
  const auto slot = room(*atlas, key.page, side);
  if (!slot) return std::nullopt;
  const double reach = (side - 1) / 2.0;
  const Vec2 centre = Vec2{reach, reach} + Vec2{key.x, key.y} / kHalves;
  TextureAtlas::fill(*slot, disc(key.radius / double{kQuarters}, centre, side));
  return Entry{atlas, *slot};
}

// A full page gives the disc the place of the one of its size that has gone longest undrawn, if that was before
// this frame.
std::optional<TextureAtlas::Slot> DiscPictures::room(TextureAtlas& atlas, SDL_Texture* page, int side) {
  if (auto slot = atlas.reserve(page, side, side)) return slot;
  auto stalest = entries_.end();
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    const bool is_like = entry->first.page == page && 2 * reach_of(entry->first.radius) + 1 == side;
    const bool is_staler = stalest == entries_.end() || entry->second.last_used < stalest->second.last_used;
    if (is_like && entry->second.last_used < frame_ && is_staler) stalest = entry;
  }
  if (stalest == entries_.end()) return std::nullopt;
  const TextureAtlas::Slot slot = stalest->second.slot;
  entries_.erase(stalest);
  return slot;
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
