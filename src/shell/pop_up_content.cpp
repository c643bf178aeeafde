/*
 * Turns a text size into a factor and builds ready-made button lists, whose captions are looked up
 * at the moment the list is built.
 */
#include "shell/pop_up_content.h"

#include <utility>

#include "localisation/interface_text.h"

namespace shell {
using localisation::language_interface_get_string;

double text_get_scale(TextSize size) {
  constexpr double kSmall = 0.89;
  constexpr double kLarge = 1.35;
  if (size == TextSize::small) return kSmall;
  return size == TextSize::large ? kLarge : 1;
}

// "No" comes first in the list, at index 0, although its action is the second parameter.
std::vector<PopUpChoice> no_yes_choices(runtime::Action on_yes, runtime::Action on_no) {
  return {{language_interface_get_string("%pop_up_no%"), Weight::regular, std::move(on_no)},
          {language_interface_get_string("%pop_up_yes%"), Weight::bold, std::move(on_yes)}};
}

std::vector<PopUpChoice> ok_choice(runtime::Action on_ok) {
  return {{language_interface_get_string("%pop_up_ok%"), Weight::bold, std::move(on_ok)}};
}

}  // namespace shell
