/*
 * Shows gs().cardscore against the quota in gs().cardsleft as a filling bar, with a mark that
 * fades in at its right end once the quota is met; create() zeroes the score, so a new bar
 * restarts the count.
 */
#include "level/obj_bar.h"

#include <algorithm>

void obj_bar::create() {
    gs().cardscore = 0;
    picture = game().pictures().number("spr_quotabar");
    depth = -10;
}

void obj_bar::step() {
    // From 0 the mark takes about 20 steps to full; a later drop in score does not fade it.
    if (gs().cardscore >= gs().cardsleft) aph = std::min(1.0, aph + 0.05);
}

void draw_level_bar(Game& g, int picture, double x, double y, double width, double height,
                    double share, int under, int over, eng::Colour fill) {
    eng::Draw& d = g.draw();
    share = std::clamp(share, 0.0, 1.0);
    d.sprite_ext(picture, under, x, y, 1, 1, 0, eng::c_white, 1);
    if (share > 0) d.sprite_part(picture, 1, 0, 0, width * share, height, x, y, 1, 1, fill, 1);
    d.sprite_ext(picture, over, x, y, 1, 1, 0, eng::c_white, 1);
}

void obj_bar::draw() {
    Game& g = game();
    const GameState& s = gs();
    draw_level_bar(g, picture, x, y, width, height, s.cardsleft > 0 ? s.cardscore / s.cardsleft : 0,
                   0, 2, eng::c_green);
    if (aph > 0)
        g.draw().sprite_ext(g.pictures().number("spr_quotadone"), 0, x + width, y + height / 2, 1,
                            1, 0, eng::c_white, aph);
}

void obj_bar::fields(eng::FieldSink& out) const {
    out.num("aph", aph);
}
