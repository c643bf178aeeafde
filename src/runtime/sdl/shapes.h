#pragma once

#include "runtime/draw_list.h"
#include "runtime/sdl/mesh.h"

// Turns recorded shapes into triangles. The transform leads from the command's plane to screen pixels.
namespace runtime {

// With its edges on whole pixels, and at least one pixel each way unless it is empty.
Rect snapped(Rect box);
std::vector<Vec2> rounded_outline(Rect box, Corners radii, double radius_scale);

// Filled all round, with no hole.
bool is_disc(const ArcCommand& shape);

void add_shape(Mesh& mesh, const RoundedCommand& shape, const Transform& to_screen);
void add_shape(Mesh& mesh, const ArcCommand& shape, const Transform& to_screen);
void add_shape(Mesh& mesh, const LineCommand& shape, const Transform& to_screen);

}  // namespace runtime
