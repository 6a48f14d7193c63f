/*
 * Flies a mana orb to the mana caption, or bursts it in place when pop is set; both paths pay
 * through credit, which acts once.
 */
#include "fx/obj_vfx_manaorb.h"

#include "fx/fx_util.h"
#include "level/obj_manabar.h"

void obj_vfx_manaorb::create() {
    picture = game().pictures().number("spr_vfx_manaorb");
    frame_speed = 0.1;
    depth = -3000;
    xscale = yscale = game().fx_random().random_range(0.5, 1);
}

void obj_vfx_manaorb::credit() {
    if (credited) return;
    // Marked before the maximum is checked, so an orb that arrives at full mana is spent and not
    // tried again later.
    credited = true;
    // Mana that arrives when the base maximum is reached is lost.
    if (gs().mana >= gs().maxmana) return;
    mana_add(game(), 5);
}

void obj_vfx_manaorb::step() {
    if (pop > 0.5) {
        // Burst: credits on its first burst frame, then swells and fades.
        credit();
        xscale += 0.05;
        yscale += 0.05;
        alpha -= 0.05;
        if (alpha <= 1e-9) destroy();
        return;
    }
    eng::Entity* cap = fx::find_kind(game(), "obj_manacap");
    double tx = cap ? cap->x : 480, ty = cap ? cap->y : 1040;
    fx::ease(x, tx, 10);
    fx::ease(y, ty, 10);
    fx::ease(frame_speed, 1, 10);
    // Without a caption, arrival means the horizontal and vertical distances add up to less than
    // 24.
    if (!arrived && (cap ? fx::overlap(*this, *cap) : std::abs(x - tx) + std::abs(y - ty) < 24))
        arrived = true;
    if (arrived) {
        alpha -= 0.05;
        if (alpha <= 1e-9) {
            // A flying orb pays only when its fade ends, unlike a burst one.
            credit();
            destroy();
        }
    }
}

void obj_vfx_manaorb::fields(eng::FieldSink& out) const {
    out.num("pop", pop);
    out.num("arrived", arrived);
}
