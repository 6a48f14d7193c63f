// Drawing of a board card (run by the hero's draw, in board order).
#include <algorithm>
#include <cmath>

#include "level/board.h"
#include "level/card_look.h"
#include "level/obj_card.h"
#include "level/obj_player.h"

namespace {

// The picture frame of a card: upgraded weapons, potions and shields show
// their level, a mimic whether it is revealed, a campfire whether it burns.
double card_frame(const obj_card& c, const GameState& s) {
    if (c.card == 81) return std::min(s.maxsword, 4.0);
    if (c.card == 82) return std::min(s.maxaxe, 4.0);
    if (c.card == 69 || c.card == 266) return std::min(s.maxpotion, 4.0);
    if (c.card == 77) return std::min(s.maxcshield, 3.0);
    if (c.card == 217) return c.mimicimg;
    if (c.effect == "campfire") return c.caption > 0 ? 0 : 1;
    return 0;
}

} // namespace

void obj_card::draw_card() {
    Game& g = game();
    const GameState& s = gs();
    CardLook look = this->look();
    look.picture = int(card);
    look.frame = card_frame(*this, s);
    look.over = over;
    if (burn > 0.5) {
        // A dead boss burns away from the bottom.
        look.cut = s.burny;
        look.tint = double(eng::merge_colour(eng::c_red, eng::c_dkgrey, 0.5));
        draw_card_body(g, look);
        return;
    }
    if (s.effect == "blindness") {
        obj_player* h = level_hero(g);
        look.show_picture = h && board::within(x, y, h->x, h->y, 280);
    }
    draw_card_body(g, look);
    if (xscale >= 0) return;
    draw_card_bar(g, look, captionfull > 0 ? caption / captionfull : 0, color);
    draw_card_value(g, look, caption);
    if (!typeeffect.empty() && typeeffect != "stole" && card != 217 && xscale < -0.5)
        draw_status_badge(g, look, effectindex);
}
