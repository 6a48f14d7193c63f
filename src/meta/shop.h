#pragma once
// The rules of the shop: item prices by page and slot, the three rings with
// their rising costs, and buying either. The shop's buttons call these.
#include <string>

class Game;

// ---- Items
// The item entry (1 potions ... 6 axes) sold by the slot at slot position
// 1..3 on page 0 or 1.
int shop_item_entry(int slot, double itempage);
// Its price: 50 for a key, 20 for everything else.
double shop_item_price(int entry);
// The slot position (1..3) of a slot placed at x 224, 480 or 736.
int shop_slot_of_x(double x);
// One item of `entry` for `price` coins: true when bought (coins taken, the
// item counted, the analytics sink of the price). Never looks at how many
// are carried already.
bool shop_item_buy(Game& g, int entry, double price);

// ---- Rings
inline constexpr double ring_full = 50; // percent; a ring rises by 5 at a time
inline constexpr double ring_step = 5;
struct RingKind {
    double x;                      // where its display and button stand
    const char *name_en, *name_es; // "Life Ring"
    const char *word_en, *word_es; // "health"
    int achievement;               // unlocked when it is full
};
const RingKind& ring_kind(int ring); // ring 1..3; anything else gives the life ring
// The coins the next step of a ring at `level` costs: 30 + 3 × level.
double ring_cost(double level);
bool ring_is_full(double level);
// "+ 15%#permanent health" / "+ 15% De salud#permanente".
std::string ring_line(int ring, double level, bool english);
// "Buy" at level 0, "Upgrade" below full, "Full" at full (by language).
std::string ring_button_text(double level, bool english);

enum class RingBuy { bought, too_poor, full };
// Raises the ring by one step when it is below full and affordable (coins
// taken, analytics sink, achievement at full); nothing else changes otherwise.
RingBuy ring_buy(Game& g, int ring);
