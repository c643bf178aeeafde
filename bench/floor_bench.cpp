// The floor that every frame time is held against: one scene drawn with bare SDL, then through the runtime.

#include <SDL_ttf.h>

#include <array>

#include "platform/build_info.h"
#include "runtime/draw.h"
#include "runtime/sdl/image_file.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "screen.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

using namespace runtime;

constexpr int kFrames = 2000;
// Eighty sprites fill ten rows of eight. Both benchmarks take these counts from here, so a change
// alters the two scenes alike and the times stay comparable.
constexpr int kSprites = 80;
constexpr int kSpriteSide = 48;
constexpr int kLines = 10;
constexpr int kFontSize = 18;
constexpr const char* kLine = "The quick brown fox jumps over the dog";
constexpr std::array kTriangle = {Vec2{0, 0}, Vec2{420, 100}, Vec2{100, 750}};

// Eight to a row, 50 apart: sprite 79 falls in column 7 of row 9, at 360, 460. It ends at 508,
// above the first line of text at 520.
Rect sprite_box(int i) { return {10 + i % 8 * 50, 10 + i / 8 * 50, kSpriteSide, kSpriteSide}; }
// Without the cast the integer division would give hue 0 for every sprite; with it, sprite 40 of
// 80 gets hue 0.5.
Color sprite_tint(int i) { return from_hsv({static_cast<double>(i) / kSprites, 0.6, 0.9}); }
Vec2 line_position(int i) { return {10, 520 + i * 22}; }

void copy(SDL_Renderer* device, const TextureHandle& texture, Rect box) {
  const SDL_FRect place{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                        static_cast<float>(box.h)};
  SDL_RenderCopyF(device, texture.get(), nullptr, &place);
}

// The surface owns its pixels, so it outlives the font and the library closed here. Its width and
// height are still needed later, as the size at which each copy is drawn.
SurfaceHandle render_line(const std::string& font_path) {
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(font_path.c_str(), kFontSize);
  SurfaceHandle line(TTF_RenderUTF8_Blended(font, kLine, {0, 0, 0, SDL_ALPHA_OPAQUE}));
  TTF_CloseFont(font);
  TTF_Quit();
  return line;
}

// Textures and vertices are made before measuring, so that only the draw calls are timed. The
// screen is declared first and so destroyed last, after the textures that belong to its renderer.
void bare_sdl_frame(benchmark::State& state) {
  const Screen screen;
  SDL_Renderer* device = screen.device();
  const std::string data(platform::shipped_data_folder());
  const auto star = make_texture(device, decode_image_at(data + "/sprites/shell/s_ui_game_star.svg", 96, 96).value());
  const SurfaceHandle line = render_line(data + "/fonts/Inter-Regular.otf");
  const TextureHandle text(SDL_CreateTextureFromSurface(device, line.get()));
  std::array<SDL_Vertex, 3> triangle{};
  for (std::size_t i = 0; i < triangle.size(); ++i) {
    // Alpha 64 of 255 is about 0.25, the opacity that the runtime's polygon is drawn with below.
    triangle[i] = {{static_cast<float>(kTriangle[i].x), static_cast<float>(kTriangle[i].y)}, {0, 0, 0, 64}};
  }
  screen.measure(state, [&] {
    SDL_SetRenderDrawColor(device, kWhite.r, kWhite.g, kWhite.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device);
    for (int i = 0; i < kSprites; ++i) {
      const Color tint = sprite_tint(i);
      // The tint is state of the shared texture, so it has to be set before each copy.
      SDL_SetTextureColorMod(star.get(), tint.r, tint.g, tint.b);
      copy(device, star, sprite_box(i));
    }
    for (int i = 0; i < kLines; ++i) copy(device, text, {line_position(i), {line->w, line->h}});
    // Geometry without a texture takes the renderer's blend mode; unblended, the triangle would
    // come out solid black.
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(device, nullptr, triangle.data(), triangle.size(), nullptr, 0);
  });
}
BENCHMARK(bare_sdl_frame)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

// Must draw the same things in the same order as the bare frame, or the two times no longer
// compare.
class Scene : public Object {
  void on_draw() override {
    constexpr Sprite kStar{"s_ui_game_star"};
    for (int i = 0; i < kSprites; ++i) draw_sprite_stretched(kStar, sprite_box(i), {.color = sprite_tint(i)});
    for (int i = 0; i < kLines; ++i) draw_text(kLine, line_position(i), {.font = {Face::regular, kFontSize}});
    draw_convex_polygon(kTriangle, {kBlack, 0.25});
  }
};

void same_frame_through_the_runtime(benchmark::State& state) {
  const support::TempFolder save;
  support::Session game({{.save_dir = save.path()}}, [] {
    set_view_size(kWindowSize);
    create<Scene>(0);
  });
  // The wait is the timed step, so this figure holds the game's own frame as well as its drawing.
  measure_frames(state, game, [&] { game.wait(); });
}
BENCHMARK(same_frame_through_the_runtime)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
