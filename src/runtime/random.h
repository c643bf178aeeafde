#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace runtime {

// A small generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // From 0 up to, but not including, 1.
  double unit();
  double between(double low, double high) { return low + (high - low) * unit(); }
  // Both ends included.
  int integer(int low, int high);
  bool chance(double probability) { return unit() < probability; }

  // The items must not be empty.
  template <class Items>
  auto pick(const Items& items) {
    return *std::next(std::begin(items), integer(0, static_cast<int>(std::size(items)) - 1));
  }

  template <class Items>
  void shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[integer(0, i)]);
  }

 private:
  std::uint64_t state_;
};

// The game's one generator. It is seeded at the start and never again, so one seed fixes a whole run.
Random& chance();

}  // namespace runtime
