#pragma once

#include <optional>
#include <string>

#include "runtime/alarm.h"
#include "runtime/datetime.h"
#include "runtime/tween.h"
#include "story/chat_message.h"

namespace messenger {

enum class DeliveryStatus { none, sending, delivered, read };

// How a bubble comes into the chat.
enum class Entrance {
  from_history,
  fading_in,
  // It stays invisible until the flying answer lands on it.
  sent,
};

// One message of the open chat, which lays it out and has it drawn.
class o_chat_message : public runtime::Object {
 public:
  static constexpr int kDepth = -100;

  o_chat_message(story::ChatMessage message, Entrance entrance) : message_(std::move(message)), entrance_(entrance) {}

  const story::ChatMessage& message() const { return message_; }
  runtime::Vec2 size() const { return size_; }
  // Its place on the screen for a top edge.
  runtime::Rect box_at(double top) const;
  void paint(double top) const;
  // For the viewer, which shows the picture in the bubble's stead.
  void set_hidden(bool is_hidden);

  // The rest concerns the player's bubbles.
  void land();
  void reserve_status_line();
  void show_delivery_status();
  // As if it had been read long ago.
  void show_read_status(std::optional<runtime::Datetime> send_time);
  // Only a line that says "Read" goes.
  void hide_delivery_status();

  // The room that the status line takes under the bubble.
  double status_shift() const { return status_shift_; }
  bool is_shifting() const { return shift_.is_playing() || shift_.just_finished(); }
  bool is_uploading() const { return status_ == DeliveryStatus::sending; }

 private:
  struct Upload {
    // Degrees.
    double progress = 0;
    double progress_draw = 0;
    double rotation = 0;
    double alpha = 0;
  };

  void on_create() override;
  void on_step() override;

  void step_status();
  void change_status_text();
  void step_upload();
  void upload_burst();
  void paint_reputation_label(runtime::Rect box) const;
  void paint_status(runtime::Rect box) const;
  void paint_upload_ring(runtime::Rect box) const;

  story::ChatMessage message_;
  Entrance entrance_;
  runtime::Vec2 size_;
  double bubble_alpha_ = 0;
  double relationship_alpha_ = 0;
  runtime::Tween fade_in_;

  DeliveryStatus status_ = DeliveryStatus::none;
  // Follows the status once the old text has faded out.
  DeliveryStatus shown_status_ = DeliveryStatus::none;
  std::string time_;
  int delivery_progress_ = 0;
  bool is_status_leaving_ = false;
  double status_scale_ = 1;
  double status_alpha_ = 0;
  double status_shift_ = 0;
  runtime::Tween status_fade_;
  runtime::Tween shift_;

  Upload upload_;
  runtime::Alarm burst_alarm_{*this, [this] { upload_burst(); }};
};

}  // namespace messenger
