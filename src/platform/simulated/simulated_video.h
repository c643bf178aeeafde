#pragma once

#include "platform/rewarded_video.h"
#include "platform/simulated/phone.h"
#include "runtime/overlay.h"

namespace platform {

// An ad network with a single advertisement, which plays for a few seconds in the game's window.
class SimulatedVideo : public RewardedVideo, public runtime::Overlay {
 public:
  // What becomes of the videos from now on. One left pending does not start until another behaviour is set.
  enum class Behaviour { play, fail, close_early, leave_pending };

  explicit SimulatedVideo(const Phone& phone) : phone_(phone) {}

  void set_behaviour(Behaviour behaviour) { behaviour_ = behaviour; }
  // Runs between frames.
  void poll();

  void initialize() override;
  void initialize(const AdSetup& setup) override;
  bool is_loaded() const override { return stage_ == Stage::loaded; }
  void show() override;

  bool is_open() const override { return stage_ == Stage::playing; }
  void update(const runtime::InputFrame& input) override;
  void draw() override;

 private:
  enum class Stage { off, loading, loaded, starting, playing };

  void enter(Stage stage);
  void start();
  void end(VideoAdEvent event);

  Phone phone_;
  Behaviour behaviour_ = Behaviour::play;
  Stage stage_ = Stage::off;
  int frames_in_stage_ = 0;
};

}  // namespace platform
