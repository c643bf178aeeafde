#pragma once

#include <string>
#include <string_view>

// Each character's attitude towards the player, from -3 to 3. Every change is saved at once.
namespace story {

// Must run before anything writes the main save: a missing one means a new story.
void reputation_init();

double reputation_get(std::string_view character);
void reputation_set(std::string_view character, double value);
void reputation_plus(std::string_view character);
void reputation_minus(std::string_view character);
// A message's "relationships_action": 1 raises, -1 lowers, anything else does nothing.
void reputation_apply(std::string_view character, int relationships_action);

// The name of the nearest level in the current language.
std::string reputation_string(double value);

}  // namespace story
