#include "level/obj_leftcap.h"

#include <string>

#include "fx/draw_text_outline.h"
#include "level/board.h"

void obj_leftcap::create() {
    picture = game().pictures().number("spr_leftcap");
    depth = -10;
}

void obj_leftcap::step() {
    // HELP: on a bonus level with life at 25 or less, and on a boss level, the
    // level's help message is offered below the caption.
}

void obj_leftcap::draw() {
    Game& g = game();
    const GameState& s = gs();
    eng::Draw& d = g.draw();
    d.sprite(picture, 0, x, y);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    const std::string left = std::to_string((long long)(s.cardsleft - s.cardscore));
    draw_text_outline(g, x, y - 14, (s.lang > 0.5 ? "LEFT: " : "FALTAN: ") + left, 2, eng::c_black, 10);
}
