/*
 * Shows the purse and keeps its displayed number apart from the real one. Step slides the counter
 * in or out on the level screen and moves the displayed number toward the purse, draw prints it,
 * and a timer restarts the glint after each pause.
 */
#include "level/obj_coin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fx/draw_text_outline.h"
#include "fx/pickups.h"
#include "fx/vfx_lasting.h"

namespace {
enum Timers { glint_timer = 0 };
constexpr double hidden_x = -256;
} // namespace

void obj_coin::create() {
    picture = game().pictures().number("spr_coincounter");
    // Kept before x is moved off screen, because step slides between these two positions.
    placed_x = x;
    if (game().screen() == "rm_play") x = hidden_x;
    frame_speed = 0.3;
    depth = -20;
}

void obj_coin::step() {
    Game& g = game();
    GameState& s = gs();
    if (g.screen() == "rm_play") {
        // Shown while coins are on their way or the game is paused.
        if (coins_in_flight(g) > 0 || s.pause == 1)
            x = std::min(placed_x, x + 16);
        else
            x = std::max(hidden_x, x - 16);
    } else if (g.screen() == "rm_questions" && s.life > 0) {
        destroy();
        return;
    }
    // Clamped before it is copied, since a negative shown means no number has been taken yet.
    if (s.coins < 0) s.coins = 0;
    // Only a falling purse rolls: from 100 to 45 the gap is 55, so the first step takes ceil(5.5)
    // = 6 and shows 94. The step is at least 1 and stops at the purse.
    if (g.screen() == "rm_play" || shown < 0 || shown < s.coins)
        shown = s.coins;
    else if (shown > s.coins)
        shown = std::max(s.coins, shown - std::max(1.0, std::ceil((shown - s.coins) / 10)));
    // A developer's shortcut; a player's game never reacts to it.
    if (g.developer() && g.screen() == "rm_play" && g.input().key_pressed(eng::Key::right)) {
        s.coins += 50;
        g.audio().play("s_coinget", false, 1, 1);
    }
}

void obj_coin::animation_end() {
    // The glint waits a little before it plays again.
    frame_speed = 0;
    frame = 0;
    set_timer(glint_timer, int(game().fx_random().irandom_range(30, 60)));
}

void obj_coin::timer(int i) {
    if (i == glint_timer) frame_speed = 0.3;
}

void obj_coin::draw() {
    Game& g = game();
    eng::Draw& d = g.draw();
    d.sprite(picture, frame, x, y);
    d.font = "fnt_coins";
    d.halign = eng::HAlign::left;
    d.valign = eng::VAlign::top;
    bool falling = shown > gs().coins;
    d.colour = g.exists<obj_vfx_stole>() || falling ? eng::c_red : eng::c_white;
    double n = shown < 0 ? gs().coins : shown;
    draw_text_outline(g, x + 50, y - 32, "X " + std::to_string((long long)n), 2, eng::c_black, 10);
}
