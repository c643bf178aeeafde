#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/action.h"
#include "runtime/color.h"
#include "runtime/sprite.h"

// What a pop-up shows. All texts are final: callers expand interface keys first.
namespace shell {

// 0.89, 1 and 1.35 times the body font.
enum class TextSize { small, normal, large };
enum class Weight { regular, bold };

double text_get_scale(TextSize size);

// Centred and wrapped. The texts of a row stand one under the other.
struct PopUpText {
  std::string text;
  TextSize size = TextSize::normal;
  Weight weight = Weight::regular;
  // Moves the text, and all that follows, one spacing step up.
  bool is_tight = false;
};

// A square picture over a label. The images of a row are spread across the window.
struct PopUpImage {
  runtime::Sprite sprite;
  int frame = 0;
  double scale = 1;
  runtime::Color color = runtime::kWhite;
  double shift_y = 0;
  std::string label;
};

// Where a painter draws, and how the window stands in this frame.
struct PopUpCanvas {
  runtime::Vec2 top_centre;
  double scale = 1;
  double alpha = 1;
  double static_width = 0;
};

// Draws in every frame and returns the height that it used.
using PopUpPainter = std::function<double(const PopUpCanvas&)>;

using PopUpElement = std::variant<PopUpText, PopUpImage, PopUpPainter>;
using PopUpElements = std::vector<PopUpElement>;
struct PopUpDivider {};
struct PopUpSpace {};
using PopUpRow = std::variant<PopUpElements, PopUpDivider, PopUpSpace>;
using PopUpRows = std::vector<PopUpRow>;
using PopUpBody = std::variant<std::string, PopUpRows>;

// A row of its arguments: `PopUpRows{pop_up_row(PopUpText{"Well done"}), PopUpSpace{}, pop_up_row(star, coin)}`.
template <class... Elements>
PopUpRow pop_up_row(Elements... elements) {
  PopUpElements row;
  (row.emplace_back(std::move(elements)), ...);
  return row;
}

struct PopUpChoice {
  std::string text;
  Weight weight = Weight::regular;
  // Runs before the window starts to close.
  runtime::Action action;
};

enum class ChoiceLayout { side_by_side, stacked };

struct PopUp {
  std::string header;
  TextSize header_size = TextSize::normal;
  PopUpBody body;
  // Without any, the window stays until its creator closes it.
  std::vector<PopUpChoice> choices;
  ChoiceLayout layout = ChoiceLayout::side_by_side;
  bool has_starburst = false;
  bool is_narrow = false;
  // Seconds from now before it may appear.
  double delay = 0;
  // For a pop-up whose choice hands out a reward, which closing it unanswered would lose.
  bool ignores_back_key = false;
};

// A plain "No" and a bold "Yes".
std::vector<PopUpChoice> no_yes_choices(runtime::Action on_yes, runtime::Action on_no = {});
// A bold "OK".
std::vector<PopUpChoice> ok_choice(runtime::Action on_ok = {});

}  // namespace shell
