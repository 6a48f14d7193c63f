/*
 * Turns an event kind, a choice and a success flag into direct changes on the game state. The
 * caller first asks event_success whether the roll wins, then hands the answer to
 * apply_event_outcome, which has one branch per kind. Choice 1 takes the low-stakes side and any
 * other value the high one; an unknown kind changes nothing.
 */
#include "events/event_outcomes.h"

#include <algorithm>
#include <cmath>

const char* event_section(int kind) {
    // The kind is the index, so the order must match EventKind.
    static const char* names[] = {"rat", "potion", "amulet", "chest", "box", "merchant"};
    return names[std::clamp(kind, 0, event_kinds - 1)];
}

std::string choice_key(int choice, const char* suffix) {
    std::string key = "c"; // appended: g++ 12 warns falsely about "c" + a temporary
    key += std::to_string(choice);
    key += suffix;
    return key;
}

bool event_success(int choice, long long roll) {
    // With whole rolls from 0 to 100 there are 101 cases: 60 of them win for choice 1 and 35 for
    // choice 2, and a roll of exactly 60 loses.
    return roll < (choice == 1 ? 60 : 35);
}

namespace {

// A purse never goes below nothing.
void pay(GameState& s, double coins) {
    // A purse of 30 that loses 50 ends at 0, not -20.
    s.coins = std::max(0.0, s.coins + coins);
}

void status(GameState& s, const char* effect, double dmg, double count, double sub) {
    s.effect = effect;
    s.effectdmg = dmg;
    s.effectcount = count;
    s.effectsub = sub;
}

} // namespace

void apply_event_outcome(GameState& s, int kind, int choice, bool success) {
    const bool low = choice == 1;
    switch (kind) {
    case ev_rat:
        if (success)
            s.shieldevent = low ? 20 : 35;
        else
            s.lifeevent = low ? -20 : -35;
        break;
    case ev_potion:
        if (low) {
            if (success)
                s.lifeevent = 20;
            else
                status(s, "poison", 3, 5, 0);
        } else if (success) {
            // The smell chases half the monsters left away; items take their place.
            double h = std::floor(s.bads / 2);
            // Rounding down keeps the counts whole and their sum unchanged: 5 bads and 4 items
            // become 3 and 6.
            s.bads -= h;
            s.items += h;
        } else {
            double h = std::floor(s.items / 2);
            s.bads += h;
            s.items -= h;
        }
        break;
    case ev_amulet:
        if (low)
            s.swordevent = s.axeevent = success ? 25 : -25;
        else
            s.critevent = success ? 25 : -25;
        break;
    case ev_chest:
        pay(s, (success ? 1 : -1) * (low ? 50 : 100));
        break;
    case ev_box:
        if (low)
            s.manaevent = success ? 25 : -20;
        else if (success)
            s.item[3] += 3;
        else
            status(s, "blindness", 0, 4, 5);
        break;
    case ev_merchant:
        if (low)
            s.goshop = 1; // the merchant sells whatever the roll
        else if (success)
            pay(s, 200);
        else
            s.lifeevent = -35;
        break;
    default:
        break;
    }
}
