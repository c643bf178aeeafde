/*
 * Decodes a JPEG straight to a reduced size. The header gives the full size, reduction_for picks a
 * scaling factor from it, and the bitmap is made to the scaled size before the decoder fills it.
 */
#include "runtime/sdl/jpeg_file.h"

#include <turbojpeg.h>

#include "runtime/data_folders.h"
#include "runtime/sdl/handles.h"

namespace runtime {
namespace {

using DecoderHandle = Handle<void, tjDestroy>;

// The factors come largest first; the last that still covers the size wins.
tjscalingfactor reduction_for(int full_width, int full_height, int width, int height) {
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  // Full size stands when no reduction covers the request, as for a picture smaller than asked.
  tjscalingfactor chosen{1, 1};
  for (int i = 0; i < count; ++i) {
    const tjscalingfactor factor = factors[i];
    if (factor.num > factor.denom) continue;
    // Cross-multiplied to compare the fractions in whole numbers. For 300 by 200 out of 1000 by
    // 800, 3/8 gives 375 by 300 and wins, since 1/4 is just 250 wide.
    if (TJSCALED(full_width, factor) >= width && TJSCALED(full_height, factor) >= height &&
        factor.num * chosen.denom < chosen.num * factor.denom) {
      chosen = factor;
    }
  }
  return chosen;
}

}  // namespace

std::optional<Bitmap> decode_jpeg_at_least(const std::string& path, int width, int height) {
  const auto file = read_file(path);
  const DecoderHandle decoder(tjInitDecompress());
  if (!file || !decoder) return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(file->data());
  const auto size = static_cast<unsigned long>(file->size());
  int full_width = 0;
  int full_height = 0;
  int subsampling = 0;
  int colours = 0;
  if (tjDecompressHeader3(decoder.get(), bytes, size, &full_width, &full_height, &subsampling, &colours) != 0 ||
      full_width <= 0 || full_height <= 0) {
    return std::nullopt;
  }
  const tjscalingfactor factor = reduction_for(full_width, full_height, width, height);
  Bitmap rgba(TJSCALED(full_width, factor), TJSCALED(full_height, factor));
  const int failed =
      tjDecompress2(decoder.get(), bytes, size, rgba.bytes.data(), rgba.width, rgba.pitch(), rgba.height, TJPF_RGBA, 0);
  // A warning, such as for a file cut short, also counts as failed, but what was decoded is kept.
  if (failed != 0 && tjGetErrorCode(decoder.get()) == TJERR_FATAL) return std::nullopt;
  return rgba;
}

}  // namespace runtime
