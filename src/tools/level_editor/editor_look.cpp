/*
 * Fills the whole view with one of two flat colours, picked by the caller's flag.
 */
#include "tools/level_editor/editor_look.h"

#include "runtime/draw.h"
#include "runtime/view.h"

namespace tools {
namespace {

constexpr runtime::Color kBackground{254, 254, 254};
constexpr runtime::Color kGrayBackground{166, 166, 166};

}  // namespace

void draw_editor_background(bool is_gray) {
  runtime::draw_rect(runtime::view_rect(), is_gray ? kGrayBackground : kBackground);
}

}  // namespace tools
