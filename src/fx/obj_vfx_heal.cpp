/*
 * Keeps a healing picture on the hero and counts the heal toward achievements.
 */
#include "fx/obj_vfx_heal.h"

#include "fx/fx_util.h"
#include "level/obj_player.h"
#include "services/services.h"

namespace {
constexpr int longest_life = 40;
}

void obj_vfx_heal::create() {
    picture = game().pictures().number("spr_vfx_heal");
    frame_speed = 0.5;
    depth = -2600;
    for (int id : {23, 24, 25}) achievement_increment(game(), id, 1);
}

void obj_vfx_heal::step() {
    if (obj_player* h = game().first<obj_player>()) {
        x = h->x;
        y = h->y;
    }
    // Ends on the 40th step if the animation has not ended it sooner, or at once without a
    // picture.
    if (++life >= longest_life || picture < 0) destroy();
}
