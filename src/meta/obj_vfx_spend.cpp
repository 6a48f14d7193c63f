/*
 * Sends a small burst of coins from the coin counter to a purchase. spend_coins() creates them all
 * at once with staggered waits and scattered landing points, and adds the falling price text. Each
 * coin stays hidden until its wait is over, takes its start from the counter, flies its arc and
 * ends in sparks.
 */
#include "meta/obj_vfx_spend.h"

#include <algorithm>
#include <cmath>

#include "fx/fx_util.h"
#include "fx/vfx_lasting.h"
#include "meta/obj_vfx_spendcap.h"

namespace {
constexpr double flight_frames = 26;
constexpr double counter_fallback_x = 58, counter_fallback_y = 204;
} // namespace

void obj_vfx_spend::create() {
    picture = game().pictures().number("spr_vfx_coin");
    depth = -3000;
    visible = false;
}

void obj_vfx_spend::step() {
    if (wait > 0) {
        wait -= 1;
        return;
    }
    // Being hidden doubles as the sign that the coin has not left yet, so its start is fixed once.
    if (!visible) {
        // It leaves from wherever the counter stands now.
        eng::Entity* counter = fx::find_kind(game(), "obj_coin");
        sx = counter ? counter->x : counter_fallback_x;
        sy = counter ? counter->y : counter_fallback_y;
        x = sx;
        y = sy;
        visible = true;
        if (first && !game().audio().playing("s_coin"))
            game().audio().play("s_coin", false, 1, 1.15);
    }
    // Stops at exactly 1 after the flight's 26 frames, so the coin ends on its target.
    t = std::min(1.0, t + 1 / flight_frames);
    // Quick off the counter, slowing onto the goods.
    double e = 1 - (1 - t) * (1 - t);
    // Halfway in time, at t = 0.5, e is 0.75 and three quarters of the way is done.
    x = sx + (tx - sx) * e;
    // The sine is zero at both ends and 1 at e = 0.5, so the arc reaches its full lift midway and
    // still lands on ty.
    y = sy + (ty - sy) * e - lift * std::sin(3.14159265358979 * e);
    xscale = yscale = 1.1 - 0.5 * e;
    frame = std::fmod(t * 12, 5);
    if (t >= 1) {
        Game& g = game();
        for (int i = 0; i < 3; ++i) {
            auto& star = g.create<obj_backstar>(x, y);
            star.tint = eng::make_colour_rgb(255, 215, 90);
            star.xscale = star.yscale = std::min(star.xscale, 0.5);
        }
        destroy();
    }
}

void obj_vfx_spend::draw() {
    if (!visible || picture < 0) return;
    game().draw().sprite_ext(picture, frame, x, y, xscale, yscale, 0, eng::c_white, alpha);
}

void obj_vfx_spend::fields(eng::FieldSink& out) const {
    out.num("tx", tx);
    out.num("ty", ty);
    out.num("t", t);
}

void spend_coins(Game& g, double x, double y, double price) {
    if (price <= 0) return;
    // One coin per 15 of price, rounded up, between 3 and 12: 45 gives 3, 100 gives 7 and 1000
    // gives 12.
    int n = std::clamp(int(std::ceil(price / 15)), 3, 12);
    for (int i = 0; i < n; ++i) {
        auto& c = g.create<obj_vfx_spend>(x, y);
        c.tx = x + g.fx_random().random_range(-36, 36);
        c.ty = y + g.fx_random().random_range(-30, 30);
        // The twelfth coin leaves 22 frames after the first.
        c.wait = 2 * i;
        c.first = i == 0;
        c.lift = g.fx_random().random_range(120, 220);
    }
    eng::Entity* counter = fx::find_kind(g, "obj_coin");
    // Under the counter's number, falling away from it.
    auto& cap = g.create<obj_vfx_spendcap>(counter ? counter->x + 60 : counter_fallback_x + 60,
                                           counter ? counter->y + 62 : counter_fallback_y + 62);
    cap.price = price;
}
