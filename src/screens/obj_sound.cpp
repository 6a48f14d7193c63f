#include "screens/obj_sound.h"

void obj_sound::create() {
    PauseMenuItem::create();
    picture = game().pictures().number("spr_sound");
    // A toggle made while muted (another screen, a later start) brings back
    // the volume the mute silenced.
    remembered = gs().master > 0 ? gs().master : gs().mutedfrom;
    frame = gs().master > 0 ? 0 : 1;
    gs().pause = 0;
}

void obj_sound::pressed() {
    press_began = can_tap();
}

void obj_sound::global_released() {
    // Runs after the release on the toggle itself.
    press_began = false;
}

void obj_sound::released() {
    if (!press_began || !can_tap()) return;
    GameState& s = gs();
    if (frame > 0.5) {
        frame = 0;
        s.master = remembered;
    } else {
        remembered = s.master;
        s.mutedfrom = s.master;
        frame = 1;
        s.master = 0;
    }
    game().audio().play("s_click", false, 1, 1);
}

void obj_sound::draw_overlay() {
    if (picture >= 0 && alpha > 0)
        game().draw().sprite_ext(picture, frame, x, y, xscale, yscale, 0, eng::c_white, alpha);
}

void obj_sound::fields(eng::FieldSink& out) const {
    PauseMenuItem::fields(out);
    out.num("frame", frame);
    out.num("remembered", remembered);
}
