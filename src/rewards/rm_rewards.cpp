/*
 * Places the pieces of the rewards screen and decides when the player may leave it and for which
 * screen. On each step the keeper `obj_rewards` asks `chest_choice_open` and moves its `shade`
 * toward the answer, and `obj_rewardshade` reads that value when it draws. The keeper's timer 1
 * and the back button both end in `rewards_leave`, which picks the next screen from the game
 * state. The back button first checks the key counter; the timer does not.
 */
#include "rewards/rm_rewards.h"

#include <algorithm>

#include "rewards/obj_levelup.h"
#include "rewards/obj_rchest.h"
#include "rewards/obj_regcard.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_golev.h"
#include "skills/obj_items.h"

// The act's last level is 14 for world 0 and ng 0, and 14 + 14 + 56 = 84 for world 1 and ng 1. A
// nonzero `bossp` is needed as well.
bool last_boss_won(const GameState& s) {
    return s.level == 14 + 14 * s.world + 56 * s.ng && s.bossp != 0;
}

void rewards_leave(Game& g) {
    // Leaving for the map or the story discards the screen.
    g.set_screen_persistent("rm_rewards", false);
    if (last_boss_won(g.gs)) {
        g.gs.cinema = 2;
        go_to_screen(g, "rm_cinematic");
    } else {
        go_to_screen(g, "rm_levels");
    }
}

// One sign is enough: a clicked chest, a card that is out and not yet joining, a card whose timer
// 0 still runs, or an `obj_reganim`. Together they keep the shade up without a gap between the
// stages.
bool chest_choice_open(Game& g) {
    for (auto* c : g.all<obj_rchest>())
        if (c->click > 0.5) return true;
    for (auto* c : g.all<obj_regcard>())
        if (c->go > 0.5 && c->joining < 0.5) return true;
    for (auto* c : g.all<obj_regcard>())
        if (c->get_timer(0) >= 0) return true;
    return g.exists<obj_reganim>();
}

bool rewards_items_shown(Game& g) {
    auto* k = g.first<obj_items>();
    // A screen without a key counter counts as shown, so leaving is not blocked. The small
    // tolerance accepts an alpha that rounding left just under 1.
    return !k || (k->sel < 0.5 && k->alpha >= 1 - 1e-9);
}

// ---- the screen's keeper

void obj_rewards::step() {
    MenuBackdrop::step();
    Game& g = game();
    double to = chest_choice_open(g) ? 0.4 : 0;
    // Moves by at most 0.02 a step, so the full change to 0.4 takes about 20 steps and cannot
    // overshoot.
    shade += std::clamp(to - shade, -0.02, 0.02);
}

void obj_rewards::timer(int i) {
    Game& g = game();
    if (i == 0) gs().mssj = 0;
    // The choice ends the screen, whatever else is under way on it.
    if (i == 1) rewards_leave(g);
}

void obj_rewards::fields(eng::FieldSink& out) const {
    out.num("shade", shade);
}

namespace {

// The shade sits above the bars and chests and below the cards.
class obj_rewardshade : public GameEntity {
  public:
    const char* kind() const override { return "obj_rewardshade"; }
    void create() override { depth = -20; }
    bool hit(double, double) const override { return false; }
    void draw() override {
        auto* ctl = game().first<obj_rewards>();
        if (!ctl || ctl->shade <= 0) return;
        auto& d = game().draw();
        d.colour = eng::c_black;
        d.alpha = ctl->shade;
        d.rectangle(0, 0, 960, 1280, false);
        d.reset();
    }
};

void place_rewards(Game& g) {
    using namespace rewards_layout;
    g.place<obj_control>(0, 0);
    g.place<obj_rewards>(0, 0);
    g.place<obj_rewardshade>(0, 0);
    for (double y : bar_y) {
        g.place<obj_levelupcap>(64, y);
        g.place<obj_levelupbar>(bar_x, y);
        g.place<obj_add>(896, y);
    }
    g.place<obj_levelupcap>(360, weapon_y);
    g.place<obj_levelupcap>(600, weapon_y);
    g.place<obj_rchest>(290, chest_y);
    g.place<obj_rchest>(670, chest_y);
    for (int pos = 1; pos <= 4; ++pos) g.place<obj_regcard>(regcard_place_x(pos), card_y);
    g.place<obj_regno>(300, 1030); // clear of the record button below
    g.place<obj_regyes>(660, 1030);
    g.place<obj_items>(330, bottom_y);
    g.place<obj_keybuy>(530, bottom_y);
    g.place<obj_reginfo>(820, bottom_y - 6);
    // Back leaves without a choice, but not while a chest's cards are out.
    auto& back = g.place<obj_back>(obj_back::back_x, obj_back::back_y);
    back.action = [](Game& g) {
        if (!rewards_items_shown(g)) return false;
        rewards_leave(g);
        return true;
    };
}

void start_rewards(Game& g) {
    start_music(g, "m_rewards");
    g.gs.mssj = 0;
    g.gs.upclick = 0;
    music_gain_to_master(g);
}

GameScreen rewards("rm_rewards", place_rewards, start_rewards);

} // namespace
