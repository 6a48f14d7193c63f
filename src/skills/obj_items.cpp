/*
 * Runs a slot that shows an item kind with its count and, on the level screen, spends one of that
 * item when tapped. create() turns the placed x into a slot number; the entry in pos follows from
 * that slot and the shared gs().itempage, except on the rewards screen, where it stays at 4.
 * step() moves, turns and tints the slot, and draw() reads the xscale, tint and alpha it leaves.
 * released() checks that use is allowed, applies the effect through skill_links or scr_item, and
 * lowers gs().item last.
 */
#include "skills/obj_items.h"

#include <cmath>

#include "level/obj_player.h"
#include "screens/obj_golev.h"
#include "skills/scr_item.h"
#include "skills/skill_bar.h"
#include "skills/skill_links.h"

namespace {

// The order is the entry order: entry n sits at index n - 1, and entries 1 to 3 and 4 to 6 form
// the two pages. The same numbers index gs().item and pick the case in released(), so a reordering
// must change all of them.
const ItemKind kinds[6] = {
    {"potion", "spr_item_potion", "Potion", "Poción"},
    {"shield", "spr_item_shield", "Shield", "Escudo"},
    {"mana", "spr_item_mana", "Mana jar", "Jarra de maná"},
    {"keys", "spr_item_key", "Key", "Llave"},
    {"swords", "spr_item_sword", "Sword", "Espada"},
    {"axes", "spr_item_axe", "Axe", "Hacha"},
};

// Equal to skill_bar_y in obj_skills.h; the two must change together, or items and skills rest at
// different heights.
constexpr double bar_y = 1168;

bool on_screen(const Game& g, const char* name) {
    return g.screen() == name;
}

} // namespace

const ItemKind& item_kind(int entry) {
    return kinds[entry >= 1 && entry <= 6 ? entry - 1 : 0];
}

bool obj_items::on_level() const {
    return on_screen(game(), "rm_play");
}

void obj_items::create() {
    picture = game().pictures().number("spr_itemslot");
    // The placed x says the slot position: off the left edge on the level
    // screen, spread across the shop's counter there.
    if (xstart < 0)
        slot = std::round((xstart + 544) / 192) + 1;
    else
        slot = std::round((xstart - 224) / 256) + 1;
    // Keeps pos within 1 to 6 for odd placements. On the level screen x -352 gives 192 / 192 + 1 =
    // 2; in the shop x 736 would give 512 / 256 + 1 = 3.
    slot = std::clamp(slot, 1.0, 3.0);
    col1 = col2 = eng::c_orange;
    colamount = 0;
    // step() turns the slot over on the level screen alone, so elsewhere it has to start face up.
    if (!on_level()) xscale = -1;
    if (on_screen(game(), "rm_rewards"))
        pos = 4;
    else
        pos = slot + 3 * (gs().itempage > 0.5 ? 1 : 0);
    spr = game().pictures().number(item_kind(int(pos)).picture);
    depth = -1200;
}

void obj_items::step() {
    GameState& s = gs();
    if (on_level()) {
        if (s.heros > 0.5) {
            // Going from 1 to -1 takes about ten steps; draw() shows the face once the value is
            // below zero.
            xscale = std::max(-1.0, xscale - 0.2);
            double tx = 128 + (slot - 1) * 192;
            ease_to(x, tx);
            ease_to(y, bar_y);
        } else {
            // Putting the panel away is immediate, and the reset scale makes the next showing turn
            // over again.
            x = xstart;
            y = ystart;
            xscale = 1;
        }
    }
    if (!on_screen(game(), "rm_rewards")) {
        // The picture is looked up again only when the page turns.
        double now = slot + 3 * (s.itempage > 0.5 ? 1 : 0);
        if (now != pos) {
            pos = now;
            spr = game().pictures().number(item_kind(int(pos)).picture);
        }
    }

    // Once this has reached 1, after five steps, tint is simply col2, so a count falling to 0
    // greys the slot at once.
    colamount = std::min(1.0, colamount + 0.2);
    if (s.item[pos] <= 0) {
        col2 = eng::c_grey;
    } else if (s.skill == 0) {
        col1 = eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount);
        col2 = eng::c_yellow;
    }
    tint = eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount);

    if (sel > 0.5)
        alpha = std::max(0.0, alpha - 0.05);
    else
        alpha = std::min(1.0, alpha + 0.05);
}

