#pragma once

#include <optional>
#include <string>

#include "runtime/bitmap.h"

namespace runtime {

// A PNG or JPEG, as RGBA.
std::optional<Bitmap> decode_image(const std::string& path);
// An SVG is drawn to fit the size; a PNG or JPEG is shrunk to it but never enlarged.
std::optional<Bitmap> decode_image_at(const std::string& path, int width, int height);
// The bytes of a PNG file.
std::string encode_png(const Bitmap& rgba);

}  // namespace runtime
