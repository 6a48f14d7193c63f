/*
 * Draws one social button and opens its link on release. A press enlarges it unless a message is
 * up, and global_released() restores the size.
 */
#include "services/obj_social.h"

#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "services/ads.h"

void obj_social::create() {
    picture = engine().pictures().number("spr_social");
    depth = -10;
}

void obj_social::pressed() {
    if (gs().msj < 0.5) grow_button(*this, true);
}

void obj_social::released() {
    if (gs().msj > 0.5 || cover_exists(game())) return;
    // The mask keeps the index within the four links: pos 3 stays 3, and 5 would become 1.
    const std::string& url = game().ad_settings().links[pos & 3];
    // The opener itself refuses anything that is not a web address.
    if (!url.empty()) game().device().open_url(url);
}

void obj_social::global_released() {
    grow_button(*this, false);
}

void obj_social::draw() {
    if (picture >= 0)
        engine().draw().sprite_ext(picture, pos, x, y, xscale, yscale, 0, tint, alpha);
}

void obj_social::fields(eng::FieldSink& out) const {
    out.num("pos", pos);
}
