// A fixed-size table indexed as the game indexes it (party slots 1..6, characters 1..17, cells
// 0..59). An index outside the bounds stops the program with "Subscript out of range" instead of
// reading or writing memory that is not the table's.
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime_error.h"

namespace common {

template <typename T, int First, int Last>
class Table {
 public:
  static constexpr int kFirst = First, kLast = Last, kSize = Last - First + 1;

  T& operator[](int index) { return items_[Offset(index)]; }
  const T& operator[](int index) const { return items_[Offset(index)]; }
  static constexpr bool Holds(int index) { return index >= First && index <= Last; }
  void Fill(const T& value) { items_.fill(value); }
  bool operator==(const Table&) const = default;

 private:
  static size_t Offset(int index) {
    if (!Holds(index)) throw platform::RuntimeError("Subscript out of range");
    return static_cast<size_t>(index - First);
  }
  std::array<T, kSize> items_{};
};

}  // namespace common
