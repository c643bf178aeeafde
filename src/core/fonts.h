#pragma once

#include "runtime/font.h"

// Every font of the game, by the role it plays.
namespace core {

// The messenger's text, and the plain and bold text of most other screens: bars, banners, shops, credits.
inline constexpr runtime::Font f_chat{runtime::Face::regular, 28};
inline constexpr runtime::Font f_chat_bold{runtime::Face::bold, 28};
// Asides in a chat: a character's description, "dialog inactive", the caption of a locked answer.
inline constexpr runtime::Font f_chat_italic{runtime::Face::italic, 25};
// The note of a reputation change; the puzzle's debug read-out.
inline constexpr runtime::Font f_chat_relationship{runtime::Face::medium, 18};
// The name under the avatar of the chat info.
inline constexpr runtime::Font f_info_name{runtime::Face::medium, 38};

inline constexpr runtime::Font f_pop_up_body{runtime::Face::regular, 27};
inline constexpr runtime::Font f_pop_up_body_bold{runtime::Face::bold, 27};
inline constexpr runtime::Font f_pop_up_button{runtime::Face::regular, 29};
inline constexpr runtime::Font f_pop_up_button_bold{runtime::Face::bold, 29};
// The status strips under the top bar, which draw it at 0.77.
inline constexpr runtime::Font f_strip{runtime::Face::medium, 29};

// Chat previews, the puzzle's hints, the body of the ad consent.
inline constexpr runtime::Font f_text_light{runtime::Face::light, 27};
// Count-downs under the lives and on the offer badges.
inline constexpr runtime::Font f_text_regular_small{runtime::Face::regular, 19};
// Captions of the intro, the level map and the credits.
inline constexpr runtime::Font f_text_regular_big{runtime::Face::regular, 42};

// The header of the hack.
inline constexpr runtime::Font f_display_light{runtime::Face::light, 32};
// "Tap to start".
inline constexpr runtime::Font f_display_light_mid{runtime::Face::light, 36};
// The buttons of the ad consent.
inline constexpr runtime::Font f_display_medium{runtime::Face::medium, 29};
// Keypads, callers, the ID field, the turns counter, the goal percent. The thin face fades away at this size.
inline constexpr runtime::Font f_display_thin_big{runtime::Face::light, 54};
// The code of the hack, whose digits stand 47 pixels apart.
inline constexpr runtime::Font f_display_thin_very_big{runtime::Face::thin, 70};

// Counts on booster badges, goals and bugs.
inline constexpr runtime::Font f_counter{runtime::Face::medium, 18};
// The hits that a pest has left, whose glyphs stand 20 pixels apart.
inline constexpr runtime::Font f_counter_mid{runtime::Face::bold, 22};
// Numbers on charge bombs and turn blocks.
inline constexpr runtime::Font f_piece_number{runtime::Face::bold, 24};

// Developer widgets and every text of the level editor.
inline constexpr runtime::Font f_widget{runtime::Face::regular, 22};
// Debug overlays, the version line, the count-down of the reward wheel.
inline constexpr runtime::Font f_mono{runtime::Face::mono, 20};

}  // namespace core
