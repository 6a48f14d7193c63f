#include "skills/skill_bar.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "game/game.h"
#include "skills/obj_heros.h"
#include "skills/obj_itemarr.h"
#include "skills/obj_items.h"
#include "skills/obj_skillitems.h"
#include "skills/obj_skills.h"

void place_skill_bar(Game& g) {
    // The skill buttons wait below the screen and rise into the bar; the item
    // slots wait off the left edge and slide in when the items are shown.
    for (double x : {128, 320, 512}) g.place<obj_skills>(x, 1400);
    for (double x : {-544, -352, -160}) g.place<obj_items>(x, skill_bar_y);
    g.place<obj_itemarr>(618, skill_bar_y);
    g.place<obj_skillitems>(706, skill_bar_y);
    g.place<obj_heros>(672, 1420);
    g.place<obj_heros>(800, 1420);
}

void draw_bar_label(Game& g, double x, double y, const std::string& text, double xscale,
                    double yscale, double angle) {
    auto& d = g.draw();
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::c_white;
    draw_text_outline_transformed(g, x, y, text, 2, eng::c_black, 10, xscale, yscale, angle);
}

void ease_to(double& v, double target) {
    v += (target - v) / 6;
    if (std::fabs(target - v) < 1) v = target;
}
