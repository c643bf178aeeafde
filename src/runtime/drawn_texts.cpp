/*
 * Walks a draw list without drawing and works out which texts land where on the screen. collect()
 * calls itself for the content of each surface; all levels share one stack of clips and one
 * result, while each level has its own mapping to the screen.
 */
#include "runtime/drawn_texts.h"

#include "runtime/engine.h"

namespace runtime {
namespace {

// `place` is where the list's whole picture lies on the screen.
void collect(const DrawList& list, Rect place, std::vector<Rect>& clips, std::vector<DrawnText>& texts) {
  auto to_screen = Transform::mapping({{}, list.size}, place);
  // Keeps a surface's content within its box and the clips around it, until the pop at the end of
  // this call.
  clips.push_back(clips.empty() ? place : intersection(clips.back(), place));
  for (const DrawCommand& command : list.commands) {
    if (const auto* text = std::get_if<TextCommand>(&command)) {
      const Rect box = engine().fonts.lay_out(list.text_of(*text), text->style).box;
      const double scale = text->style.scale;
      // Only the centre follows the angle; the box keeps its unturned width and height.
      const Rect shown = to_screen(
          Rect::around(text->position + rotated(box.centre() * scale, text->style.angle), box.size() * scale));
      // The centre decides, so a text that is partly cut off still counts while its middle is
      // inside.
      if (clips.back().contains(shown.centre())) texts.push_back({std::string(list.text_of(*text)), shown});
    } else if (const auto* surface = std::get_if<SurfaceCommand>(&command)) {
      collect(*surface->surface.content(), to_screen(surface->box), clips, texts);
    } else if (const auto* camera = std::get_if<CameraCommand>(&command)) {
      to_screen = Transform::mapping(camera->area, place);
    } else if (const auto* clip = std::get_if<ClipCommand>(&command)) {
      clips.push_back(intersection(clips.back(), to_screen(clip->box)));
    } else if (std::holds_alternative<UnclipCommand>(command)) {
      clips.pop_back();
    }
  }
  clips.pop_back();
}

}  // namespace

std::vector<DrawnText> drawn_texts(const DrawList& frame) {
  std::vector<DrawnText> texts;
  std::vector<Rect> clips;
  collect(frame, {{}, frame.size}, clips, texts);
  return texts;
}

}  // namespace runtime
