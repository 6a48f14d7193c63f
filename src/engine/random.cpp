#include "engine/random.h"

#include <chrono>
#include <sstream>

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

std::string Random::state_text() const {
    std::ostringstream out;
    out << gen_;
    return out.str();
}

bool Random::restore_state(const std::string& text) {
    // The text form is whole numbers separated by single spaces; a state
    // cut short, padded or holding anything else is refused before parsing.
    if (text.empty() || text.size() > 32768 ||
        text.find_first_not_of("0123456789 ") != std::string::npos)
        return false;
    std::istringstream in(text);
    std::mt19937_64 g;
    if (!(in >> g)) return false;
    in >> std::ws;
    if (!in.eof()) return false;
    gen_ = g;
    return true;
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
