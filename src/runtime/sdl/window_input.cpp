/*
 * Translates SDL events into changes of the engine's input state. feed() sorts events by type,
 * scales mouse positions to the view and drops the types it does not list. Text arrives by two
 * paths: ordinary characters as SDL_TEXTINPUT, and backspace, paste and copy from feed_key(),
 * which reads them off key presses.
 */
#include "runtime/sdl/window_input.h"

#include "runtime/sdl/handles.h"

namespace runtime {
namespace {

constexpr Vec2 kSecondFingerOffset{300, 0};

std::optional<Key> key_of(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::alt;
    default: break;
  }
  // On a keyboard layout without Latin letters, the key's place says which it is.
  const auto by_label = key_named(SDL_GetKeyName(key.sym));
  return by_label ? by_label : key_named(SDL_GetScancodeName(key.scancode));
}

}  // namespace

void WindowInput::feed(const SDL_Event& event, Vec2 to_view) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return input_.move(Vec2{event.motion.x, event.motion.y} * to_view);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return feed_button(event.button, Vec2{event.button.x, event.button.y} * to_view);
    case SDL_MOUSEWHEEL: return input_.scroll(event.wheel.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return feed_key(event.key);
    case SDL_TEXTINPUT: return input_.type(event.text.text);
    default: return;
  }
}

void WindowInput::feed_button(const SDL_MouseButtonEvent& event, Vec2 position) {
  const bool is_down = event.state == SDL_PRESSED;
  // The pointer moves before the button changes, so that a press counts where it happened even if
  // no motion event came first.
  input_.move(position);
  if (event.button == SDL_BUTTON_LEFT) input_.set_button(is_down);
  if (event.button == SDL_BUTTON_RIGHT) {
    // A press at (100, 200) puts the second finger at (400, 200). Motion events do not pass
    // through here, so dragging moves the first finger alone.
    input_.set_second_finger(is_down ? std::optional(position + kSecondFingerOffset) : std::nullopt);
  }
}

void WindowInput::feed_key(const SDL_KeyboardEvent& event) {
  const auto key = key_of(event.keysym);
  if (!key) return;
  const bool is_down = event.state == SDL_PRESSED;
  input_.set_key(*key, is_down);
  // SDL repeats key presses while a key is held, so a held backspace types one of these for each
  // repeat.
  if (is_down && key == Key::backspace) input_.type("\b");
  if (is_down && key == letter_key('V') && (event.keysym.mod & KMOD_CTRL) != 0) {
    // SDL gives this string to the caller, who must free it with SDL_free.
    const Handle<char, SDL_free> clipboard(SDL_GetClipboardText());
    input_.type(clipboard.get());
  }
  if (is_down && key == letter_key('C') && (event.keysym.mod & KMOD_CTRL) != 0) input_.type({kCopyRequest});
}

}  // namespace runtime
