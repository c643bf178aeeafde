/*
 * Packs small pictures into square pages. A picture gets a frame of its own edge pixels and a
 * place: first an area of exactly its size that was freed on some page, then the end of a fitting
 * shelf, then a new page. Slots point to their page, which works because a list never moves its
 * elements. A page counts its pictures and is dropped when the last is removed, so each slot must
 * be removed once and not used afterwards.
 */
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

// The part of the picture that is not wholly clear, and one pixel more all round: filtering reaches no further.
SDL_Rect visible_part(const Bitmap& rgba) {
  // The bounds start inside out, so the first pixel that shows sets all four, and right stays at
  // -1 if none does.
  int left = rgba.width;
  int top = rgba.height;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < rgba.height; ++y) {
    for (int x = 0; x < rgba.width; ++x) {
      if (rgba.at(x, y)[Bitmap::kRgba - 1] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // A wholly clear picture keeps one pixel, so that its slot still has an area.
  if (right < 0) return {0, 0, 1, 1};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  right = std::min(right + 1, rgba.width - 1);
  bottom = std::min(bottom + 1, rgba.height - 1);
  return {left, top, right - left + 1, bottom - top + 1};
}

// That part of the picture with a copy of its edge pixels all round.
Bitmap framed(const Bitmap& rgba, const SDL_Rect& part) {
  Bitmap copy(part.w + 2 * kFrame, part.h + 2 * kFrame);
  for (int y = 0; y < copy.height; ++y) {
    // Clamping repeats the edges: for a part 3 pixels high, rows 0 to 4 of the copy read rows 0,
    // 0, 1, 2, 2.
    const int from_y = part.y + std::clamp(y - kFrame, 0, part.h - 1);
    for (int x = 0; x < copy.width; ++x) {
      const int from_x = part.x + std::clamp(x - kFrame, 0, part.w - 1);
      std::copy_n(rgba.at(from_x, from_y), Bitmap::kRgba, copy.at(x, y));
    }
  }
  return copy;
}

// Finds the page of that texture.
auto is_page_of(SDL_Texture* texture) {
  return [texture](const TextureAtlas::Page& page) { return page.texture.get() == texture; };
}

bool fits_a_page(int width, int height) {
  return width <= kLargestSide && height <= kLargestSide && width >= 1 && height >= 1;
}

// Below the last shelf; every page has one, for its white.
int free_height(const TextureAtlas::Page& page) {
  const TextureAtlas::Shelf& last = page.shelves.back();
  return kPageSide - last.y - last.height;
}

}  // namespace

std::optional<TextureAtlas::Slot> TextureAtlas::add(const Bitmap& rgba, bool trims) {
  // The size is judged before trimming, so a picture 300 pixels wide is turned down even if little
  // of it shows.
  if (!fits_a_page(rgba.width, rgba.height)) return std::nullopt;
  const SDL_Rect part = trims ? visible_part(rgba) : SDL_Rect{0, 0, rgba.width, rgba.height};
  auto slot = place(part.w + 2 * kFrame, part.h + 2 * kFrame);
  if (!slot) return std::nullopt;
  const Vec2 whole{rgba.width, rgba.height};
  // As fractions of the whole picture: 50 pixels kept from pixel 20 of 100 give a start of 0.2 and
  // a size of 0.5.
  slot->kept = {Vec2{part.x, part.y} / whole, Vec2{part.w, part.h} / whole};
  ++slot->page->pictures;
  upload(*slot, rgba, part);
  return slot;
}

std::optional<TextureAtlas::Slot> TextureAtlas::reserve(SDL_Texture* page, int width, int height) {
  const auto owner = std::ranges::find_if(pages_, is_page_of(page));
  if (owner == pages_.end() || !fits_a_page(width, height)) return std::nullopt;
  // Tries this page alone and opens no other, since the caller wants to stay on this texture.
  auto slot = place_on(*owner, width + 2 * kFrame, height + 2 * kFrame);
  if (slot) ++slot->page->pictures;
  return slot;
}

// The bitmap must have the size that was reserved: the upload covers the slot's whole area and
// reads that many pixels from it.
void TextureAtlas::fill(const Slot& slot, const Bitmap& rgba) { upload(slot, rgba, {0, 0, rgba.width, rgba.height}); }

bool TextureAtlas::holds(SDL_Texture* page) const { return std::ranges::any_of(pages_, is_page_of(page)); }

void TextureAtlas::upload(const Slot& slot, const Bitmap& rgba, const SDL_Rect& part) {
  const Bitmap picture = framed(rgba, part);
  SDL_UpdateTexture(slot.page->texture.get(), &slot.area, picture.bytes.data(), picture.pitch());
}

std::optional<TextureAtlas::Slot> TextureAtlas::place(int width, int height) {
  // All pages are searched for a freed area before any shelf grows, so that holes fill up first.
  for (Page& page : pages_) {
    if (auto slot = reuse(page, width, height)) return slot;
  }
  for (Page& page : pages_) {
    if (auto slot = shelve(page, width, height)) return slot;
  }
  // A new page has room for whatever fits_a_page lets through: at most 256 pixels and the frame,
  // 258 a side.
  return shelve(new_page(), width, height);
}

std::optional<TextureAtlas::Slot> TextureAtlas::place_on(Page& page, int width, int height) {
  if (auto slot = reuse(page, width, height)) return slot;
  return shelve(page, width, height);
}

std::optional<TextureAtlas::Slot> TextureAtlas::reuse(Page& page, int width, int height) {
  const auto same_size =
      std::ranges::find_if(page.free_areas, [&](const SDL_Rect& area) { return area.w == width && area.h == height; });
  if (same_size == page.free_areas.end()) return std::nullopt;
  // Copied before the erase, which invalidates the iterator.
  const Slot slot{&page, *same_size};
  page.free_areas.erase(same_size);
  return slot;
}

std::optional<TextureAtlas::Slot> TextureAtlas::shelve(Page& page, int width, int height) {
  // Trimmed pictures differ in height: a shelf takes those up to a quarter lower than itself.
  const auto fits = [&](const Shelf& shelf) {
    // In whole numbers, to avoid fractions: a shelf 50 high takes heights from 40 to 50, as 50 * 4
    // equals 40 * 5.
    return shelf.height >= height && shelf.height * 4 <= height * 5 && shelf.used_width + width <= kPageSide;
  };
  auto shelf = std::ranges::find_if(page.shelves, fits);
  if (shelf == page.shelves.end() && free_height(page) >= height) {
    // The new shelf starts where the last one ends and is exactly as high as this picture, which
    // sets what it can take later.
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
  // The white patch takes up the start of the first shelf, so pictures placed there begin to its
  // right. It is not counted among the page's pictures and does not keep the page alive.
  page.shelves.push_back({0, kWhiteSide, kWhiteSide});
  // The middle of the patch, as a fraction of the page: 2 / 1024 each way.
  page.white = Vec2{kWhiteSide, kWhiteSide} / 2.0 / kPageSide;
  return page;
}

void TextureAtlas::remove(const Slot& slot) {
  // Shelves do not shrink; the space serves again only for a picture of the same framed size, or
  // goes with the page.
  slot.page->free_areas.push_back(slot.area);
  if (--slot.page->pictures == 0) pages_.remove_if([&](const Page& page) { return &page == slot.page; });
}

TextureArea TextureAtlas::area_of(const Slot& slot) {
  const SDL_Rect& area = slot.area;
  // Leaves out the frame, which is there for filtering to read and not to be drawn.
  const Rect inside{area.x + kFrame, area.y + kFrame, area.w - 2 * kFrame, area.h - 2 * kFrame};
  return {slot.page->texture.get(),
          {inside.position() / kPageSide, inside.size() / kPageSide},
          slot.kept,
          slot.page->white};
}

}  // namespace runtime
