// Checks of the shipped card content: the catalogue, the pictures and the
// roles the game's logic gives to numbered cards.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "card_fixture.h"
#include "cards/card_data.h"
#include "engine/ini.h"
#include "engine/picture.h"

using cards_test::shipped_game;

namespace {

// Starts the shipped game once for a test and lends out its parts. The members initialise in
// declaration order: g, stats and pics are references reached through runner, so runner has to
// stay first and outlive them.
struct Content {
    std::unique_ptr<ScriptRunner> runner = shipped_game("content");
    Game& g = runner->game();
    const eng::IniFile& stats = g.data_ini("stats.ini");
    const eng::Pictures& pics = g.pictures();

    // Builds one card's data through card_stats. The language, epow and tutorial values are
    // written into the shared game state before the call and stay there afterwards, so each read
    // sets all three again. A lang of 1 gives the English texts, 0 the Spanish ones.
    CardData read(int card, double lang = 1) {
        g.gs.lang = lang;
        g.gs.epow = 1;
        g.gs.tutorial = 35; // the catalogue as printed, outside the tutorial's gentler levels
        CardData d;
        d.card = card;
        card_stats(g, d);
        return d;
    }
    // True for a picture with at least one of the three pool tags. The "card" tag alone does not
    // count.
    bool in_a_pool(const eng::Picture& p) const {
        return p.has_tag("enemie") || p.has_tag("items") || p.has_tag("puse");
    }
};

// The first emoji of a frame description.
std::string first_glyph(const std::string& frame) {
    // The result runs from just after "emoji:", which is 6 characters long, to the next space or
    // the end of the text. In "a emoji:X b" the marker is at 2 and the space at 9, so one
    // character is taken from position 8. Without a marker the result is empty.
    auto at = frame.find("emoji:");
    if (at == std::string::npos) return "";
    auto end = frame.find(' ', at);
    return frame.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
}

} // namespace

TEST(CardContent, EveryTaggedPictureHasStatsInBothLanguages) {
    Content c;
    int kinds = 0;
    for (const eng::Picture& p : c.pics.all()) {
        // Pictures that are neither in a pool nor tagged "card" need no stats.
        if (!c.in_a_pool(p) && !p.has_tag("card")) continue;
        ++kinds;
        ASSERT_TRUE(c.stats.section_exists(p.name)) << p.name;
        for (const char* key :
             {"name", "namees", "info", "infoes", "effect", "caption", "minlv", "maxlv"})
            EXPECT_TRUE(c.stats.key_exists(p.name, key)) << p.name << " " << key;
        // Both languages are read into separate copies, so the texts can be compared after the
        // second read has changed the game's language.
        CardData en = c.read(p.number, 1), es = c.read(p.number, 0);
        EXPECT_FALSE(en.name.empty() || en.info.empty() || es.name.empty() || es.info.empty())
            << p.name;
        EXPECT_NE(en.info, es.info) << p.name << ": the Spanish description is a copy";
        EXPECT_EQ(p.width, 192) << p.name;
        EXPECT_EQ(p.height, 224) << p.name;
        EXPECT_FALSE(p.frames.empty()) << p.name;
        // The filter above also lets in pictures with only a pool tag, and those fail here.
        EXPECT_TRUE(p.has_tag("card")) << p.name << ": pool kinds belong to the collection";
        // The status fields matter only when a card names a status. A negative effectindex means
        // the name was not recognised.
        if (!en.typeeffect.empty()) {
            EXPECT_GE(en.effectindex, 0) << p.name << " has an unknown status " << en.typeeffect;
            EXPECT_GT(en.effectchance, 0) << p.name;
            EXPECT_GT(en.effectcount, 0) << p.name;
        }
    }
    // Without this floor the test would pass on an empty picture table, because the loop would
    // check nothing.
    EXPECT_GT(kinds, 60);
}

