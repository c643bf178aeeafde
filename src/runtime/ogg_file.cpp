/*
 * Walks the pages of an Ogg file held in memory and picks out one stream by the magic bytes that
 * open its first packet. The length functions combine the stream's last granule with the rate in
 * that packet, while vorbis_stream joins the pages unchanged.
 */
#include "runtime/ogg_file.h"

#include <cstdint>
#include <vector>

namespace runtime {
namespace {

// Byte offsets within a page's header and within the two codecs' first packets.
constexpr std::size_t kGranuleAt = 6;
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kHeaderSize = 27;
constexpr std::size_t kVorbisRateAt = 12;
constexpr std::size_t kTheoraRateAt = 22;
constexpr std::size_t kTheoraShiftAt = 40;
constexpr std::string_view kVorbisMagic = "\x01vorbis";
constexpr std::string_view kTheoraMagic = "\x80theora";
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

std::uint64_t big_endian(std::string_view bytes) {
  std::uint64_t value = 0;
  // Without the cast, a byte from 0x80 up could be sign-extended and overwrite the higher ones.
  for (const char byte : bytes) value = value << 8U | static_cast<unsigned char>(byte);
  return value;
}

std::uint64_t little_endian(std::string_view bytes) { return big_endian(std::string(bytes.rbegin(), bytes.rend())); }

struct Stream {
  std::string_view first_packet;
  std::vector<std::string_view> pages;
  std::uint64_t last_granule = 0;
};

// The result holds views into the file's bytes, which must outlive it. If no page matches, it
// comes back empty, and callers notice by the size of the first packet or of the joined pages.
Stream find_stream(std::string_view file, std::string_view magic) {
  Stream stream;
  while (file.size() >= kHeaderSize && file.starts_with("OggS")) {
    const std::size_t segments = static_cast<unsigned char>(file[kSegmentCountAt]);
    std::size_t size = kHeaderSize + segments;
    // The table after the header has one length byte for each segment, and their sum is the body's
    // size: 255, 255 and 10 make 520 bytes.
    for (const char length : file.substr(kHeaderSize, segments)) size += static_cast<unsigned char>(length);
    // A page cut short ends the walk but keeps the pages gathered so far. Going on would take more
    // from the view than it holds.
    if (size > file.size()) break;
    const std::string_view page = file.substr(0, size);
    const std::string_view body = page.substr(kHeaderSize + segments);
    file.remove_prefix(size);

    // The first page is recognised by its magic, later ones by sharing its serial number, so
    // interleaved pages of other streams are skipped.
    if (stream.pages.empty() ? !body.starts_with(magic)
                             : page.substr(kSerialAt, 4) != stream.pages[0].substr(kSerialAt, 4))
      continue;
    if (stream.pages.empty()) stream.first_packet = body;
    stream.pages.push_back(page);
    const std::uint64_t granule = little_endian(page.substr(kGranuleAt, 8));
    // All ones means that no packet ends on the page, so the earlier granule stands.
    if (granule != kNoGranule) stream.last_granule = granule;
  }
  return stream;
}

}  // namespace

std::optional<double> vorbis_seconds(std::string_view file) {
  const Stream stream = find_stream(file, kVorbisMagic);
  if (stream.first_packet.size() < kVorbisRateAt + 4) return std::nullopt;
  const auto rate = static_cast<double>(little_endian(stream.first_packet.substr(kVorbisRateAt, 4)));
  if (rate == 0) return std::nullopt;
  return static_cast<double>(stream.last_granule) / rate;
}

std::optional<double> theora_seconds(std::string_view file) {
  const Stream stream = find_stream(file, kTheoraMagic);
  const std::string_view header = stream.first_packet;
  if (header.size() < kTheoraShiftAt + 2) return std::nullopt;
  const auto rate = static_cast<double>(big_endian(header.substr(kTheoraRateAt, 4)));
  const auto per_seconds = static_cast<double>(big_endian(header.substr(kTheoraRateAt + 4, 4)));
  if (rate == 0) return std::nullopt;
  // A granule is the last key frame's number, shifted, and the frames since.
  const std::uint64_t shift = big_endian(header.substr(kTheoraShiftAt, 2)) >> 5U & 31U;
  const std::uint64_t key_frame = stream.last_granule >> shift;
  // With a shift of 6, granule 645 is key frame 10 and 5 frames since. Those 15 frames last half a
  // second at a rate of 30 per 1 second.
  return static_cast<double>(key_frame + (stream.last_granule - (key_frame << shift))) * per_seconds / rate;
}

std::optional<std::string> vorbis_stream(std::string_view file) {
  std::string bytes;
  for (const std::string_view page : find_stream(file, kVorbisMagic).pages) bytes += page;
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

}  // namespace runtime
