#include "engine/random.h"

#include <chrono>

namespace eng {

Random::Random() {
    seed_from_clock();
}

void Random::seed(std::uint64_t s) {
    seed_ = s;
    gen_.seed(s);
}

void Random::seed_from_clock() {
    seed(std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

long long Random::irandom_range(long long a, long long b) {
    if (a > b) std::swap(a, b);
    std::uniform_int_distribution<long long> d(a, b);
    return d(gen_);
}

double Random::random_range(double a, double b) {
    if (!(a < b)) return a;
    std::uniform_real_distribution<double> d(a, b);
    double v = d(gen_);
    return v < b ? v : a;
}

} // namespace eng
