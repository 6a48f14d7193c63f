/*
 * Counts the run's kills by moving them from `remaining` to `counted`, one flying card at a time.
 * create loads the total, step grows the stack and then deals, and the first step that finds
 * nothing remaining pays the coins. The two numbers keep adding up to the same total, so a press
 * can move the rest over at once without changing the bonus. draw reads these values and changes
 * none of them.
 */
#include "meta/obj_cardsopened.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fx/draw_text_outline.h"
#include "fx/pickups.h"
#include "fx/vfx_lasting.h"
#include "game/rounding.h"
#include "meta/obj_cardcuant.h"
#include "state/profile.h"

namespace {

// The creature of kill number k (the record is padded when the screen opens).
int kill_card(const GameState& s, double k) {
    auto it = s.creatmap.find(std::to_string((long long)k));
    return it == s.creatmap.end() ? missing_kill_card : int(it->second);
}

} // namespace

int obj_cardsopened::bonus_for(double kills) {
    // 21 kills give 2.625 and so 3 coins, 3 kills give 0.375 and so none; a negative count pays as
    // 0.
    return int(round_nearest(std::max(0.0, kills) / 8));
}

void obj_cardsopened::create() {
    xscale = yscale = 0;
    depth = -40;
    // A whole count lets steps of 1 land exactly on 0, and `remaining - 1` name the last kill, as
    // kills are numbered from 0.
    remaining = std::max(0.0, std::floor(gs().creatkill));
    counted = 0;
    if (remaining > 0) shown_card = kill_card(gs(), remaining - 1);
    game().create<obj_vfx_circleboss>(x, y);
}

void obj_cardsopened::complete() {
    // Running this again adds 0, so presses after the payment leave the count alone; the payment
    // itself waits for the next step.
    counted += remaining;
    remaining = 0;
    xscale = yscale = 1;
}

void obj_cardsopened::global_pressed() {
    complete();
}

void obj_cardsopened::step() {
    Game& g = game();
    if (xscale < 1) {
        xscale += (1 - xscale) / 12;
        // Closing a twelfth of the gap each step would only creep toward 1, so the last 0.005 is
        // skipped.
        if (1 - xscale < 0.005) xscale = 1;
        yscale = xscale;
    }
    if (remaining <= 0) {
        if (!paid) {
            paid = true;
            int coins = bonus_for(counted);
            if (coins > 0) drop_coins(g, x, y, coins, 1, 40);
        }
        auto& star = g.create<obj_backstar>(x, y);
        star.alpha = 0.6;
        star.depth = depth + 1; // behind the stack
        return;
    }
    if (xscale <= 0.8) return;
    // More than ten kills: a card every second frame; fewer: slower in proportion.
    if (step_acc >= 1 - 1e-9) {
        step_acc = 0;
        auto& card = g.create<obj_cardcuant>(x, y);
        // Read before the decrement: with 5 left this is kill 4, and the new top is kill 3.
        card.creature = kill_card(gs(), remaining - 1);
        remaining -= 1;
        counted += 1;
        // The stack's top is the creature that leaves next.
        if (remaining > 0) shown_card = kill_card(gs(), remaining - 1);
    } else {
        // With 5 left, two steps add 0.5 each and the third deals. With 1 left it takes ten steps
        // of 0.1, whose sum falls just short of 1, hence the tolerance in the test above.
        step_acc += std::min(1.0, remaining / 10);
    }
}

void obj_cardsopened::draw() {
    Game& g = game();
    auto& d = g.draw();
    auto& pics = g.pictures();
    bool en = gs().lang > 0.5;
    double s = xscale;
    if (s <= 0.01) return;
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.alpha = 1;

    // The stack: a few cards beneath, the creature on top.
    if (remaining > 0) {
        int face = pics.number("spr_cardface");
        int layers = int(std::min(3.0, remaining));
        // Deepest card first, so that nearer ones cover it; at full size the third lies 14 px left
        // and 12 px down.
        for (int i = layers - 1; i >= 0; --i) {
            double ox = x - i * 7 * s, oy = y + i * 6 * s;
            d.sprite_ext(face, 0, ox, oy, s, s, 0,
                         i ? eng::make_colour_rgb(200, 190, 170) : eng::c_white, 1);
        }
        if (shown_card >= 0 && pics.by_number(shown_card))
            d.sprite_ext(shown_card, 0, x, y - 6 * s, s, s, 0, eng::c_white, 1);
        d.sprite_ext(pics.number("spr_cardgloss"), 0, x, y, s, s, 0, eng::c_white, 1);
    } else {
        // An empty place where the stack stood.
        d.sprite_ext(pics.number("spr_re_slot"), 0, x, y, s, s, 0, eng::c_white, 1);
    }

    d.font = "fnt_buttons";
    d.colour = eng::c_white;
    draw_text_outline_transformed(g, x, y - 150 * s,
                                  en ? "Creatures killed:" : "Creaturas vencidas:", 2,
                                  eng::make_colour_rgb(30, 20, 10), 10, s, s, 0);
    d.font = "fnt_coins";
    draw_text_outline_transformed(g, x, y + 150 * s, number_text(counted), 3,
                                  eng::make_colour_rgb(30, 20, 10), 10, 1.3 * s, 1.3 * s, 0);

    if (paid) {
        // The bonus beside the stack: the word and what it pays.
        double bx = 770, by = y - 40;
        d.font = "fnt_acts";
        d.colour = eng::make_colour_rgb(255, 214, 64);
        draw_text_outline(g, bx, by, en ? "BONUS" : "BONO", 4, eng::make_colour_rgb(60, 30, 0), 12);
        d.sprite_ext(pics.number("spr_coin"), 0, bx - 44, by + 74, 0.9, 0.9, 0, eng::c_white, 1);
        d.font = "fnt_coins";
        d.colour = eng::c_white;
        d.halign = eng::HAlign::left;
        // `counted` no longer changes after the payment, so this equals the coins dropped.
        draw_text_outline(g, bx - 8, by + 74,
                          std::string("+").append(std::to_string(bonus_for(counted))), 3,
                          eng::make_colour_rgb(30, 20, 10), 10);
        d.halign = eng::HAlign::centre;
    }
}

void obj_cardsopened::fields(eng::FieldSink& out) const {
    out.num("remaining", remaining);
    out.num("counted", counted);
    out.num("paid", paid);
    out.num("shown_card", shown_card);
}
