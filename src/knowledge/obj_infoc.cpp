/*
 * Handles one card's touch, its record check and its drawing, while the generator sets its
 * position and runs its animation. Facing is held only in the sign of xscale: negative is face up,
 * and both the tap rule and the drawing depend on it. A tap runs from pressed(), which registers
 * the card with the generator, to released(), which fills the info fields of the game state and
 * then changes screen.
 */
#include "knowledge/obj_infoc.h"

#include <cmath>

#include "cards/card_data.h"
#include "knowledge/card_knowledge.h"
#include "knowledge/collection_records.h"
#include "knowledge/obj_cardsinfogen.h"
#include "level/card_look.h"
#include "screens/obj_golev.h"

void obj_infoc::create() {
    depth = 0;
    inimg = info_picture_frame(gs(), card);
}

// Half the 192 by 224 card, whatever its current scale, so turning or the press zoom does not
// change the touch area. Leaving cards are excluded so that they do not take touches meant for the
// new grid.
bool obj_infoc::hit(double px, double py) const {
    return die < 0.5 && std::abs(px - x) <= 96 && std::abs(py - y) <= 112;
}

void obj_infoc::timer(int i) {
    // A card can start leaving between scheduling and firing; without the die test its kind would
    // be recorded as revealed with no turn shown.
    if (i == check_timer && die < 0.5) record_check();
}

void obj_infoc::record_check() {
    Game& g = game();
    if (viewed < 0.5) return; // never met: stays face down, nothing written
    // The kind is recorded as the turn starts, not when it ends. The flip test below keeps a
    // second check from cutting a running turn short.
    if (!kind_revealed(g, card)) {
        flip = 1;
        reveal_kind(g, card);
    } else if (flip < 0.5) {
        xscale = -1;
    }
}

void obj_infoc::pressed() {
    xsc = 1.2;
    if (obj_cardsinfogen* gen = game().first<obj_cardsinfogen>()) gen->press_on(*this);
}

// Reaches cards wherever the pointer comes up, so one pressed and then dragged off does not stay
// enlarged.
void obj_infoc::global_released() {
    xsc = 1;
}

void obj_infoc::released() {
    Game& g = game();
    GameState& s = gs();
    if (die > 0.5 || cover_exists(g) || s.msj > 0.5) return;
    obj_cardsinfogen* gen = g.first<obj_cardsinfogen>();
    // A release at the end of a drag only scrolls.
    if (gen && !gen->tap_allowed(*this)) return;
    // A met kind in the first half of its turn still has a positive xscale and is refused too.
    if (viewed < 0.5 || !face_up()) {
        g.audio().play("s_error", false, 1, 1);
        return;
    }
    // The kind at normal strength, whatever the last level's was.
    CardData data;
    data.card = card;
    const double epow = s.epow;
    // card_stats() gets no strength argument, so epow is changed just for this call and must be
    // put back straight after.
    s.epow = 1;
    card_stats(g, data);
    s.epow = epow;
    g.set_screen_persistent("rm_cardsinfo", true);
    s.info = card;
    s.textinfo = data.info;
    s.iname = data.name;
    // With skillsinfo at 0, rm_info places the card sheet rather than the hero sheet and its
    // toggle.
    s.skillsinfo = 0;
    s.infovalue = collection_value(s, data);
    if (status_index(data.typeeffect) >= 0) {
        s.effectcaptype = data.typeeffect;
        s.effectcapchance = data.effectchance;
        s.effectcap = data.effectindex;
    } else {
        // Clears the type left by a card opened earlier; the chance and index keep their old
        // values, so they mean something only when a type is set.
        s.effectcaptype = "";
    }
    s.roomgo = "rm_cardsinfo";
    go_to_screen(g, "rm_info");
}

void obj_infoc::draw() {
    if (x < -150 || x > 1110) return; // off screen
    Game& g = game();
    CardLook look;
    look.x = x;
    look.y = y;
    // The sign of xscale carries through to the look, while the rim below takes the absolute value
    // so that it is not mirrored.
    look.xscale = xscale * xsc;
    look.yscale = yscale * xsc;
    look.picture = int(card);
    look.frame = inimg;
    look.back = color;
    if (face_up()) {
        // The group's colour as a rim behind the face.
        g.draw().sprite_ext(g.pictures().number("spr_infoc"), 2, x, y, std::abs(look.xscale),
                            look.yscale, 0, eng::to_colour(color), 1);
        look.tint = double(eng::merge_colour(eng::c_white, eng::to_colour(color), 0.25));
    }
    draw_card_body(g, look);
}

void obj_infoc::fields(eng::FieldSink& out) const {
    out.num("card", card);
    out.num("color", color);
    out.num("viewed", viewed);
    out.num("flip", flip);
    out.num("eff", eff);
    out.num("al", al);
    out.num("die", die);
    out.num("cicle", cicle);
    out.num("xsc", xsc);
    out.num("inimg", inimg);
}
