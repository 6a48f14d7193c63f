/*
 * Builds a grid of card entities and then drives them from one place: step() turns pointer
 * movement into the shared scroll offset xmove, and update_card() places, turns or removes each
 * card from that offset and the card's own flags. The cards report back through press_on() and
 * tap_allowed(), which tell a tap from a drag. xmove and infoc live in the game state, so they
 * must be set before build() reads them. A rebuild marks the old cards as leaving and lays out the
 * new ones at once, so both sets exist together for a short while.
 */
#include "knowledge/obj_cardsinfogen.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "knowledge/card_knowledge.h"
#include "knowledge/collection_records.h"
#include "knowledge/obj_infoc.h"
#include "knowledge/obj_vfx_cardnew.h"
#include "screens/device_words.h"
#include "screens/help_msj.h"
#include "screens/obj_golev.h"

namespace {
constexpr double eps = 1e-6;
// A press that moves the grid further than this is a drag, not a tap.
constexpr double drag_slop = 24;
} // namespace

void obj_cardsinfogen::create() {
    depth = 10;
    gs().xmove = 0;
    gs().infoc = 1;
    build();
}

void obj_cardsinfogen::timer(int i) {
    if (i == rebuild_timer) rebuild();
}

void obj_cardsinfogen::rebuild() {
    gs().xmove = 0;
    for (obj_infoc* c : game().all<obj_infoc>()) c->die = 1;
    game().audio().play("s_card", false, 1, 1);
    build();
}

// The group comes from infoc, and the card count fixes the columns: 10 kinds in three rows give
// ceil(10 / 3) = 4. An empty group gives 0 columns and no cards.
void obj_cardsinfogen::build() {
    Game& g = game();
    const double mode = gs().infoc;
    const std::vector<int> kinds = collection_kinds(g, mode);
    met = 0;
    listed = double(kinds.size());
    columns = std::ceil(listed / 3);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        double cx = 0, cy = 0;
        collection_place(int(i), x, y, cx, cy);
        auto& c = g.create<obj_infoc>(cx, cy);
        c.card = kinds[i];
        c.color = collection_colour(mode);
        c.viewed = kind_seen(g, c.card) ? 1 : 0;
        // The kind is assigned only after g.create() returns, so the picture frame has to be
        // looked up here for the assigned kind.
        c.inimg = info_picture_frame(gs(), c.card);
        met += c.viewed;
        c.x = c.xstart + gs().xmove;
        // Cards on screen, or within half a card width (96) of it, get their record check now.
        // Setting al keeps update_card() from scheduling it again; cards further out wait until
        // scrolling brings them in.
        if (c.x > -96 && c.x < 1056) {
            c.al = 1;
            c.set_timer(obj_infoc::check_timer, 2);
        }
    }
}

// Ten columns give -224 * 6 = -1344; four or fewer give zero, so a short grid does not scroll.
double obj_cardsinfogen::scroll_limit() const {
    // The last column may come as far left as the fourth column's place.
    return -std::max(0.0, 224 * (columns - 4));
}

void obj_cardsinfogen::global_pressed() {
    anchor = game().input().x();
    holding = 1;
    dragged = 0;
}

// dragged is left alone here, because the card under the pointer still needs it in tap_allowed()
// when the same release reaches it.
void obj_cardsinfogen::global_released() {
    holding = 0;
}

void obj_cardsinfogen::press_on(const obj_infoc& c) {
    pressed_card_ = c.id();
    dragged = 0;
}

// dragged adds up distance in both directions, so 15 right and 15 left make 30 and no longer count
// as a tap. Only real grid movement counts: in a grid too short to scroll it stays 0.
bool obj_cardsinfogen::tap_allowed(const obj_infoc& c) const {
    return pressed_card_ == c.id() && dragged < drag_slop;
}

