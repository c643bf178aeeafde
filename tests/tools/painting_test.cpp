/*
 * Google Test checks for strokes of a level editor's palette on a single puzzle cell. Small
 * helpers look up a palette row by its label, turn it into a brush and build starting cells. A
 * table of cases then sends each brush through paint_cell and inspects the resulting object and
 * specials. Portal presses are tested on one cell that carries its state from press to press, and
 * the palette table itself is checked for its size, its lookup by type and its kinds of values.
 */
#include "tools/level_editor/painting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tools {
namespace {
using namespace puzzle;
using namespace std::string_view_literals;

// Scans for an exact label match. A misspelt label throws, so the test fails instead of painting
// with some other row.
const palette_entry& row(std::string_view label) {
  for (const palette_entry& entry : objects_array()) {
    if (entry.label == label) return entry;
  }
  throw std::logic_error("no such palette row");
}

// The brush keeps a pointer to the palette row, not a copy. Rows such as Space and Eraser are used
// without values and simply carry the default 1s.
Brush brush(std::string_view label, PaletteValue first = 1, PaletteValue second = 1) {
  return {&row(label), first, second};
}

dots_cell with_dot(dots_color color = dots_color::red) {
  dots_cell cell;
  cell.object = dots_entry{.type = dots_type::dot, .color = color};
  return cell;
}

// The chain has 2 hit points so that a stroke laying one with 1 can be told from the chain already
// there.
dots_cell chained_dot() {
  dots_cell cell = with_dot();
  cell.set_special({.type = dots_type::chain, .hp = 2});
  return cell;
}

TEST(Painting, EachStrokeFollowsTheRuleOfItsRow) {
  // The checks are lambdas of different types, and std::function lets them share one field.
  struct Case {
    const char* what;
    dots_cell before;
    Brush brush;
    std::function<void(const dots_cell&)> check;
  };
  const std::vector<Case> cases{
      {"a dot replaces only the piece",
       [] {
         dots_cell cell = with_dot();
         cell.set_special({.type = dots_type::iceblock, .hp = 3});
         cell.set_special({.type = dots_type::portal, .number = 2, .flag = true});
         return cell;
       }(),
       brush("Dot", "g"sv),
       [](const dots_cell& cell) {
         EXPECT_EQ(cell.object->color, dots_color::green);
         // The iceblock and the portal both survive, hence 2, while the red dot turns green.
         EXPECT_EQ(cell.specials().size(), 2U);
       }},
      {"any stroke takes a chain off", chained_dot(), brush("Iceblock", 4),
       [](const dots_cell& cell) {
         EXPECT_FALSE(cell.find_special(dots_type::chain));
         EXPECT_EQ(cell.find_special(dots_type::iceblock)->hp, 4);
       }},
      {"a chain goes back on a dot", chained_dot(), brush("Chain", 1),
       [](const dots_cell& cell) { EXPECT_EQ(cell.find_special(dots_type::chain)->hp, 1); }},
      {"a chain lies on no stone",
       [] {
         dots_cell cell;
         cell.object = dots_entry{.type = dots_type::stone};
         return cell;
       }(),
       brush("Chain", 2), [](const dots_cell& cell) { EXPECT_TRUE(cell.specials().empty()); }},
      {"a box holds the dot", with_dot(), brush("Gravity Box", 2),
       [](const dots_cell& cell) {
         EXPECT_EQ(cell.object->type, dots_type::gravity_box);
         EXPECT_EQ(cell.object->hp, 2);
         // The box keeps its 2 hit points on the outer object, and the former dot sits unchanged
         // in held.
         EXPECT_EQ(*cell.object->held, *with_dot().object);
       }},
      {"a box over nothing stays away", dots_cell{}, brush("Gravity Box", 1),
       [](const dots_cell& cell) { EXPECT_FALSE(cell.object); }},
      {"a dot over a box takes its content too",
       [] {
         dots_cell cell = with_dot();
         // The starting box is made by a real stroke, so this case also relies on the box taking
         // in the dot.
         paint_cell(cell, brush("Gravity Box", 1));
         return cell;
       }(),
       brush("Dot", "rnd"sv),
       [](const dots_cell& cell) {
         EXPECT_EQ(cell.object->type, dots_type::dot);
         EXPECT_EQ(cell.object->color_rule, ColorRule::random);
         EXPECT_FALSE(cell.object->held);
       }},
      {"a space empties the cell first", chained_dot(), brush("Space"),
       [](const dots_cell& cell) {
         EXPECT_EQ(cell.object->type, dots_type::space);
         // Unlike the Dot stroke, which keeps specials, Space clears them.
         EXPECT_TRUE(cell.specials().empty());
       }},
      {"the eraser empties the cell", chained_dot(), brush("Eraser"),
       [](const dots_cell& cell) { EXPECT_EQ(cell, dots_cell{}); }},
      {"specials stack on a hole",
       [] {
         dots_cell cell;
         cell.object = dots_entry{.type = dots_type::space};
         cell.set_special({.type = dots_type::lock});
         return cell;
       }(),
       brush("Gate", 3, true),
       [](const dots_cell& cell) {
         EXPECT_TRUE(cell.find_special(dots_type::lock));
         EXPECT_EQ(cell.find_special(dots_type::gate)->number, 3);
         EXPECT_TRUE(cell.find_special(dots_type::gate)->flag);
       }},
      {"a pacman takes its typed hit points", dots_cell{}, brush("Pacman", "b"sv, 7),
       [](const dots_cell& cell) {
         // Here the first value gives the colour and the second the hit points; Color Block below
         // takes them the other way round.
         EXPECT_EQ(cell.object->color, dots_color::blue);
         EXPECT_EQ(cell.object->hp, 7);
       }},
      {"a colour block of any colour", dots_cell{}, brush("Color Block", 2, "any"sv),
       [](const dots_cell& cell) {
         EXPECT_EQ(cell.object->hp, 2);
         EXPECT_EQ(cell.object->color_rule, ColorRule::any);
       }},
      {"a twin block has two colours", dots_cell{}, brush("Twin Block", "b"sv, "p"sv),
       [](const dots_cell& cell) {
         EXPECT_EQ(cell.object->color, dots_color::blue);
         EXPECT_EQ(cell.object->color_2, dots_color::purple);
       }},
  };
  for (const Case& test : cases) {
    // Every case fails at the same loop, so the trace adds the case's name to the message.
    SCOPED_TRACE(test.what);
    dots_cell cell = test.before;
    paint_cell(cell, test.brush);
    test.check(cell);
  }
}

TEST(Painting, APressOnAPortalSwapsItsEndsOrMakesANewEntrance) {
  dots_cell cell;
  // The cell is captured by reference, so each press builds on the last. The result is a copy of
  // the portal entry, unaffected by later strokes.
  const auto press = [&cell](int number) {
    press_portal(cell, brush("Portal", number));
    paint_cell(cell, brush("Portal", number));
    return *cell.find_special(dots_type::portal);
  };
  EXPECT_TRUE(press(4).flag);
  EXPECT_FALSE(press(4).flag);
  EXPECT_TRUE(press(4).flag);
  // The flag was true after the third press with 4. Number 5 differs, so the flag starts at true
  // again instead of flipping to false.
  const dots_entry other = press(5);
  EXPECT_EQ(other.number, 5);
  EXPECT_TRUE(other.flag);
  // Held on after the press, it changes no further.
  paint_cell(cell, brush("Portal", 5));
  EXPECT_TRUE(cell.find_special(dots_type::portal)->flag);
}

TEST(Painting, ThePaletteHasEveryRowOnce) {
  const auto rows = objects_array();
  ASSERT_EQ(rows.size(), 27U);
  for (const palette_entry& entry : rows) {
    // Going from a row to its type and back must reach the same address. Two rows sharing a type
    // would map to one index, and one of them would fail here.
    EXPECT_EQ(&objects_array()[palette_row_of(entry.type)], &entry) << entry.label;
  }
  // With 3 typed and 4 listed, the other 20 of the 27 rows have neither kind of second value.
  // Changing the palette means updating these counts.
  EXPECT_EQ(std::ranges::count(rows, SecondValue::typed, &palette_entry::second), 3);
  EXPECT_EQ(std::ranges::count(rows, SecondValue::listed, &palette_entry::second), 4);
  EXPECT_EQ(std::ranges::count_if(rows, [](const palette_entry& e) { return !e.first_values.empty(); }), 18);
}

}  // namespace
}  // namespace tools
