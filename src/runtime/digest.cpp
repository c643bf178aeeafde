/*
 * Wraps OpenSSL's SHA-1 and base64 functions for strings, taking care of the buffer sizes and the
 * padding.
 */
#include "runtime/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>

namespace runtime {
namespace {

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* buffer_of(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string sha1_hex(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(bytes_of(bytes), bytes.size(), digest.data());
  std::string hex;
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string base64_encode(std::string_view bytes) {
  // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a NUL: 5 bytes need
  // 8 + 1. Its result leaves out the NUL, so the resize drops it.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(buffer_of(text), bytes_of(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
  // The padding runs from the first '=' to the end, so this allows at most two, and nothing after
  // them.
  if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  if (text.empty()) return bytes;
  const int length = EVP_DecodeBlock(buffer_of(bytes), bytes_of(text), static_cast<int>(text.size()));
  if (length != static_cast<int>(bytes.size())) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives 3 bytes, of which 2 are cut to
  // leave "A".
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace runtime
