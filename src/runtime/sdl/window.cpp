/*
 * Opens an SDL window with its renderer, draws the engine's last frame into it or into a texture
 * for capture, and passes window events on as input. The window starts hidden with a provisional
 * width, and show() then gives it the shape of the engine's view, which must be settled by that
 * time. Pictures made by rasterise_ahead() reach the renderer through adopt(), which has to come
 * before the frame they are meant for is drawn.
 */
#include "runtime/sdl/window.h"

#include "runtime/diagnostics.h"
#include "runtime/engine.h"
#include "runtime/maths.h"
#include "runtime/sdl/renderer.h"
#include "runtime/sdl/window_input.h"

namespace runtime {
namespace {

// The desktop's view, which most starts keep; another is given the window's shape when it is shown.
constexpr Vec2 kProvisionalView{640, 1142};

class VideoSystem {
 public:
  explicit VideoSystem(Window::Kind kind) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL otherwise asks an X11 desktop to switch its compositor off for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Window::Kind::off_screen) {
      // SDL picks its driver during initialisation, so this must come first; the override priority
      // also beats a driver named in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // SDL would otherwise catch the interrupt and terminate signals and turn them into SDL_QUIT
      // events.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(std::string("no display: ") + SDL_GetError());
    // Left to itself, SDL falls back to a window that nobody can see.
    if (kind == Window::Kind::on_screen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
      // Only SDL's own choice ends here: a driver named by the hint or its environment variable is
      // accepted, even this one.
      throw Error("no display: the game needs an X11 or Wayland desktop");
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The height is fixed and the width follows the view: the provisional 640 by 1142 gives 750 * 640
// / 1142 = 420.3, so 420.
int window_width(Vec2 view_size) { return round_to_int(Window::kHeight * view_size.x / view_size.y); }

SDL_Window* open_window(const std::string& title, Vec2 view_size) {
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_width(view_size),
                       Window::kHeight, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw Error(std::string("the window does not open: ") + SDL_GetError());
  return window;
}

SDL_Renderer* open_renderer(SDL_Window* window) {
  // Target textures are required because capture_last_frame() draws into one; the software
  // renderer, tried second, has them too.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) throw Error(std::string("nothing can draw in the window: ") + SDL_GetError());
  return renderer;
}

}  // namespace

// The order of the members matters: each is built from those above it, and destruction runs
// backwards, so the renderer goes before its device, the device before its window, and the window
// before the video system shuts down.
struct Window::Parts {
  Parts(Engine& host, const std::string& title, Kind kind)
      : engine(host),
        system(kind),
        window(open_window(title, kProvisionalView)),
        device(open_renderer(window.get())),
        renderer(device.get(), host),
        input(host.input) {}

  Engine& engine;
  VideoSystem system;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> device;
  Renderer renderer;
  WindowInput input;
};

Window::Window(Engine& engine, const std::string& title, Kind kind)
    : parts_(std::make_unique<Parts>(engine, title, kind)) {}

void Window::show() {
  SDL_Window* window = parts_->window.get();
  const int width = window_width(parts_->engine.view_size);
  // A window that has the right width already is neither resized nor centred again.
  if (int shown_width = 0; SDL_GetWindowSize(window, &shown_width, nullptr), shown_width != width) {
    SDL_SetWindowSize(window, width, kHeight);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(window);
}

FrameAhead Window::rasterise_ahead(Engine& engine) {
  // The width comes from the same function as in show(), so that the pictures fit the window it
  // will make.
  const Vec2 pixels{static_cast<double>(window_width(engine.view_size)), static_cast<double>(kHeight)};
  return runtime::rasterise_ahead(engine.last_frame(), pixels, engine.sprites, engine.fonts);
}

void Window::adopt(FrameAhead ahead) { parts_->renderer.adopt(std::move(ahead)); }

Window::~Window() = default;
Window::Window(Window&& other) noexcept = default;
Window& Window::operator=(Window&& other) noexcept = default;

bool Window::poll_input() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  // Text that the game has copied waits in the engine's clipboard until this call passes it to the
  // desktop.
  if (const auto copied = parts_->engine.clipboard.take()) SDL_SetClipboardText(copied->c_str());
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) return false;
    // The contents of target textures are lost at this event, so surfaces have to be made again
    // from their drawing calls.
    if (event.type == SDL_RENDER_TARGETS_RESET) parts_->renderer.forget_surfaces();
    // Mouse positions come in window units: with a view 640 wide in a window 420 wide, x = 210
    // becomes 320.
    parts_->input.feed(event, parts_->engine.view_size / Vec2{width, height});
  }
  return true;
}

void Window::show_last_frame() {
  int width = 0;
  int height = 0;
  // This size is in real pixels, unlike the window units in poll_input(); on a dense display a
  // window 420 wide may have 840 of them.
  SDL_GetRendererOutputSize(parts_->device.get(), &width, &height);
  parts_->renderer.draw_frame(parts_->engine.last_frame(), {width, height});
  SDL_RenderPresent(parts_->device.get());
}

Bitmap Window::capture_last_frame() {
  SDL_Renderer* device = parts_->device.get();
  const int width = round_to_int(parts_->engine.view_size.x);
  const int height = round_to_int(parts_->engine.view_size.y);
  const TextureHandle target = make_texture(device, width, height, SDL_TEXTUREACCESS_TARGET);
  SDL_SetRenderTarget(device, target.get());
  parts_->renderer.draw_frame(parts_->engine.last_frame(), {width, height});
  // The pixels must be read while the texture is still the target, and the window made the target
  // again before the texture is freed on return.
  Bitmap picture = read_pixels(device, width, height);
  SDL_SetRenderTarget(device, nullptr);
  return picture;
}

}  // namespace runtime
