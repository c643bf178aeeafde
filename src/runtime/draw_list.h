#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "runtime/draw.h"
#include "runtime/surface.h"
#include "runtime/text.h"

// The draw pass only records. A renderer, if there is one, turns the record into pixels afterwards.
namespace runtime {

struct SpriteInfo;
struct VideoInfo;

struct RectCommand {
  Rect box;
  // Clockwise from the top left.
  std::array<Paint, 4> corners;
};

struct RoundedCommand {
  Rect box;
  Corners radii;
  Paint paint;
  // 0 fills.
  double border = 0;
};

struct ArcCommand {
  Vec2 centre;
  double inner_radius;
  double outer_radius;
  double from_angle;
  double sweep;
  Paint paint;
  Cap cap;
};

struct LineCommand {
  Vec2 from;
  Vec2 to;
  Paint paint;
  double width;
  Cap cap;
};

// A stretch of the list's points or text.
struct Slice {
  std::size_t first = 0;
  std::size_t count = 0;
};

struct PolygonCommand {
  Slice points;
  Paint paint;
};

struct SpriteCommand {
  const SpriteInfo* sprite;
  int frame;
  Vec2 position;
  // Relative to the position, before turning; a negative size mirrors.
  Rect box;
  double angle;
  Paint paint;
  double corner_radius;
};

struct TextCommand {
  Slice text;
  Vec2 position;
  TextStyle style;
};

struct SurfaceCommand {
  Surface surface;
  Rect box;
  SurfaceStyle style;
};

struct VideoCommand {
  const VideoInfo* video;
  double seconds;
};

struct ClipCommand {
  Rect box;
};

struct UnclipCommand {};

// From here on, this part of the plane fills the picture.
struct CameraCommand {
  Rect area;
};

using DrawCommand = std::variant<RectCommand, RoundedCommand, ArcCommand, LineCommand, PolygonCommand, SpriteCommand,
                                 TextCommand, SurfaceCommand, VideoCommand, ClipCommand, UnclipCommand, CameraCommand>;

struct DrawList {
  Vec2 size;
  // On white rather than on nothing.
  bool is_opaque = false;
  std::vector<DrawCommand> commands;
  std::vector<Vec2> points;
  std::string text;

  std::string_view text_of(const TextCommand& command) const {
    return std::string_view(text).substr(command.text.first, command.text.count);
  }
};

// Scales, then shifts.
struct Transform {
  Vec2 scale{1, 1};
  Vec2 offset;

  static Transform mapping(Rect from, Rect to) {
    const Vec2 scale = to.size() / from.size();
    return {scale, to.position() - from.position() * scale};
  }
  Vec2 operator()(Vec2 point) const { return point * scale + offset; }
  Rect operator()(Rect box) const { return {(*this)(box.position()), box.size() * scale}; }
};

}  // namespace runtime
