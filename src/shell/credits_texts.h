#pragma once

#include <span>
#include <string_view>

namespace shell {

enum class CreditKind { heading, role, name };

// The roll is in Russian for a Russian interface, and in English for every other.
struct CreditLine {
  CreditKind kind;
  std::string_view english;
  std::string_view russian;

  std::string_view text() const;
};

// The maker's name, then everyone who took part.
std::span<const CreditLine> credits_strings();

inline constexpr std::string_view kGameTitle = "Quendrel";
inline constexpr std::string_view kClosingLine = "© 2026 Paper Lantern Moth";
inline constexpr CreditLine kRestartCaption{CreditKind::name, "Restart", "Начать заново"};

}  // namespace shell
