/*
 * Works out the refill's values for a number of free cells. It finds the used column with the
 * lowest threshold and one partner, then returns either of them unchanged outside their
 * thresholds, or a linear blend in between.
 */
#include "puzzle/level/flexible_ratio.h"

#include "runtime/maths.h"

namespace puzzle {
using namespace runtime;
namespace {

bool is_in_use(const ratio_column& column) { return column.threshold != kUnusedThreshold; }

ratio_column blend(const ratio_column& from, const ratio_column& to, double amount) {
  // A new row of ratio_column must also join the list below, or it would keep its default in every
  // blend.
  ratio_column blended;
  for (const auto row : {&ratio_column::threshold, &ratio_column::reduced_link_ratio, &ratio_column::link_ratio,
                         &ratio_column::reduced_square_ratio, &ratio_column::square_ratio}) {
    blended.*row = lerp(from.*row, to.*row, amount);
  }
  for (const dots_color color : kDotsColors) blended.bags[color] = lerp(from.bags[color], to.bags[color], amount);
  return blended;
}

}  // namespace

ratio_column dots_flexible_ratio_at(std::span<const ratio_column> columns, int free_cells) {
  const ratio_column* base = nullptr;
  for (const ratio_column& column : columns) {
    // On equal thresholds the later column wins.
    if (is_in_use(column) && (!base || column.threshold <= base->threshold)) base = &column;
  }
  if (!base || columns.size() == 1) return columns[0];

  // The partner is the first column, or the second if the base is itself the first; further
  // columns are not looked at.
  const ratio_column& partner = columns[base == columns.data() ? 1 : 0];
  if (!is_in_use(partner) || free_cells <= base->threshold) return *base;
  if (free_cells >= partner.threshold) return partner;
  // The returns above leave only counts strictly between the thresholds, so the divisor is above
  // 0. Thresholds of 10 and 30 with 15 free cells give 5 / 20 = 0.25, a quarter of the way to the
  // partner.
  return blend(*base, partner, (free_cells - base->threshold) / (partner.threshold - base->threshold));
}

}  // namespace puzzle