bool obj_items::hit(double px, double py) const {
    // The whole slot answers, also while it turns over.
    return picture >= 0 && std::fabs(px - x) < 88 && std::fabs(py - y) < 88;
}

void obj_items::released() {
    Game& g = game();
    GameState& s = gs();
    if (s.msj != 0 || cover_exists(g) || on_screen(g, "rm_shop") || on_screen(g, "rm_rewards"))
        return;
    if (s.tutorial <= 15) return;
    auto* h = g.first<obj_player>();
    if (!h || h->die > 0.5) return;
    if (on_level() && s.heros < 0.5) return; // the panel is put away
    int entry = int(pos);
    if (s.item[entry] <= 0) {
        g.audio().play("s_error", false, 1, 1);
        return;
    }
    s.gamestarted = 1;
    switch (entry) {
    case 1:
        report_resource(g, 2, "Items", 1, "Citems", "Potions");
        for (int a : {23, 24, 25}) achievement_add(g, a, 1);
        s.life += 10;
        hero_heal_flash(g);
        g.audio().play("s_potion", false, 1, 1);
        break;
    case 2:
        report_resource(g, 2, "Items", 1, "Citems", "Shields");
        s.shield += 15;
        spawn_effect(g, "obj_vfx_shield", h->x, h->y);
        break;
    case 3:
        report_resource(g, 2, "Items", 1, "Citems", "Manajars");
        manabar_add(g, 20);
        spawn_effect(g, "obj_vfx_manaexp", h->x, h->y);
        break;
    case 4:
        // Keys open reward chests; there is nothing to open here.
        g.audio().play("s_error", false, 1, 1);
        // Leaves before the count is lowered, so the tap costs no key.
        return;
    case 5:
        scr_item(g, "sword");
        break;
    case 6:
        scr_item(g, "axe");
        break;
    default:
        return;
    }
    // scr_item reports nothing back, so a sword or axe is spent even when it struck no card.
    s.item[entry] -= 1;
    item_flash(g, x, y, eng::c_white);
}

void obj_items::draw() {
    auto& d = game().draw();
    const GameState& s = gs();
    bool face_up = xscale < 0;
    // The sign of xscale tells the side and its size the width, so the picture narrows and widens
    // without being mirrored.
    double w = std::fabs(xscale);
    bool shown = s.tutorial > 15 || on_screen(game(), "rm_rewards");
    if (!shown) {
        d.sprite_ext(picture, 0, x, y, w, yscale, 0, eng::c_grey, alpha);
        d.sprite_ext(picture, 2, x, y, w, yscale, 0, eng::c_white, alpha);
        return;
    }
    if (!face_up) {
        d.sprite_ext(picture, 0, x, y, w, yscale, 0, tint, alpha);
    } else {
        d.sprite_ext(picture, 1, x, y, w, yscale, 0, tint, alpha);
        if (spr >= 0) d.sprite_ext(int(spr), 0, x, y - 22, w, yscale, 0, eng::c_white, alpha);
        int plate = game().pictures().number("spr_skillplate");
        // The plate is made for the wider skill buttons.
        if (plate >= 0)
            d.sprite_ext(plate, 0, x, y + 60, w * 164 / 176, 1, 0, eng::c_black, 0.6 * alpha);
    }
    d.sprite_ext(picture, 2, x, y, w, yscale, 0, eng::c_white, alpha);
    // Skipped while the slot is nearly edge-on. The label is drawn in the current alpha, which is
    // set first so that it fades with the slot.
    if (w > 0.05) {
        d.alpha = alpha;
        draw_bar_label(game(), x, y + 60, "x " + eng::format_real(s.item[pos]), w, 1);
    }
}

void obj_items::fields(eng::FieldSink& out) const {
    out.num("pos", pos);
    out.num("spr", spr);
    out.num("col1", col1);
    out.num("col2", col2);
    out.num("colamount", colamount);
    out.num("sel", sel);
}
