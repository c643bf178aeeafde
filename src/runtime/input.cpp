/*
 * Gives game code its view of the frame's input. Everything reads the engine's copy for the game,
 * not the raw input, so whatever an overlay holds back is missing here too.
 */
#include "runtime/input.h"

#include <array>
#include <cctype>
#include <utility>

#include "runtime/engine.h"

namespace runtime {

const Pointer& pointer() { return engine().game_input().pointer; }

std::string_view typed_text() { return engine().game_input().typed; }

// Changes the shared copy, so it works on later readers only, and only until the next frame's
// input replaces it.
void consume_release() {
  engine().game_input().pointer.is_released = false;
  consume_tap();
}

void consume_tap() { engine().game_input().pointer.is_tapped = false; }

std::optional<Key> key_named(std::string_view name) {
  static constexpr auto kNames = std::to_array<std::pair<std::string_view, Key>>({
      {"Backspace", Key::backspace},
      {"Tab", Key::tab},
      {"Enter", Key::enter},
      {"Escape", Key::escape},
      {"Space", Key::space},
      {"Left", Key::left},
      {"Right", Key::right},
      {"Up", Key::up},
      {"Down", Key::down},
      {"Shift", Key::shift},
      {"Control", Key::control},
      {"Alt", Key::alt},
      {"Delete", Key::del},
  });
  // Either case will do: "d" and "D" both give the key 'D'. The longer names below must match
  // exactly, so "left" finds nothing.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])) != 0) {
    return letter_key(static_cast<char>(std::toupper(name[0])));
  }
  for (const auto& [known, key] : kNames) {
    if (known == name) return key;
  }
  return std::nullopt;
}

bool is_key_pressed(Key key) { return engine().game_input().keys_pressed[static_cast<std::size_t>(key)]; }

bool is_key_held(Key key) { return engine().game_input().keys_held[static_cast<std::size_t>(key)]; }

}  // namespace runtime
