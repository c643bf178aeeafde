/*
 * Hands a whole Ogg file to libogg, pulls Theora packets out of it one by one and decodes them
 * into a streaming YUV texture. The constructor reads the headers and leaves the first picture's
 * packet waiting in packet_. From there at() decodes up to the time asked for and keeps one packet
 * fetched ahead. Frames are counted rather than read from time stamps, so an earlier time just
 * gives the picture already in the texture.
 */
#include "runtime/sdl/theora_texture.h"

#include <algorithm>

#include "runtime/data_folders.h"

namespace runtime {
namespace {

bool starts_theora(const ogg_page& page) {
  return std::string_view(reinterpret_cast<const char*>(page.body), page.body_len).starts_with("\x80theora");
}

}  // namespace

TheoraTexture::TheoraTexture(SDL_Renderer* renderer, const std::string& path) {
  const std::string file = read_file(path).value_or("");
  ogg_sync_init(&sync_);
  std::ranges::copy(file, ogg_sync_buffer(&sync_, static_cast<long>(file.size())));
  ogg_sync_wrote(&sync_, static_cast<long>(file.size()));

  th_info_init(&info_);
  th_comment comment;
  th_comment_init(&comment);
  th_setup_info* setup = nullptr;
  do {
    has_packet_ = next_packet(packet_);
  } while (has_packet_ && th_decode_headerin(&info_, &comment, &setup, &packet_) > 0);
  // IYUV textures and the halving in upload() both assume 4:2:0 planes, so other pixel formats get
  // no decoder, and at() then returns null.
  if (has_packet_ && info_.pixel_fmt == TH_PF_420) decoder_.reset(th_decode_alloc(&info_, setup));
  th_setup_free(setup);
  th_comment_clear(&comment);
  if (!decoder_) return;

  texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING,
                                   static_cast<int>(info_.pic_width), static_cast<int>(info_.pic_height)));
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

TheoraTexture::~TheoraTexture() {
  th_info_clear(&info_);
  if (has_stream_) ogg_stream_clear(&stream_);
  ogg_sync_clear(&sync_);
}

bool TheoraTexture::next_packet(ogg_packet& packet) {
  while (!has_stream_ || ogg_stream_packetout(&stream_, &packet) != 1) {
    ogg_page page;
    const int result = ogg_sync_pageout(&sync_, &page);
    // Zero means the file is used up, since the constructor handed over all of it; a negative
    // result means bytes were skipped in search of a page, so the search goes on.
    if (result == 0) return false;
    if (result < 0) continue;
    if (!has_stream_ && starts_theora(page)) has_stream_ = ogg_stream_init(&stream_, ogg_page_serialno(&page)) == 0;
    // Pages of other streams are turned away here.
    if (has_stream_) ogg_stream_pagein(&stream_, &page);
  }
  return true;
}

SDL_Texture* TheoraTexture::at(double seconds) {
  if (!texture_) return nullptr;
  // At 30/1 frames a second, 0.5 s gives 15, and the loop runs until frames 0 to 15 are decoded,
  // sixteen in all.
  const auto due = static_cast<long>(seconds * info_.fps_numerator / info_.fps_denominator);
  const long before = frames_decoded_;
  for (; has_packet_ && frames_decoded_ <= due; ++frames_decoded_) {
    // The packet's bytes lie in the stream's own storage, so it must be decoded before
    // next_packet() fetches another.
    th_decode_packetin(decoder_.get(), &packet_, nullptr);
    has_packet_ = next_packet(packet_);
  }
  if (frames_decoded_ != before) upload();
  return texture_.get();
}

void TheoraTexture::upload() {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(decoder_.get(), planes);
  const auto corner = [&](int plane) {
    const int shrink = plane == 0 ? 1 : 2;
    // The visible picture may start inside the coded frame: with pic_y = 16 it begins at row 16 of
    // the luma plane but at row 8 of the half-size chroma planes.
    return planes[plane].data + static_cast<int>(info_.pic_y) / shrink * planes[plane].stride + info_.pic_x / shrink;
  };
  SDL_UpdateYUVTexture(texture_.get(), nullptr, corner(0), planes[0].stride, corner(1), planes[1].stride, corner(2),
                       planes[2].stride);
}

}  // namespace runtime