// Gathers what the pool pictures really use and then looks for each expected name in the sets. An
// effect found only on a picture outside the pools does not count.
TEST(CardContent, EveryEffectKindAndStatusIsUsed) {
    Content c;
    std::set<std::string> effects, statuses;
    for (const eng::Picture& p : c.pics.all()) {
        if (!c.in_a_pool(p)) continue;
        CardData d = c.read(p.number);
        effects.insert(d.effect);
        if (!d.typeeffect.empty()) statuses.insert(d.typeeffect);
    }
    for (const char* e : {"none", "creature", "mimic", "boss", "tree", "bomb", "heal", "shield",
                          "coin", "mana", "bonus", "poison", "mistery", "campfire", "sword", "axe"})
        EXPECT_TRUE(effects.count(e)) << e;
    for (const char* s :
         {"poison", "burn", "freezing", "confusion", "paralyze", "blindness", "stole"})
        EXPECT_TRUE(statuses.count(s)) << s;
}

TEST(CardContent, NumberedCardsHoldTheirRoles) {
    Content c;
    // One row for each numbered card. An empty string switches off the check of that column, and
    // frames is a lower bound, so extra frames are allowed.
    struct Role {
        int card;
        const char* picture; // "" when the name is ours to choose
        const char* effect;  // "" any
        const char* pool;    // "" not dealt from a pool
        int frames;          // at least
    } roles[] = {
        {36, "spr_warrior", "", "", 1},
        {38, "spr_assasin", "", "", 1},
        {39, "spr_ranger", "", "", 1},
        {40, "spr_wizard", "", "", 1},
        {42, "spr_heavy", "", "", 1},
        {43, "spr_master", "", "", 1},
        {45, "", "creature", "enemie", 1},
        {69, "", "heal", "items", 5},
        {266, "", "heal", "items", 5},
        {73, "", "", "", 1},
        {77, "", "shield", "puse", 4},
        {81, "", "sword", "puse", 5},
        {82, "", "axe", "puse", 5},
        {85, "", "boss", "", 1},
        {251, "", "boss", "", 1},
        {265, "", "boss", "", 1},
        {184, "", "boss", "", 1},
        {168, "", "boss", "", 1},
        {166, "", "boss", "", 1},
        {169, "", "boss", "", 1},
        {170, "", "boss", "", 1},
        {88, "", "bomb", "enemie", 1},
        {98, "", "", "", 1},
        {212, "", "", "enemie", 1},
        {217, "", "mimic", "enemie", 2},
        {71, "", "", "", 1},
        {79, "", "", "", 1},
        {223, "", "", "", 1},
    };
    for (const Role& r : roles) {
        const eng::Picture* p = c.pics.by_number(r.card);
        // Stops the test when the number has no picture, since the checks below dereference the
        // pointer.
        ASSERT_NE(p, nullptr) << r.card;
        if (*r.picture) {
            EXPECT_EQ(p->name, r.picture) << r.card;
        }
        CardData d = c.read(r.card);
        EXPECT_NE(d.name, "Unlisted") << r.card;
        if (*r.effect) {
            EXPECT_EQ(d.effect, r.effect) << r.card;
        }
        if (*r.pool) {
            EXPECT_TRUE(p->has_tag(r.pool)) << r.card << " " << r.pool;
        }
        EXPECT_GE(p->frame_count(), r.frames) << r.card;
    }
    // Heroes and bosses are never dealt from a deck.
    for (int card : {36, 38, 39, 40, 42, 43, 85, 251, 265, 184, 168, 166, 169, 170}) {
        // A minimum above the maximum is an empty level range: with 5 and 4, no level is both at
        // least 5 and at most 4, so the card cannot enter a pool at any level.
        CardData d = c.read(card);
        EXPECT_GT(d.minlv, d.maxlv) << card;
    }
    EXPECT_EQ(c.read(36).price, 0); // the warrior is the starter
    for (int card : {38, 39, 40, 42, 43}) EXPECT_GT(c.read(card).price, 0) << card;
    // The campfire shows lit and out.
    bool campfire = false;
    for (const eng::Picture& p : c.pics.all())
        if (c.in_a_pool(p) && c.read(p.number).effect == "campfire") {
            // Records that a campfire was met, otherwise the frame check could be skipped
            // unnoticed.
            campfire = true;
            EXPECT_EQ(p.frame_count(), 2) << p.name;
        }
    EXPECT_TRUE(campfire);
    // The six bonus pictures give carried items.
    for (const char* name : {"spr_bonuspotion", "spr_bonusshield", "spr_bonusmana", "spr_bonuskey",
                             "spr_bonussword", "spr_bonusaxe"}) {
        const eng::Picture* p = c.pics.by_name(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(c.read(p->number).effect, "bonus") << name;
    }
    // The mimic dresses as card 98.
    EXPECT_EQ(first_glyph(c.pics.by_number(217)->frames[0]),
              first_glyph(c.pics.by_number(98)->frames[0]));
}

TEST(CardContent, EachKindHasItsOwnPicture) {
    Content c;
    // A card number names one picture in the whole table (every picture file).
    std::map<int, std::string> numbers;
    for (const eng::Picture& p : c.pics.all()) {
        // emplace keeps the first entry when the number is already taken and returns it, so the
        // message can name both pictures.
        auto [it, fresh] = numbers.emplace(p.number, p.name);
        EXPECT_TRUE(fresh) << p.name << " has the number of " << it->second;
    }
    std::map<std::string, std::string> seen;
    for (const eng::Picture& p : c.pics.all()) {
        // Only pictures with stats are compared. The test for empty frames also protects the
        // access to frames[0] below.
        if (!c.stats.section_exists(p.name) || p.frames.empty()) continue;
        // Carried-item tokens, the item-slot pictures and the disguised mimic
        // show an item drawn elsewhere on purpose.
        if (p.name.rfind("spr_bonus", 0) == 0 || p.number == 217 || p.number == 79 ||
            p.number == 223)
            continue;
        // Kinds are told apart by the first emoji of their first frame alone. Two pictures that
        // differ only in later frames or in the rest of the description count as alike.
        std::string g = first_glyph(p.frames[0]);
        ASSERT_FALSE(g.empty()) << p.name;
        auto [it, fresh] = seen.emplace(g, p.name);
        EXPECT_TRUE(fresh) << p.name << " looks like " << it->second;
    }
}

// Creatures grow stronger from act to act and cycle to cycle: the average
// creature of each 14-level act is stronger than that of the act before.
TEST(CardContent, DifficultyGrowsFromActToAct) {
    Content c;
    double last = 0;
    // Sixteen bands of 14 levels cover levels 1 to 224, four acts in each of four cycles. Band 5
    // is levels 71 to 84, reported as act 2 of cycle 2.
    for (int band = 0; band < 16; ++band) {
        double sum = 0;
        int n = 0;
        for (const eng::Picture& p : c.pics.all()) {
            if (!p.has_tag("enemie")) continue;
            CardData d = c.read(p.number);
            // Other effects that share the "enemie" tag, such as bombs and mimics, would distort
            // the average.
            if (d.effect != "creature") continue;
            // A creature counts once for each level of the band inside its range, so the mean is
            // weighted by how long it can appear. With a range of 10 to 20 it adds its caption
            // five times to the first band, for levels 10 to 14.
            for (int level = 1 + 14 * band; level <= 14 + 14 * band; ++level)
                if (d.minlv <= level && level <= d.maxlv) sum += d.caption, ++n;
        }
        // A band without creatures has no mean, so the test stops before dividing by zero.
        ASSERT_GT(n, 0) << "act " << band;
        double mean = sum / n;
        EXPECT_GT(mean, last) << "act " << band % 4 + 1 << " of cycle " << band / 4 + 1;
        // The first act has no act before it to jump from.
        if (band > 0) {
            // The fixed 4 leaves room for growth while the means are small. After a mean of 5 the
            // next must stay below 13, after 10 below 22.
            EXPECT_LT(mean, last * 1.8 + 4)
                << "a jump at act " << band % 4 + 1 << " of cycle " << band / 4 + 1;
        }
        last = mean;
    }
}
