#include "runtime/sdl/texture_atlas.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr int kPageSide = 1024;
// Larger pictures are few and are mostly drawn alone; they would soon fill the pages.
constexpr int kLargestSide = kPageSide / 4;
constexpr int kFrame = 1;
// Linear filtering at the patch's centre reads only white, whatever the rounding.
constexpr int kWhiteSide = 4;

// The picture with a copy of its edge pixels all round.
Bitmap framed(const Bitmap& rgba) {
  Bitmap copy(rgba.width + 2 * kFrame, rgba.height + 2 * kFrame);
  for (int y = 0; y < copy.height; ++y) {
    const int from_y = std::clamp(y - kFrame, 0, rgba.height - 1);
    for (int x = 0; x < copy.width; ++x) {
      const int from_x = std::clamp(x - kFrame, 0, rgba.width - 1);
      std::copy_n(rgba.at(from_x, from_y), Bitmap::kRgba, copy.at(x, y));
    }
  }
  return copy;
}

// Below the last shelf; every page has one, for its white.
int free_height(const TextureAtlas::Page& page) {
  const TextureAtlas::Shelf& last = page.shelves.back();
  return kPageSide - last.y - last.height;
}

}  // namespace

std::optional<TextureAtlas::Slot> TextureAtlas::add(const Bitmap& rgba) {
  if (rgba.width > kLargestSide || rgba.height > kLargestSide || rgba.width < 1 || rgba.height < 1) {
    return std::nullopt;
  }
  const Bitmap picture = framed(rgba);
  const auto slot = place(picture.width, picture.height);
  if (!slot) return std::nullopt;
  ++slot->page->pictures;
  SDL_UpdateTexture(slot->page->texture.get(), &slot->area, picture.bytes.data(), picture.pitch());
  return slot;
}

std::optional<TextureAtlas::Slot> TextureAtlas::place(int width, int height) {
  for (Page& page : pages_) {
    if (auto slot = reuse(page, width, height)) return slot;
  }
  for (Page& page : pages_) {
    if (auto slot = shelve(page, width, height)) return slot;
  }
  return shelve(new_page(), width, height);
}

std::optional<TextureAtlas::Slot> TextureAtlas::reuse(Page& page, int width, int height) {
  const auto same_size =
      std::ranges::find_if(page.free_areas, [&](const SDL_Rect& area) { return area.w == width && area.h == height; });
  if (same_size == page.free_areas.end()) return std::nullopt;
  const Slot slot{&page, *same_size};
  page.free_areas.erase(same_size);
  return slot;
}

std::optional<TextureAtlas::Slot> TextureAtlas::shelve(Page& page, int width, int height) {
  const auto fits = [&](const Shelf& shelf) { return shelf.height == height && shelf.used_width + width <= kPageSide; };
  auto shelf = std::ranges::find_if(page.shelves, fits);
  if (shelf == page.shelves.end() && free_height(page) >= height) {
    shelf = page.shelves.insert(page.shelves.end(), {kPageSide - free_height(page), height});
  }
  if (shelf == page.shelves.end()) return std::nullopt;
  const Slot slot{&page, {shelf->used_width, shelf->y, width, height}};
  shelf->used_width += width;
  return slot;
}

TextureAtlas::Page& TextureAtlas::new_page() {
  Page& page = pages_.emplace_back(Page{make_texture(renderer_, kPageSide, kPageSide, SDL_TEXTUREACCESS_STATIC)});
  Bitmap white(kWhiteSide, kWhiteSide);
  std::ranges::fill(white.bytes, SDL_ALPHA_OPAQUE);
  const SDL_Rect area{0, 0, kWhiteSide, kWhiteSide};
  SDL_UpdateTexture(page.texture.get(), &area, white.bytes.data(), white.pitch());
  page.shelves.push_back({0, kWhiteSide, kWhiteSide});
  page.white = Vec2{kWhiteSide, kWhiteSide} / 2.0 / kPageSide;
  return page;
}

void TextureAtlas::remove(const Slot& slot) {
  slot.page->free_areas.push_back(slot.area);
  if (--slot.page->pictures == 0) pages_.remove_if([&](const Page& page) { return &page == slot.page; });
}

TextureArea TextureAtlas::area_of(const Slot& slot) {
  const SDL_Rect& area = slot.area;
  const Rect inside{area.x + kFrame, area.y + kFrame, area.w - 2 * kFrame, area.h - 2 * kFrame};
  return {slot.page->texture.get(), {inside.position() / kPageSide, inside.size() / kPageSide}, slot.page->white};
}

}  // namespace runtime
