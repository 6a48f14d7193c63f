/*
 * Draws many values from fixed seeds, so every run sees the same sequence, and checks that
 * whole-number draws reach both ends of a range given in either order, that real draws stay below
 * the upper end, and that equal seeds give equal sequences.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/random.h"

TEST(Random, WholeRangesIncludeBothEnds) {
    eng::Random r;
    r.seed(7);
    struct Case {
        long long a, b;
    } cases[] = {{1, 5}, {0, 12}, {2, 2}, {5, 1}, {-3, 3}};
    for (auto c : cases) {
        std::map<long long, int> seen;
        for (int i = 0; i < 4000; ++i) {
            long long v = r.irandom_range(c.a, c.b);
            ASSERT_GE(v, std::min(c.a, c.b));
            ASSERT_LE(v, std::max(c.a, c.b));
            ++seen[v];
        }
        // For {5, 1} the count is llabs(1 - 5) + 1 = 5, the same as for {1, 5}. With at most 13
        // values and 4000 draws, a reachable value is practically certain to turn up.
        EXPECT_EQ((long long)seen.size(), std::llabs(c.b - c.a) + 1);
    }
}

TEST(Random, PicksCountRepeatsAndSeedsRepeat) {
    eng::Random r;
    r.seed(11);
    int red = 0;
    // Two of the four entries are 1, so a 1 is expected in half of the picks.
    for (int i = 0; i < 10000; ++i) red += r.choose({1, 1, 2, 3}) == 1;
    EXPECT_NEAR(red / 10000.0, 0.5, 0.03);
    eng::Random a, b;
    a.seed(99);
    b.seed(99);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.irandom_range(0, 1000), b.irandom_range(0, 1000));
    for (int i = 0; i < 1000; ++i) {
        double v = a.random_range(0.25, 0.8);
        ASSERT_GE(v, 0.25);
        ASSERT_LT(v, 0.8);
    }
}
