#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace puzzle {

// A cell's column, from the left, and row, from the top; also an offset between cells.
struct CellPos {
  int x = 0;
  int y = 0;

  friend constexpr CellPos operator+(CellPos a, CellPos b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr CellPos operator-(CellPos a, CellPos b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr CellPos operator*(CellPos a, int factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(CellPos, CellPos) = default;
};

inline constexpr CellPos kLeft{-1, 0};
inline constexpr CellPos kAbove{0, -1};
inline constexpr CellPos kBelow{0, 1};
inline constexpr CellPos kRight{1, 0};
// In the order in which every search looks at them.
inline constexpr std::array kSides{kLeft, kAbove, kBelow, kRight};

constexpr bool are_neighbours(CellPos a, CellPos b) {
  const CellPos offset = a - b;
  return offset.x * offset.x + offset.y * offset.y == 1;
}

// A rectangle of cells. Iteration runs column by column, each from the top.
template <class Cell>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height) : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  int size() const { return width_ * height_; }
  bool contains(CellPos at) const { return at.x >= 0 && at.x < width_ && at.y >= 0 && at.y < height_; }

  Cell& operator[](CellPos at) { return cells_[at.y + at.x * height_]; }
  const Cell& operator[](CellPos at) const { return cells_[at.y + at.x * height_]; }
  // Null outside the grid.
  Cell* find(CellPos at) { return contains(at) ? &(*this)[at] : nullptr; }
  const Cell* find(CellPos at) const { return contains(at) ? &(*this)[at] : nullptr; }

  // The position of the index-th cell of the iteration.
  CellPos position(int index) const { return {index / height_, index % height_}; }
  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace puzzle
