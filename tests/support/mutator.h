#pragma once

#include <random>
#include <string>
#include <string_view>

namespace support {

// Damages texts the way that files and answers get damaged: flipped, lost, repeated and foreign bytes, cut ends,
// and the tokens that readers trip on (brackets, quotes, huge and negative numbers, deep nesting). The same seed
// gives the same damage.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : chance_(seed) {}

  // One to a few changes.
  std::string mutate(std::string_view seed_text);

 private:
  std::size_t place(std::size_t size);
  void change_once(std::string& text);

  std::mt19937_64 chance_;
};

}  // namespace support
