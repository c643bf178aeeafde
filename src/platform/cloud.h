#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class CloudRequestId : int {};

// Every other value is an error.
enum class CloudStatus { synchronised, already_synchronised, conflict, uploaded };

// The asynchronous event that answers a synchronisation.
struct CloudAnswer {
  CloudRequestId id{};
  CloudStatus status{};
  // When synchronised; empty for an account that holds none.
  std::string document;
  std::string error;
};

// The asynchronous event of a player who would not sign in.
struct SignInDeclined {};

// Where a phone keeps a text for the player's account, beyond the life of an installation.
class Cloud {
 public:
  virtual ~Cloud() = default;

  // Android: one document, behind the sign-in of the game services.
  virtual bool is_available() const = 0;
  virtual bool is_signed_in() const = 0;
  virtual void sign_in() = 0;
  virtual CloudRequestId synchronise() = 0;
  virtual void save(std::string_view document, std::string_view description) = 0;

  // iOS: texts by key. A missing one reads as empty.
  virtual std::string read(std::string_view key) const = 0;
  virtual void write(std::string_view key, std::string_view text) = 0;
};

Cloud& cloud();

}  // namespace platform
