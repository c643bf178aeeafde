#pragma once

#include <string>
#include <string_view>

namespace platform {

// Which system the game believes it runs on; chosen at start-up, never by the compiler.
enum class System { desktop, android, ios };

struct SafeArea {
  int top = 0;
  int bottom = 0;
};

// Sizes are in device pixels.
struct Device {
  System system = System::desktop;
  int screen_width = 750;
  int screen_height = 1334;
  // Two letters.
  std::string language = "en";

  bool is_phone() const { return system != System::desktop; }
  // Only a tall iOS phone has insets.
  SafeArea safe_area() const;
};

const Device& device();

class Network {
 public:
  virtual ~Network() = default;
  virtual bool is_connected() const = 0;
};

Network& network();

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void vibrate(int milliseconds) = 0;
};

Vibrator& vibrator();

// Hands pages and mail to other applications.
class Opener {
 public:
  virtual ~Opener() = default;

  // Only http and https addresses; anything else is reported.
  void open_page(std::string_view url);
  void compose_mail(std::string_view address, std::string_view subject, std::string_view body);

 protected:
  // The address is percent-encoded by now.
  virtual void open(const std::string& url) = 0;
};

Opener& opener();

}  // namespace platform
