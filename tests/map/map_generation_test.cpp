// New act maps: their shape, their links and the event budget.
#include <array>
#include <deque>
#include <set>

#include "map_fixture.h"

using map_test::MapGame;

namespace {

// The column a generated node stands in, from its x beside the origin at 480.
int column_of(const obj_clv& n) {
    // The split points 400 and 560 lie in the gaps between the columns' ranges, which the shape
    // test puts at 160 to 224, 448 to 512 and 736 to 800, so the random offset of a node cannot
    // move it into another column.
    return n.x < 400 ? 1 : n.x > 560 ? 3 : 2;
}

} // namespace

// Walks each map by rows rather than by node order: row() works out a node's row from placen or
// number, so a wrong number shows up as a row of the wrong size.
TEST_F(MapGame, NewMapsHaveTheirShapeForManySeeds) {
    for (std::uint64_t seed : {1, 2, 3, 17, 99, 1234}) {
        SCOPED_TRACE(seed);
        make(seed);
        auto all = nodes();
        // Fourteen normal rows of two nodes and four special rows (4, 9, 13 and 18) of one: 14 * 2
        // + 4 = 32.
        ASSERT_EQ(all.size(), 32u);
        obj_rungenerator& gn = gen();
        EXPECT_EQ(gn.lvnum, 14);
        // The middle column takes the mode below the left one and the right column the mode above
        // it. With m from 1 to 3 the modes stay within 0 to 4; m = 1 gives 1, 0, 2 from left to
        // right.
        double m = gn.mode[1];
        EXPECT_TRUE(m >= 1 && m <= 3);
        EXPECT_EQ(gn.mode[2], m - 1);
        EXPECT_EQ(gn.mode[3], m + 1);
        int events = 0;
        for (int i = 1; i <= 18; ++i) {
            auto rw = row(i);
            SCOPED_TRACE(i);
            ASSERT_EQ(rw.size(), special_row(i) ? 1u : 2u);
            int row_events = 0;
            for (obj_clv* n : rw) {
                int c = column_of(*n);
                EXPECT_EQ(n->place, c);
                EXPECT_EQ(n->mode, gn.mode[std::size_t(c)]);
                EXPECT_EQ(n->x, std::floor(n->x));
                double lo = c == 1 ? 160 : c == 2 ? 448 : 736;
                EXPECT_GE(n->x, lo);
                EXPECT_LE(n->x, lo + 64);
                // Rows are 256 apart and a node shifts by at most 64, so rows cannot overlap: row
                // 1 spans 480 to 544 and row 2 starts at 736.
                EXPECT_GE(n->y, 224 + 256 * i);
                EXPECT_LE(n->y, 224 + 256 * i + 64);
                EXPECT_EQ(n->canclick, i == 1 ? 1 : 0) << "only row 1 is reachable";
                EXPECT_EQ(n->cuant, rw.size());
                if (special_row(i)) {
                    // Two rows share each special number, so number alone cannot tell row 4 from
                    // row 13. The row is kept in placen, which is 0 on normal nodes.
                    EXPECT_EQ(n->number, (i == 4 || i == 13) ? 15 : 16);
                    EXPECT_EQ(n->placen, i);
                    EXPECT_EQ(n->events, 0);
                } else {
                    EXPECT_EQ(n->placen, 0);
                    row_events += n->events > 0.5;
                    if (n->events > 0.5) {
                        // Number 4 stands in row 5, because row 4 is special and takes no normal
                        // number. Events therefore begin just after the first bonus row.
                        EXPECT_GE(n->number, 4);
                    }
                }
            }
            EXPECT_LE(row_events, 1);
            events += row_events;
        }
        EXPECT_LE(events, 8);
        // What is left of the budget and what the map shows may add up to less than 8, since two
        // hits in one row spend two but mark one node.
        EXPECT_LE(events + gn.eventamount, 8);
    }
}

