#include "runtime/sdl/image_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "runtime/data_folders.h"
#include "support/temp_folder.h"

namespace runtime {
namespace {

const std::string kAvatar = support::project_path("data/sprites/avatars/spr_avatar_wife.jpg");

double mean_difference(const Bitmap& a, const Bitmap& b) {
  long total = 0;
  for (std::size_t i = 0; i < a.bytes.size(); ++i) total += std::abs(a.bytes[i] - b.bytes[i]);
  return static_cast<double>(total) / static_cast<double>(a.bytes.size());
}

// A JPEG shrunk while it is decoded must look like the whole picture shrunk afterwards, at the sizes sprites ask
// for: a small list row, between two reductions, the full size and beyond it.
TEST(ImageFile, JpegShrunkWhileDecodingMatchesTheWholePictureShrunk) {
  const auto whole = decode_image(kAvatar);
  ASSERT_TRUE(whole);
  for (const int side : {91, 128, 362, 512, 640, 1000}) {
    SCOPED_TRACE(side);
    const auto shrunk = decode_image_at(kAvatar, side, side);
    ASSERT_TRUE(shrunk);
    const int expected = std::min(side, whole->width);
    ASSERT_EQ(shrunk->width, expected);
    ASSERT_EQ(shrunk->height, expected);
    const Bitmap reference = resampled(*whole, {0, 0, whole->width, whole->height}, expected, expected);
    EXPECT_LT(mean_difference(*shrunk, reference), 2.0);
  }
}

TEST(ImageFile, BrokenOrMissingJpegDoesNotDecode) {
  const support::TempFolder folder;
  const std::string whole = read_file(kAvatar).value();
  std::ofstream(folder.path("cut.jpg"), std::ios::binary) << whole.substr(0, 200);
  std::ofstream(folder.path("text.jpg"), std::ios::binary) << "not a picture";
  for (const char* name : {"cut.jpg", "text.jpg", "missing.jpg"}) {
    EXPECT_FALSE(decode_image_at(folder.path(name), 64, 64)) << name;
  }
}

}  // namespace
}  // namespace runtime
