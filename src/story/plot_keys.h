#pragma once

#include <string_view>

// The story's named flags. Every change is saved at once.
namespace story {

void plot_keys_init();
// False for an unknown name.
bool plot_key_get(std::string_view name);
void plot_key_set(std::string_view name, bool value);

}  // namespace story
