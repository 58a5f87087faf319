/*
 * Provides three containers that share one access rule: operator() takes indices from 1 and
 * subtracts 1 before reaching the storage. Array1 and Grid get their size at run time through dim,
 * which must come before any element access, while Fixed1 has its size in the type. Index checks
 * are asserts and vanish when NDEBUG is defined, so callers must keep to the range themselves.
 */
#pragma once
// 1-based arrays as the field's variables are indexed. Grid is column-fastest in memory, the
// same order as in the KRD, VEC and collection files, so whole arrays move as one block.
#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

namespace marovane {

// Starts empty. dim discards the old contents even if the size stays the same, and a count below 1
// gives an empty array. Pointers from data() must be fetched again after dim.
template <class T> class Array1 {
  public:
    void dim(int count) { values_.assign(count > 0 ? static_cast<std::size_t>(count) : 0, T{}); }
    T& operator()(int k) {
        assert(k >= 1 && static_cast<std::size_t>(k) <= values_.size());
        return values_[static_cast<std::size_t>(k - 1)];
    }
    const T& operator()(int k) const {
        assert(k >= 1 && static_cast<std::size_t>(k) <= values_.size());
        return values_[static_cast<std::size_t>(k - 1)];
    }
    int size() const { return static_cast<int>(values_.size()); }
    T* data() { return values_.data(); }
    const T* data() const { return values_.data(); }
    void clear() { values_.clear(); }
    bool operator==(const Array1&) const = default;

  private:
    std::vector<T> values_;
};

// The elements lie inside the object and start value-initialised, so numbers begin at 0 without a
// dim call.
template <class T, int N> class Fixed1 {
  public:
    T& operator()(int k) {
        assert(k >= 1 && k <= N);
        return values_[static_cast<std::size_t>(k - 1)];
    }
    const T& operator()(int k) const {
        assert(k >= 1 && k <= N);
        return values_[static_cast<std::size_t>(k - 1)];
    }
    static constexpr int size() { return N; }
    void fill(const T& value) { values_.fill(value); }
    bool operator==(const Fixed1&) const = default;

  private:
    std::array<T, N> values_{};
};

template <class T> class Grid {
  public:
    // Makes a columns x rows grid with every element zero.
    void dim(int columns, int rows) {
        columns_ = columns > 0 ? columns : 0;
        rows_ = rows > 0 ? rows : 0;
        // Both factors are widened before multiplying, so a large grid does not overflow int.
        values_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), T{});
    }
    T& operator()(int i, int j) { return values_[index(i, j)]; }
    const T& operator()(int i, int j) const { return values_[index(i, j)]; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    std::size_t count() const { return values_.size(); }
    T* data() { return values_.data(); }
    const T* data() const { return values_.data(); }
    void clear() { dim(0, 0); }
    bool operator==(const Grid&) const = default;

  private:
    // Column i varies fastest: in a grid of 3 columns and 2 rows, (2, 2) gives 1 + 1 * 3 = 4, the
    // fifth element. Swapping i and j may still pass the assert and hit the wrong element.
    std::size_t index(int i, int j) const {
        assert(i >= 1 && i <= columns_ && j >= 1 && j <= rows_);
        return static_cast<std::size_t>(i - 1) +
               static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(columns_);
    }
    int columns_ = 0, rows_ = 0;
    std::vector<T> values_;
};

} // namespace marovane
