/*
 * Measures glyphs and turns them into coverage bitmaps through SDL_ttf. Fonts are opened for each
 * pixel size on demand and kept; the measuring methods share the one at kMeasuringSize and divide
 * its pixels by that size to get ems, while rasterise() uses the size it is given. Kerning is
 * derived from the width of shaped text, so it depends on neutral_width_, which the constructor
 * measures once.
 */
#include "runtime/sdl/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/diagnostics.h"
#include "runtime/sdl/handles.h"
#include "runtime/utf8.h"

namespace runtime {
namespace {

// The library measures in whole pixels, so measuring is done at a size where they are fine enough.
constexpr int kMeasuringSize = 2048;
// More than this is no kerning but a ligature, which the glyph-by-glyph drawing does not form.
constexpr double kStrongestKerning = 0.15;

// SDL_ttf counts its starts and stops, so each typeface can hold a Library of its own.
struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

// The part must lie within the source, as nothing is clipped here; rasterise() sees to that with
// its intersection.
Bitmap cropped(const Bitmap& source, Rect part) {
  Bitmap result(static_cast<int>(part.w), static_cast<int>(part.h), 1);
  for (int y = 0; y < result.height; ++y) {
    std::copy_n(source.at(static_cast<int>(part.x), static_cast<int>(part.y) + y), result.width, result.at(0, y));
  }
  return result;
}

}  // namespace

struct Typeface::Fonts {
  // Declared first and so destroyed last: the fonts in by_size must be closed before TTF_Quit.
  Library library;
  std::string path;
  std::map<int, Handle<TTF_Font, TTF_CloseFont>> by_size;

  TTF_Font* at(int size) {
    auto& font = by_size[size];
    if (font) return font.get();
    font.reset(TTF_OpenFont(path.c_str(), size));
    if (!font) throw Error(path + ": the font does not open");
    // Without hinting, outlines are not bent to the pixel grid, so measures taken at the large
    // size hold at smaller ones.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font.get();
  }
};

Typeface::Typeface(const std::string& path) : fonts_(std::make_unique<Fonts>()) {
  fonts_->path = path;
  TTF_Font* font = fonts_->at(kMeasuringSize);
  ascent_ = static_cast<double>(TTF_FontAscent(font)) / kMeasuringSize;
  line_height_ = static_cast<double>(TTF_FontHeight(font)) / kMeasuringSize;
  TTF_SizeUTF8(font, "HH", &neutral_width_, nullptr);
}

Typeface::~Typeface() = default;

bool Typeface::has_glyph(char32_t character) const {
  return TTF_GlyphIsProvided32(fonts_->at(kMeasuringSize), character) != 0;
}

double Typeface::advance(char32_t character) const {
  int pixels = 0;
  TTF_GlyphMetrics32(fonts_->at(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &pixels);
  return static_cast<double>(pixels) / kMeasuringSize;
}

double Typeface::inner_width(std::u32string_view text) const {
  int pixels = 0;
  TTF_SizeUTF8(fonts_->at(kMeasuringSize), ("H" + utf8_encode(text) + "H").c_str(), &pixels, nullptr);
  return static_cast<double>(pixels - neutral_width_) / kMeasuringSize;
}

// The library's own kerning query misses modern kerning tables, but its text shaping reads them.
double Typeface::kerning(char32_t left, char32_t right) const {
  // With advances of 0.6 and 0.5 em and an inner width of 1.02, the change is -0.08 and is kept;
  // an inner width of 0.9 gives -0.2, which is taken for a ligature and counts as 0.
  const double change = inner_width(std::u32string{left, right}) - advance(left) - advance(right);
  return std::abs(change) < kStrongestKerning ? change : 0;
}

Ink Typeface::rasterise(char32_t character, int pixels_per_em) {
  constexpr SDL_Color kInk{255, 255, 255, 255};
  constexpr SDL_Color kPaper{0, 0, 0, 255};
  TTF_Font* font = fonts_->at(pixels_per_em);
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
  // A shaded glyph's palette indexes are its coverage.
  const SurfaceHandle line(TTF_RenderGlyph32_Shaded(font, character, kInk, kPaper));
  if (!line) return {};
  // The pen's place in the rendered surface: a glyph with left = -3 puts it at x = 3, and one that
  // rises above the ascent pushes the baseline down to its own top.
  const Vec2 pen{std::max(-left, 0), std::max(top, TTF_FontAscent(font))};
  // Glyph metrics count upwards from the baseline and bitmaps downwards, hence the minus signs.
  // The margin keeps soft edges that spill over the metrics.
  const Rect ink = Rect::corners({left, -top}, {right, -bottom}).moved(pen).grown(1);
  const Rect kept = intersection(ink, {0, 0, line->w, line->h});
  // A glyph without ink, such as a space, gives an empty Ink.
  if (right <= left || kept.w <= 0 || kept.h <= 0) return {};
  return {cropped(copy_pixels(*line), kept), kept.position() - pen};
}

}  // namespace runtime
