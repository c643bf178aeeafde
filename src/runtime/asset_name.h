#pragma once

#include <cstdint>
#include <string_view>

namespace runtime {

// The name of an asset with its hash, worked out at compile time so that drawing never handles text.
// It does not own the name: it is made from a literal, or handed out by the asset's catalogue.
template <class Kind>
class AssetName {
 public:
  constexpr AssetName() = default;
  constexpr explicit AssetName(std::string_view lasting_name) : name_(lasting_name), key_(hash(lasting_name)) {}

  constexpr std::string_view name() const { return name_; }
  constexpr std::uint64_t key() const { return key_; }
  constexpr explicit operator bool() const { return !name_.empty(); }
  friend constexpr bool operator==(AssetName a, AssetName b) { return a.key_ == b.key_; }

 private:
  // FNV-1a.
  static constexpr std::uint64_t hash(std::string_view text) {
    std::uint64_t value = 14695981039346656037ULL;
    for (const char c : text) value = (value ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return value;
  }

  std::string_view name_;
  std::uint64_t key_ = 0;
};

}  // namespace runtime
