/*
 * Prices and sells items and rings for the coins in the game state. Small functions turn a
 * position, page or level into an entry, price or text, and the two buying functions check range
 * and funds before changing anything, then take the coins and report the spending.
 */
#include "meta/shop.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "services/services.h"

int shop_item_entry(int slot, double itempage) {
    return std::clamp(slot, 1, 3) + 3 * (itempage > 0.5 ? 1 : 0);
}

double shop_item_price(int entry) {
    return entry == 4 ? 50 : 20;
}

// Slots stand 256 apart from 224, so 480 gives 1 + 1 = 2; positions beyond the row go to the
// nearest end slot.
int shop_slot_of_x(double x) {
    return std::clamp(int(std::lround((x - 224) / 256)) + 1, 1, 3);
}

bool shop_item_buy(Game& g, int entry, double price) {
    GameState& s = g.gs;
    if (entry < 1 || entry > 6 || s.coins < price) return false;
    s.item[entry] += 1;
    s.coins -= price;
    analytics_resource(g, "sink", "Coins", price, "CCoins", "Coins");
    return true;
}

namespace {

const RingKind rings[3] = {
    {192, "Life Ring", "Anillo rojo", "health", "salud", 26},
    {480, "Armor Ring", "Anillo plata", "shield", "escudo", 27},
    {768, "Mana Ring", "Anillo verde", "mana", "mana", 28},
};

std::string whole(double v) {
    return std::to_string((long long)std::llround(v));
}

} // namespace

const RingKind& ring_kind(int ring) {
    return rings[ring >= 1 && ring <= 3 ? ring - 1 : 0];
}

double ring_cost(double level) {
    return 30 + 3 * level;
}

bool ring_is_full(double level) {
    // The tolerance lets a level a rounding error below 50 count as full.
    return level >= ring_full - 1e-9;
}

std::string ring_line(int ring, double level, bool english) {
    const RingKind& k = ring_kind(ring);
    if (english) return "+ " + whole(level) + "%#permanent " + k.word_en;
    return "+ " + whole(level) + "% De " + k.word_es + "#permanente";
}

std::string ring_button_text(double level, bool english) {
    if (ring_is_full(level)) return english ? "Full" : "Lleno";
    if (level < 1e-9) return english ? "Buy" : "Comprar";
    return english ? "Upgrade" : "Mejorar";
}

RingBuy ring_buy(Game& g, int ring) {
    GameState& s = g.gs;
    if (ring < 1 || ring > 3) return RingBuy::full;
    double level = s.ring[ring];
    // Tested before the coins, so a full ring answers full even to a player who is short. From
    // level 45 the step costs 165 and reaches 50, which unlocks the achievement.
    if (ring_is_full(level)) return RingBuy::full;
    double cost = ring_cost(level);
    if (s.coins < cost) return RingBuy::too_poor;
    s.coins -= cost;
    analytics_resource(g, "sink", "Coins", cost, "CCoins", "Coins");
    s.ring[ring] = level + ring_step;
    if (ring_is_full(s.ring[ring])) achievement_unlock(g, ring_kind(ring).achievement);
    return RingBuy::bought;
}
