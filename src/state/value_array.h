#pragma once
// Arrays of the Game state: fixed index ranges; entries never set read 0; an
// index outside the range reads 0 and a write there is dropped, so a stray
// index from a tampered file or a script can never touch other memory.
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

template <class T, std::size_t N> class ValueArray {
  public:
    static constexpr std::size_t size() { return N; }
    template <class I> T& operator[](I i) {
        std::size_t k;
        if (!index(i, k)) {
            scratch_ = T{};
            return scratch_;
        }
        return v_[k];
    }
    template <class I> const T& operator[](I i) const {
        std::size_t k;
        static const T zero{};
        return index(i, k) ? v_[k] : zero;
    }
    void fill(const T& value) { v_.fill(value); }
    const std::array<T, N>& values() const { return v_; }

  private:
    template <class I> static bool index(I i, std::size_t& k) {
        if constexpr (std::is_floating_point_v<I>) {
            if (!(i >= 0) || !(i < double(N))) return false;
            k = std::size_t(std::floor(i));
        } else {
            if (i < 0 || std::size_t(i) >= N) return false;
            k = std::size_t(i);
        }
        return true;
    }
    std::array<T, N> v_{};
    T scratch_{};
};