TEST_F(MapGame, LinksJoinEveryNodeToARowAboveAndBelow) {
    for (std::uint64_t seed : {1, 4, 8, 21, 77, 512, 4096, 31337}) {
        SCOPED_TRACE(seed);
        make(seed);
        std::set<int> linked_from_below;
        for (int i = 1; i <= 18; ++i) {
            // For row 1 the row above is row 0, which has no nodes, so a link set there would
            // already fail the search for its end.
            auto rw = row(i), above = row(i - 1);
            for (obj_clv* n : rw) {
                std::set<int> targets;
                for (int k = 1; k <= 3; ++k) {
                    if (n->link(k) != 1) continue;
                    obj_clv* q = nullptr;
                    // The ends are compared exactly: a link has to hold the very position of its
                    // target, not one close to it.
                    for (obj_clv* a : above)
                        if (a->x == n->far_x(k) && a->y == n->far_y(k)) q = a;
                    ASSERT_NE(q, nullptr)
                        << "row " << i << ": a link ends on no node of the row above";
                    // The link slot is also the column of the target, so slot 3 can lead only to a
                    // right-hand node.
                    EXPECT_EQ(q->place, k);
                    targets.insert(q->id());
                    linked_from_below.insert(q->id());
                }
                if (i == 1) {
                    EXPECT_TRUE(targets.empty()) << "row 1 has no links";
                    continue;
                }
                EXPECT_FALSE(targets.empty()) << "row " << i;
                if (above.size() == 1) {
                    EXPECT_EQ(targets.size(), 1u)
                        << "the row after a special row joins its one node";
                }
                if (rw.size() == 1) {
                    EXPECT_EQ(targets.size(), above.size())
                        << "a special row joins every node above";
                }
                // A side node never crosses to the far side of the row above.
                if (rw.size() == 2 && above.size() == 2 && n->place == 1) {
                    EXPECT_NE(n->d3, 1);
                }
                if (rw.size() == 2 && above.size() == 2 && n->place == 3) {
                    EXPECT_NE(n->d1, 1);
                }
            }
        }
        // Links are stored on the later row and point back, so a node's way onward is known only
        // once the next row has been walked. Row 18 is left out because no row follows it.
        for (int i = 1; i <= 17; ++i)
            for (obj_clv* n : row(i))
                EXPECT_TRUE(linked_from_below.count(n->id())) << "row " << i << " is a dead end";
    }
}

// Calls the rule directly with scripted picks, without a game. In these cases a pick of 1 is a hit
// and 0, -1 and -2 are misses; has[1] to has[3] say which columns hold a node.
TEST(MapEvents, TheRowBudgetRules) {
    struct Case {
        const char* what;
        double budget;
        int row;
        std::array<bool, 4> has;
        std::deque<long long> picks;
        int event_column;
        double budget_after;
        std::size_t picks_used;
    } cases[] = {
        {"no events above row 5", 8, 4, {false, true, true, false}, {1, 1}, 0, 8, 0},
        {"a miss and a hit", 8, 5, {false, true, false, true}, {0, 1}, 3, 7, 2},
        {"the last of the budget: the second column is not rolled",
         1,
         7,
         {false, true, true, false},
         {1, 1},
         1,
         0,
         1},
        {"two hits spend two and mark the right-hand node",
         5,
         6,
         {false, true, false, true},
         {1, 1},
         3,
         3,
         2},
        {"no budget, no rolls", 0, 9, {false, false, true, true}, {1, 1}, 0, 0, 0},
        {"misses of every kind", 4, 12, {false, true, true, false}, {-2, -1}, 0, 4, 2},
    };
    for (auto& c : cases) {
        // The call lowers the budget through its argument, so a copy is passed and the table keeps
        // its starting value.
        double budget = c.budget;
        std::deque<long long> picks = c.picks;
        std::size_t used = 0;
        int col = roll_row_events(budget, c.row, c.has, [&] {
            ++used;
            // Two picks are enough for the two nodes of a row. A third roll would read an empty
            // deque, so a rule that rolls more often needs longer lists here.
            long long p = picks.front();
            picks.pop_front();
            return p;
        });
        EXPECT_EQ(col, c.event_column) << c.what;
        EXPECT_EQ(budget, c.budget_after) << c.what;
        EXPECT_EQ(used, c.picks_used) << c.what;
    }
}

// Both games use one folder, named after the test, so the first map is held as text before the
// second game writes to the same path.
TEST_F(MapGame, TheSameSeedMakesTheSameMap) {
    make(42);
    std::string first = eng::read_file(world_path(0));
    make(42);
    EXPECT_EQ(eng::read_file(world_path(0)), first);
}
