#pragma once

#include "platform/cloud.h"
#include "platform/simulated/phone.h"

namespace platform {

// One account, which lasts as long as its file does. On Android each run has to sign in.
class SimulatedCloud : public Cloud {
 public:
  enum class Behaviour { work, fail, decline_sign_in, down };

  explicit SimulatedCloud(const Phone& phone) : phone_(phone) {}

  void set_behaviour(Behaviour behaviour) { behaviour_ = behaviour; }

  bool is_available() const override { return behaviour_ != Behaviour::down; }
  bool is_signed_in() const override { return is_signed_in_; }
  void sign_in() override;
  CloudRequestId synchronise() override;
  void save(std::string_view document, std::string_view description) override;

  std::string read(std::string_view key) const override;
  void write(std::string_view key, std::string_view text) override;

 private:
  Phone phone_;
  Behaviour behaviour_ = Behaviour::work;
  bool is_signed_in_ = false;
  int last_id_ = 0;
};

}  // namespace platform
