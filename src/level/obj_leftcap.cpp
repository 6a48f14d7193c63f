/*
 * Draws how much of the quota is left and offers two hints tied to the level's state. Step checks
 * the hint conditions against the shared state, with one flag per hint so that this object asks
 * for each only once; draw computes the number afresh.
 */
#include "level/obj_leftcap.h"

#include <string>

#include "fx/draw_text_outline.h"
#include "level/board.h"
#include "screens/help_msj.h"

void obj_leftcap::create() {
    picture = game().pictures().number("spr_leftcap");
    depth = -10;
}

void obj_leftcap::step() {
    // The level's one-time hints, offered below the caption (the help
    // messages keep them from showing twice).
    Game& g = game();
    const GameState& s = gs();
    if (is_bonus_level(s) && s.life <= 25 && !bonus_offered) {
        bonus_offered = true;
        help_msj(
            g, x, y + 14, 1, 0, 0, 0,
            "In bonus levels even if you die#without completing the cards you will not#have to "
            "start from level 0",
            "En niveles bonus aun si mueres#sin completar las cartas no tendras#que empezar desde "
            "el nivel 0");
    }
    // The rule behind this hint lives in obj_card, which counts a dead card toward the quota only
    // while bossdie is 1.
    if (s.bossp != 0 && !boss_offered) {
        boss_offered = true;
        help_msj(g, x, y + 14, 1, 0, 0, 0,
                 "In boss battles#no cards are discounted#until the boss dies",
                 "En batallas contra jefes#no se descuentan cartas#hasta que el jefe muera");
    }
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
    // Not clamped here: obj_card::book_death caps cardscore at cardsleft, so its counting stops at
    // 0.
    const std::string left = std::to_string((long long)(s.cardsleft - s.cardscore));
    draw_text_outline(g, x, y - 14, (s.lang > 0.5 ? "LEFT: " : "FALTAN: ") + left, 2, eng::c_black,
                      10);
}
