#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace puzzle {

class Piece;

// The living pieces of one type, oldest first. A piece that goes leaves a gap until `compact`, so a loop may create
// and destroy pieces without working on a copy.
class Roster {
 public:
  // The pieces that existed when it was made, less those destroyed since.
  template <class T>
  class View {
   public:
    class Iterator {
     public:
      Iterator(const View& view, std::size_t index) : view_(view), index_(index) { skip_gaps(); }
      T& operator*() const { return static_cast<T&>(*view_.slots_[index_]); }
      void operator++() {
        ++index_;
        skip_gaps();
      }
      bool operator==(const Iterator& other) const { return index_ == other.index_; }

     private:
      void skip_gaps() {
        while (index_ < view_.size_ && !view_.slots_[index_]) ++index_;
      }

      const View& view_;
      std::size_t index_;
    };

    explicit View(const Roster& roster) : slots_(roster.slots_), size_(slots_.size()) {}

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size_}; }
    bool empty() const { return begin() == end(); }
    // Null when there is none.
    T* first() const { return empty() ? nullptr : &*begin(); }

    template <class Test>
    bool any(Test test) const {
      for (T& piece : *this) {
        if (test(piece)) return true;
      }
      return false;
    }

    template <class Test>
    int count_if(Test test) const {
      int count = 0;
      for (T& piece : *this) count += test(piece) ? 1 : 0;
      return count;
    }
    int count() const {
      return count_if([](const T&) { return true; });
    }

    // For picking and shuffling.
    template <class Test>
    std::vector<T*> those(Test test) const {
      std::vector<T*> chosen;
      for (T& piece : *this) {
        if (test(piece)) chosen.push_back(&piece);
      }
      return chosen;
    }

   private:
    const std::vector<Piece*>& slots_;
    std::size_t size_;
  };

  void add(Piece& piece) { slots_.push_back(&piece); }
  void remove(Piece& piece) { std::ranges::replace(slots_, &piece, nullptr); }
  // Never while a view of it is in use.
  void compact() { std::erase(slots_, nullptr); }

 private:
  std::vector<Piece*> slots_;
};

}  // namespace puzzle
