#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "puzzle/level/types.h"

namespace puzzle {

// How an entry comes by its colour.
enum class ColorRule {
  fixed,
  random,     // "rnd": a dot that draws its colour when it is made
  chameleon,  // "rnd_per_turn": a dot that draws a new one every turn
  any,        // "any": a colour block that a match of any colour breaks
};

// A piece or a special as a level describes it. A type leaves the fields that it does not use at their defaults.
struct dots_entry {
  dots_type type = dots_type::dot;
  // "h": hits to break; a bomb's counter, a charge bomb's charges, a bug's turns.
  int hp = 1;
  // "n": a portal's pair, a gate's group, how many dots a flask marks or a bug petrifies, a bin's letters per hit.
  // "trn": the turns that a turn block gives.
  int number = 0;
  // "p_t": a portal is an entrance. "h": a gate starts open; a flask goes after its first filling.
  bool flag = false;
  // "c".
  dots_color color = dots_color::red;
  ColorRule color_rule = ColorRule::fixed;
  // "c2": a twin block's second half.
  dots_color color_2 = dots_color::red;
  // "ob": what a gravity box holds.
  std::shared_ptr<const dots_entry> held;

  friend bool operator==(const dots_entry& a, const dots_entry& b);
};

// A cell as a level describes it: at most one piece, and specials of different types.
class dots_cell {
 public:
  std::optional<dots_entry> object;

  bool holds(dots_type type) const { return object && object->type == type; }

  // In the order of their type codes.
  const std::vector<dots_entry>& specials() const { return specials_; }
  const dots_entry* find_special(dots_type type) const;
  // Replaces a special of the same type.
  void set_special(const dots_entry& special);
  void delete_special(dots_type type);

  friend bool operator==(const dots_cell&, const dots_cell&) = default;

 private:
  std::vector<dots_entry> specials_;
};

}  // namespace puzzle