void obj_cardsinfogen::step() {
    Game& g = game();
    GameState& s = gs();
    // The grid follows the finger, closing half the gap each frame, and never
    // stays scrolled past its first or last column.
    if (holding > 0.5 && g.input().held() && !cover_exists(g)) {
        // With the anchor at 500 and the finger at 540, the grid moves 20 and the anchor goes to
        // 520, then 10 more, and so on. The anchor advances even when the clamp stops the grid, so
        // pulling against an end stores up no distance to undo.
        const double d = (g.input().x() - anchor) / 2;
        const double before = s.xmove;
        s.xmove = std::clamp(s.xmove + d, scroll_limit(), 0.0);
        anchor += d;
        dragged += std::abs(s.xmove - before);
    }
    // Runs without a drag too, since turning and leaving cards are animated here.
    for (obj_infoc* c : g.all<obj_infoc>()) update_card(*c);
}

void obj_cardsinfogen::update_card(obj_infoc& c) {
    Game& g = game();
    c.x = c.xstart + gs().xmove;
    if (c.die > 0.5) {
        // Leaving: a short swell, then it shrinks away (mirrored when face up).
        const double sign = c.face_up() ? -1 : 1;
        // From full size a card grows to 1.3 in three frames, then loses 0.1 a frame and is
        // destroyed about thirteen frames later. Working on the absolute size keeps the sign, and
        // so the shown side, unchanged. The eps is needed because repeated tenths may stop just
        // short of 1.3.
        double size = std::abs(c.xscale);
        if (c.cicle < 1.5) {
            size += 0.1;
            if (size >= 1.3 - eps) c.cicle = 2;
        } else {
            size -= 0.1;
        }
        c.xscale = sign * size;
        c.yscale = size;
        if (size < 0.05) c.destroy();
        return;
    }
    // xscale runs from 1 to -1 in about twenty frames, and the face shows once it drops below
    // zero. flip stays set afterwards, so eff is what limits the effect to one showing; a card
    // that finishes turning off screen gets it when scrolled back in.
    if (c.flip > 0.5) {
        c.xscale = std::max(-1.0, c.xscale - 0.1);
        if (c.xscale <= -1 + eps) {
            c.xscale = -1;
            if (c.eff < 0.5 && c.x > 0 && c.x < 960) {
                c.eff = 1;
                g.create<obj_vfx_cardnew>(c.x, c.y);
                help_msj(g, 480, 570, 0, 0, 0, 0, "Touch any card to see its information",
                         "Toca en cualquier carta#para ver su informacion");
            }
        }
    }
    // A kind is checked only once its card comes into view, so a first turn is not used up where
    // nobody sees it.
    if (c.al < 0.5 && c.x > 0 && c.x < 1056) {
        c.al = 1;
        c.set_timer(obj_infoc::check_timer, 1);
    }
    c.inimg = info_picture_frame(gs(), c.card);
}

void obj_cardsinfogen::draw() {
    Game& g = game();
    auto& d = g.draw();
    const bool en = gs().lang > 0.5;
    // The title face has no accented letters (the Spanish "ó"), so the
    // title is set in the caption face.
    d.font = "fnt_acts";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.colour = eng::make_colour_rgb(255, 226, 140);
    draw_text_outline(g, 480, 64, en ? "Collection" : "Colección", 3,
                      eng::make_colour_rgb(40, 22, 10), 8);
    d.font = "fnt_buttons";
    d.colour = eng::c_white;
    // The counters are doubles; without the casts to int, std::to_string would print six decimals.
    const std::string count = std::to_string(int(met)) + " / " + std::to_string(int(listed));
    draw_text_outline(g, 480, 126, (en ? "Cards met: " : "Cartas vistas: ") + count, 2,
                      eng::c_black, 8);
    // More columns than the screen holds: say that the grid moves.
    if (columns > 4) {
        d.font = "fnt_small";
        d.alpha = 0.85;
        draw_text_outline(g, 480, 1150,
                          device_words(g, "Drag sideways to see every card",
                                       "Desliza de lado para ver todas las cartas"),
                          2, eng::c_black, 8);
    }
    d.reset();
}

void obj_cardsinfogen::fields(eng::FieldSink& out) const {
    out.num("columns", columns);
    out.num("met", met);
    out.num("listed", listed);
    out.num("dragged", dragged);
}
