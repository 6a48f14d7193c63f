/*
 * Draws the map's top and bottom bars, with the act's name and a colour legend for the three
 * columns, and rereads the map when R is pressed. It keeps no state: the act comes from the game
 * state and the column modes from the generator on each draw.
 */
#include "map/obj_maplegend.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "map/map_rules.h"
#include "map/obj_clv.h"
#include "map/obj_rungenerator.h"
#include "screens/obj_golev.h"

namespace {
const eng::Colour ink = eng::make_colour_rgb(28, 16, 8);
}

std::string obj_maplegend::mode_caption(double mode, bool en) {
    const GameMode& m = game_mode(mode);
    std::string size =
        m.biggame > 0.5 ? (en ? "15 Cards" : "15 Cartas") : (en ? "9 Cards" : "9 Cartas");
    // Nearly equal to 1 is tested first, so rounding can't turn normal into weak. A mode with
    // `epow` 1 and no `biggame` gives "9 Cards · Normal".
    std::string power = std::fabs(m.epow - 1) < 1e-9 ? "Normal"
                        : m.epow < 1                 ? (en ? "Weak" : "Debiles")
                                                     : (en ? "Strong" : "Fuertes");
    return size + " · " + power;
}

void obj_maplegend::step() {
    Game& g = game();
    // R reads the map back from its world file, as when the screen opens;
    // never while a level is being entered or the map is changing act.
    if (!g.input().key_pressed(eng::Key::r) || cover_exists(g) || level_being_entered(g)) return;
    // One sliding node is enough to refuse, since the next-act button sets `move` on all of them.
    for (obj_clv* n : g.all<obj_clv>())
        if (n->move > 0.5) return;
    g.goto_screen("rm_levels");
}

void obj_maplegend::draw() {
    Game& g = game();
    auto& d = g.draw();
    const bool en = g.gs.lang > 0.5;
    // Top bar.
    d.alpha = 1;
    d.colour = eng::make_colour_rgb(34, 24, 14);
    d.rectangle(0, 0, 960, 158, false);
    d.alpha = 1;
    d.colour = eng::make_colour_rgb(200, 160, 90);
    d.line(0, 158, 960, 158, 3);
    std::string act = act_banner_name(int(g.gs.world), int(g.gs.ng), en ? 1 : 0);
    // The name may hold # marks, which are turned into spaces to keep it on the bar's single line;
    // leading ones are then trimmed, so "#A#B" becomes "A B".
    for (char& c : act)
        if (c == '#') c = ' ';
    while (!act.empty() && act.front() == ' ') act.erase(act.begin());
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::left;
    d.valign = eng::VAlign::middle;
    d.colour = eng::make_colour_rgb(255, 226, 140);
    draw_text_outline(g, 24, 44,
                      (en ? "Act " : "Acto ") + std::to_string(int(g.gs.world) + 1) + ": " + act, 2,
                      ink, 8);
    // The legend: the colours of this map's columns, left to right.
    if (obj_rungenerator* gen = g.first<obj_rungenerator>()) {
        // The generator numbers its columns from 1, the legend from 0. Without a generator the
        // legend is left out and the bars are still drawn.
        std::array<double, 3> modes{gen->mode[1], gen->mode[2], gen->mode[3]};
        d.font = "fnt_small";
        for (int i = 0; i < 3; ++i) {
            // Entries start at 24, 336 and 648, and the last one's 312 ends exactly at the
            // screen's width of 960.
            double cx = 24 + i * 312;
            const GameMode& m = game_mode(modes[std::size_t(i)]);
            d.colour = ink;
            // The dark disc goes first; the coloured one, 3 smaller in radius, leaves it visible
            // as a rim.
            d.circle(cx + 16, 122, 15, false);
            d.colour = m.colour;
            d.circle(cx + 16, 122, 12, false);
            d.colour = eng::c_white;
            draw_text_outline(g, cx + 40, 122, mode_caption(modes[std::size_t(i)], en), 2, ink, 8);
        }
    }
    // Bottom bar.
    d.colour = eng::make_colour_rgb(34, 24, 14);
    d.alpha = 1;
    d.rectangle(0, 1080, 960, 1280, false);
    d.alpha = 1;
    d.colour = eng::make_colour_rgb(200, 160, 90);
    d.line(0, 1080, 960, 1080, 3);
    d.reset();
}
