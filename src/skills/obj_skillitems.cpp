#include "skills/obj_skillitems.h"

#include "screens/obj_golev.h"
#include "skills/skill_bar.h"
#include "skills/skill_links.h"

void obj_skillitems::create() {
    picture = game().pictures().number("spr_skillitems");
    depth = -1200;
}

void obj_skillitems::step() {
    // Not while the tutorial still keeps the items out of reach (before the
    // end of its first level's lessons): the hint would name what cannot
    // be used yet, and it is shown only once.
    if (gs().heros < 0.5 && gs().life <= 10 && gs().tutorial > 15)
        help_message(game(), "You can use items to heal yourself", "Puedes usar items para curarte",
                     x - 20, y);
}

void obj_skillitems::released() {
    if (gs().msj != 0 || cover_exists(game())) return;
    gs().heros = gs().heros > 0.5 ? 0 : 1;
    game().audio().play("s_card", false, 1, 1);
}

void obj_skillitems::draw() {
    auto& d = game().draw();
    bool items_shown = gs().heros > 0.5;
    if (picture >= 0)
        d.sprite_ext(picture, items_shown ? 1 : 0, x, y, xscale, yscale, 0, tint, alpha);
    // The same words in both languages.
    draw_bar_label(game(), x, y + 52, items_shown ? "SKILLS" : "ITEMS", 0.8, 0.8);
}
