/*
 * Draws the current mana, rounded to a whole number, as outlined white text over a sprite, reading
 * the game state at each draw so no update step is needed.
 */
#include "level/obj_manacap.h"

#include <string>

#include "fx/draw_text_outline.h"
#include "level/board.h"

void obj_manacap::create() {
    picture = game().pictures().number("spr_manacap");
    depth = -11;
}

void obj_manacap::draw() {
    Game& g = game();
    eng::Draw& d = g.draw();
    d.sprite(picture, 0, x, y - 14);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    draw_text_outline(g, x, y - 14, "MANA: " + std::to_string((long long)level_round(gs().mana)), 2,
                      eng::c_black, 10);
}
