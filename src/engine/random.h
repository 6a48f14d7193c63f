#pragma once
// The game's one random generator. Seeded from the clock unless a seed is
// given (the headless driver's --seed), so a scripted run repeats exactly.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace eng {

class Random {
  public:
    Random();
    void seed(std::uint64_t s);
    void seed_from_clock();
    std::uint64_t current_seed() const { return seed_; }
    // The generator's whole position as text, and back: a run saved and
    // resumed goes on drawing exactly where it stopped. restore_state takes
    // only a whole, well-formed state; anything else leaves the generator as
    // it was and returns false.
    std::string state_text() const;
    bool restore_state(const std::string& text);

    // Whole number from a to b, both ends included (order of a and b does not matter).
    long long irandom_range(long long a, long long b);
    // Whole number from 0 to n, both ends included.
    long long irandom(long long n) { return irandom_range(0, n); }
    // Real in [a, b).
    double random_range(double a, double b);
    // Real in [0, n).
    double random(double n) { return random_range(0, n); }
    // Uniform pick from a list; repeated entries count more.
    template <class T> T choose(const std::vector<T>& options) {
        if (options.empty()) return T{};
        return options[std::size_t(irandom_range(0, (long long)options.size() - 1))];
    }
    template <class T> T choose(std::initializer_list<T> options) {
        return choose(std::vector<T>(options));
    }

  private:
    std::mt19937_64 gen_;
    std::uint64_t seed_ = 0;
};

} // namespace eng
