/*
 * Draws the deck pile and the colour counts beside it from the shared game state. Step turns the
 * number of the next card into a tint, which draw lays on the backs; pile height and counts are
 * read at draw time, so nothing has to report a change. New cards also take their starting
 * position from this object.
 */
#include "level/obj_cardsleft.h"

#include <algorithm>
#include <string>

#include "fx/draw_text_outline.h"

void obj_cardsleft::create() {
    color = 16777215;
    depth = -10;
}

void obj_cardsleft::step() {
    const double n = gs().nextcard;
    if (n == 1)
        color = 255;
    else if (n == 2)
        color = 65535;
    else if (n == 3)
        color = 12632256;
}

void obj_cardsleft::draw() {
    Game& g = game();
    const GameState& s = gs();
    eng::Draw& d = g.draw();
    const int back = g.pictures().number("spr_cardback");
    const int gloss = g.pictures().number("spr_cardgloss");
    // One back for each card left, ten at most: a quota of 23 with 5 scored leaves 18 and draws
    // 10, with 20 scored it draws 3. At zero the empty place is drawn instead.
    const int height = int(std::clamp(s.cardsleft - s.cardscore, 0.0, 10.0));
    for (int i = 0; i < height; ++i) {
        d.sprite_ext(back, 0, x, y + i, 0.5, 0.5, 0, eng::to_colour(color), 1);
        d.sprite_ext(gloss, 0, x, y + i, 0.5, 0.5, 0, eng::c_white, 1);
    }
    if (height == 0)
        d.sprite_ext(g.pictures().number("spr_nocard"), 2, x, y, 0.5, 0.5, 0, eng::c_white, 1);

    // What is still to deal, by colour.
    struct Count {
        double top;
        eng::Colour a, b;
        double n;
    } counts[3] = {{1088, 255, 128, s.bads},
                   {1152, 65535, 4235519, s.items},
                   {1216, 12632256, 8421504, s.puse}};
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::top;
    for (const Count& c : counts) {
        d.rectangle_colour(768, c.top, 800, c.top + 32, c.a, c.a, c.b, c.b, false);
        d.colour = eng::c_black;
        d.rectangle(768, c.top, 800, c.top + 32, true);
        d.colour = eng::c_white;
        draw_text_outline(g, 874, c.top, "x " + std::to_string((long long)c.n), 2, eng::c_black,
                          10);
    }
}

void obj_cardsleft::fields(eng::FieldSink& out) const {
    out.num("color", color);
}
