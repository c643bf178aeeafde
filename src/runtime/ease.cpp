/*
 * Shapes a progress into an animation curve. Only the "in" form of each family is written out;
 * eased() finds the family and the form from the position in Ease, and gets "out" and "in_out" by
 * mirroring the "in" curve.
 */
#include "runtime/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {

using std::numbers::pi;

double back(double t) {
  // The value dips to about -0.1 near t = 0.42 before it rises to 1.
  constexpr double kOvershoot = 1.70158;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double elastic(double t) {
  constexpr double kPeriod = 0.3;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / kPeriod);
}

// Four parabolas of falling height, read from the end.
double bounce(double t) {
  // The hops meet at zero: t = 1 gives x = 0 and height 1, while t = 0 gives x = 2.75, the far
  // foot of the last hop.
  const double x = (1 - t) * 2.75;
  const auto hop = [x](double middle, double half_width) { return half_width * half_width - std::pow(x - middle, 2); };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5, 0.5);
  return x < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

// The "in" form of each family, in the order of Ease.
constexpr std::array<double (*)(double), 10> kFamilies = {
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t; },
    [](double t) { return t * t * t * t * t; },
    [](double t) { return 1 - std::cos(t * pi / 2); },
    [](double t) { return std::exp2(10 * (t - 1)); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    back,
    elastic,
    bounce,
};

enum Form { in, out, in_out, form_count };

}  // namespace

double eased(Ease ease, double progress) {
  // The formulas alone would miss the ends: expo gives 2^-10, about 0.001, at 0.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::linear) return progress;
  // Relies on each family having its three forms in the order of Form: cubic_out is at position 4,
  // so 4 / 3 = 1 picks the cubic and 4 % 3 = 1 picks out.
  const int position = static_cast<int>(ease) - static_cast<int>(Ease::quad_in);
  const auto curve = kFamilies.at(position / form_count);
  switch (position % form_count) {
    case in: return curve(progress);
    case out: return 1 - curve(1 - progress);
    default: return progress < 0.5 ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
  }
}

}  // namespace runtime
