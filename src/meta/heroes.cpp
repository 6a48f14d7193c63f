/*
 * Looks up the six heroes of hero_row, sells them for coins and switches the one in play. Card
 * numbers and picture names resolve through hero_entry, and the picture name doubles as the
 * section holding the price in stats.ini and the rings in save.ini. Ownership sits in the game
 * state's buy array, the hero in play in hero[0]. A successful purchase or switch changes that
 * state first and saves the profile last.
 */
#include "meta/heroes.h"

#include <cmath>

#include "cards/card_data.h"
#include "engine/ini.h"
#include "game/game.h"
#include "services/services.h"
#include "state/profile.h"

const HeroEntry& hero_entry(int card) {
    for (const HeroEntry& h : hero_row)
        if (h.card == card) return h;
    return hero_row[0];
}

const HeroEntry& hero_entry(const std::string& picture) {
    for (const HeroEntry& h : hero_row)
        if (picture == h.picture) return h;
    return hero_row[0];
}

// A missing, negative, infinite or NaN price gives 0, so a bad entry can neither add coins on a
// purchase nor turn the balance into NaN.
double hero_price(Game& g, int card) {
    const eng::IniFile& f = g.data_ini("stats.ini");
    double p = f.read_real(hero_entry(card).picture, "price", 0);
    return std::isfinite(p) && p > 0 ? p : 0;
}

bool hero_owned(const Game& g, int card) {
    return card == hero_row[0].card || g.gs.buy[card] > 0.5;
}

bool all_heroes_owned(const Game& g) {
    for (const HeroEntry& h : hero_row)
        if (!hero_owned(g, h.card)) return false;
    return true;
}

int current_hero_card(const Game& g) {
    return hero_entry(g.gs.hero[0]).card;
}

HeroBuy hero_buy(Game& g, int card) {
    GameState& s = g.gs;
    if (hero_owned(g, card)) return HeroBuy::owned;
    double price = hero_price(g, card);
    // Exactly enough will do: 500 coins buy a hero priced 500 and leave 0.
    if (s.coins < price) {
        g.audio().play("s_error", false, 1, 1);
        return HeroBuy::too_poor;
    }
    const HeroEntry& h = hero_entry(card);
    if (h.achievement > 0) achievement_increment(g, h.achievement, 1);
    s.buy[card] = 1;
    s.coins -= price;
    analytics_resource(g, "sink", "Coins", price, "CCoins", "Coins");
    g.audio().play("s_reward", false, 1, 1);
    // Comes after the card is marked as bought, or the last hero would still count as missing.
    if (all_heroes_owned(g)) achievement_unlock(g, all_heroes_achievement);
    scr_savegame(g);
    return HeroBuy::bought;
}

namespace {

std::string ring_key(int i) {
    return "ring" + std::to_string(i);
}

} // namespace

bool hero_choose(Game& g, int card) {
    GameState& s = g.gs;
    const HeroEntry& to = hero_entry(card);
    if (!hero_owned(g, card) || s.hero[0] == to.picture) {
        g.audio().play("s_error", false, 1, 1);
        return false;
    }
    // The rings belong to the hero who wore them: they wait in its section of
    // save.ini until it is chosen again. A save cut short earlier is settled
    // first, so this write never lands on a half-written profile.
    recover_profile(g);
    eng::IniFile save(g.save_path("save.ini"));
    // hero[0] still names the hero being left here; assigned any earlier, its rings would land in
    // the new hero's section.
    for (int i = 1; i <= 3; ++i) save.write_real(s.hero[0], ring_key(i), s.ring[i]);
    save.save();

    s.hero[0] = to.picture;
    for (int i = 1; i <= 3; ++i) {
        double v = save.read_real(to.picture, ring_key(i), 0);
        // A hero with no stored rings starts with 0 in each slot, and a value outside 0 to 1e9
        // also becomes 0.
        s.ring[i] = std::isfinite(v) && v >= 0 && v <= 1e9 ? v : 0;
    }
    s.selection = -1;
    g.audio().play("s_reward", false, 1, 1);
    load_hero_attributes(g, true, true);
    scr_savegame(g);
    return true;
}

eng::Colour hero_colour(int card) {
    switch (card) {
    case 38:
        return eng::make_colour_rgb(150, 90, 220);
    case 39:
        return eng::make_colour_rgb(70, 170, 80);
    case 40:
        return eng::make_colour_rgb(70, 130, 240);
    case 42:
        return eng::make_colour_rgb(140, 160, 180);
    case 43:
        return eng::make_colour_rgb(220, 70, 60);
    default:
        return eng::make_colour_rgb(240, 190, 70);
    }
}
