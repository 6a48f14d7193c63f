#include "level/obj_bar.h"

#include <algorithm>

void obj_bar::create() {
    gs().cardscore = 0;
    picture = game().pictures().number("spr_quotabar");
    depth = -10;
}

void obj_bar::step() {
    if (gs().cardscore >= gs().cardsleft) aph = std::min(1.0, aph + 0.05);
}

void obj_bar::draw() {
    Game& g = game();
    const GameState& s = gs();
    eng::Draw& d = g.draw();
    const double share = s.cardsleft > 0 ? std::clamp(s.cardscore / s.cardsleft, 0.0, 1.0) : 0;
    d.sprite_ext(picture, 0, x, y, 1, 1, 0, eng::c_white, 1);
    if (share > 0) d.sprite_part(picture, 1, 0, 0, width * share, height, x, y, 1, 1, eng::c_green, 1);
    d.sprite_ext(picture, 2, x, y, 1, 1, 0, eng::c_white, 1);
    if (aph > 0)
        d.sprite_ext(g.pictures().number("spr_quotadone"), 0, x + width, y + height / 2, 1, 1, 0,
                     eng::c_white, aph);
}

void obj_bar::fields(eng::FieldSink& out) const { out.num("aph", aph); }
