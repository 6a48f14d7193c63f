/*
 * Gives a row its hover growth, hit box, tap test and drawing, and leaves the action and label to
 * the derived row.
 */
#include "screens/option_row.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"

void OptionRow::create() {
    picture = engine().pictures().number(picture_name);
    depth = -10;
}

bool OptionRow::hit(double px, double py) const {
    // The button and its label both take the click.
    return py >= y - 50 && py <= y + 50 && px >= x - 50 && px <= x + 440;
}

void OptionRow::entered() {
    if (gs().msj < 0.5 || ignores_hold()) grow_button(*this, true);
}

void OptionRow::left() {
    grow_button(*this, false);
}

void OptionRow::released() {
    // `ignores_hold` lifts only the `msj` test; a running cover still blocks the row.
    if ((gs().msj > 0.5 && !ignores_hold()) || cover_exists(game())) return;
    act();
}

void OptionRow::draw() {
    auto& d = engine().draw();
    if (picture >= 0)
        d.sprite_ext(picture, int(frame), x, y, xscale, yscale, 0, eng::c_white, alpha);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::left;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    d.alpha = alpha;
    draw_text_outline(engine(), x + 72, y, label(), 2, eng::make_colour_rgb(40, 22, 10), 8);
    d.alpha = 1;
}
