#pragma once

#include <optional>
#include <string>

#include "runtime/bitmap.h"

namespace runtime {

// A JPEG decoded as RGBA at the smallest of its built-in reductions (1/8 to 1/1) that is still at least the size
// asked for, which spares decoding, converting and shrinking pixels that would be averaged away. None when the
// file does not decode.
std::optional<Bitmap> decode_jpeg_at_least(const std::string& path, int width, int height);

}  // namespace runtime
