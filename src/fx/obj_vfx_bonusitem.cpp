/*
 * Flies a bonus item to its place in the items panel and adds it to the inventory. The picture
 * name decides the item, page and target through item_slot; step eases toward that target, and
 * both arrival and the end of the screen go through credit, whose flag keeps the item from being
 * counted twice.
 */
#include "fx/obj_vfx_bonusitem.h"

#include <cmath>

#include "fx/cue_bridge.h"
#include "fx/fx_util.h"

bool item_slot(const std::string& name, int& item, int& page, double& slot_x) {
    static const struct {
        const char* name;
        int item, page;
        double x;
    } slots[] = {{"spr_bonuspotion", 1, 0, 128}, {"spr_bonusshield", 2, 0, 320},
                 {"spr_bonusmana", 3, 0, 512},   {"spr_bonuskey", 4, 1, 128},
                 {"spr_bonussword", 5, 1, 320},  {"spr_bonusaxe", 6, 1, 512}};
    for (const auto& s : slots)
        if (name == s.name) {
            item = s.item;
            page = s.page;
            slot_x = s.x;
            return true;
        }
    return false;
}

void obj_vfx_bonusitem::create() {
    frame_speed = 0.1;
    xscale = yscale = 0.75;
    depth = -4000;
    gs().heros = 1; // the bottom bar shows the items panel
}

bool obj_vfx_bonusitem::find_slot() {
    // The caller sets the picture after creation, so the slot is found on the first step.
    return slot >= 0 || item_slot(game().pictures().name(picture), slot, page_, slot_x_);
}

void obj_vfx_bonusitem::credit() {
    if (credited) return;
    credited = true;
    gs().item[std::size_t(slot)] += 1;
}

void obj_vfx_bonusitem::step() {
    if (!find_slot()) {
        destroy(); // a picture that names no item gives nothing
        return;
    }
    // Credit was given on the previous step, so the entity goes now and the flash below is cued
    // only once.
    if (credited) {
        destroy();
        return;
    }
    // Set at each step of the flight, so the panel keeps showing the page that holds the target
    // slot.
    gs().itempage = page_;
    fx::ease(x, slot_x_, 20);
    fx::ease(y, item_slot_y, 15);
    const double d = std::hypot(x - slot_x_, y - item_slot_y);
    // Leaving the canvas also counts as arriving, so the item is still credited.
    if (d <= 92 || x < 0 || x > eng::Engine::canvas_width || y < 0 ||
        y > eng::Engine::canvas_height)
        arrived = true;
    if (arrived) {
        credit();
        // The flash goes on the items panel's slot nearest to it.
        eng::Entity* at = nullptr;
        double best = 0;
        for (eng::Entity* e : game().entities())
            if (std::string_view(e->kind()) == "obj_items") {
                const double dd = std::hypot(e->x - x, e->y - y);
                if (!at || dd < best) at = e, best = dd;
            }
        cue_item_slot_flash(game(), at ? at->x : slot_x_, at ? at->y : item_slot_y, eng::c_cyan);
        alpha -= 0.1;
    }
}

void obj_vfx_bonusitem::screen_end() {
    // The screen may end before the first step, so the slot is looked up here too.
    if (find_slot()) credit();
    destroy();
}

void obj_vfx_bonusitem::fields(eng::FieldSink& out) const {
    out.num("slot", slot);
    out.num("arrived", arrived);
}
