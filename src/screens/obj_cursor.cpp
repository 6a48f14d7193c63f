#include "screens/obj_cursor.h"

#include <algorithm>
#include <cstring>

#include "level/obj_card.h"
#include "screens/help_msj.h"

namespace {

constexpr double step_by = 0.05;

void fall(double& v) {
    v = std::max(0.0, v - step_by);
    if (v < 1e-9) v = 0;
}
void rise(double& v) {
    v = std::min(1.0, v + step_by);
    if (v > 1 - 1e-9) v = 1;
}

void cover_all(Game& g, eng::Colour c, double a) {
    if (a <= 0) return;
    auto& d = g.draw();
    d.colour = c;
    d.alpha = std::min(1.0, a);
    d.rectangle(0, 0, eng::Engine::canvas_width, eng::Engine::canvas_height, false);
}

} // namespace

void obj_cursor::create() {
    persistent = true;
    depth = -2000000; // its covers lie over the whole screen
    picture = game().pictures().number("spr_cursor");
    xscale = yscale = 0.75;
    alpha = 0.7;
}

void obj_cursor::step() {
    Game& g = game();
    const std::string& room = g.screen();
    x = g.input().x();
    y = g.input().y();
    if (room == "rm_play") fall(aph);
    fall(aph2);
    if (moving > 0.5)
        rise(aphlv);
    else
        fall(aphlv);
    // The open hand over a card that can still be taken.
    frame = 0;
    if (g.any<obj_card>([](const obj_card& c) {
            return c.hovered() && std::strcmp(c.kind(), "obj_card") == 0;
        }))
        frame = 1;
    // The input hold of help messages, as the pointer stood at this update.
    if (help_msj_holds_input(g, x, y)) {
        gs().msj = 1;
        holding_ = true;
    } else if (holding_) {
        gs().msj = 0;
        holding_ = false;
    }
}

void obj_cursor::draw() {
    Game& g = game();
    const std::string& room = g.screen();
    if (room == "rm_play") cover_all(g, eng::c_black, aph);
    if (room == "rm_levels") cover_all(g, eng::c_black, aphlv);
    cover_all(g, eng::c_white, aph2);
}

void obj_cursor::draw_overlay() {
    Game& g = game();
    if (picture < 0 || g.device().android()) return;
    // Played by keys or a pad, the focus ring shows where a press lands: the
    // hand would stand still where the last key press put the pointer.
    if (g.input().last_device() != eng::InputDevice::pointer) return;
    g.draw().sprite_ext(picture, frame, x, y, xscale, yscale, 0, eng::c_white, alpha);
}

void obj_cursor::global_rpressed() {
    help_msj(game(), x, y, 1, 0, 1, 1, "Hellow world", "Hola mundo");
}

void obj_cursor::fields(eng::FieldSink& out) const {
    out.num("aph", aph);
    out.num("aph2", aph2);
    out.num("aphlv", aphlv);
    out.num("moving", moving);
    out.num("frame", frame);
}

obj_cursor* pointer(Game& g) {
    return g.first<obj_cursor>();
}

obj_cursor& ensure_pointer(Game& g) {
    if (obj_cursor* c = pointer(g)) return *c;
    return g.create<obj_cursor>(g.input().x(), g.input().y());
}

void pointer_level_fade_in(Game& g) {
    ensure_pointer(g).aph = 1;
}

void pointer_white_flash(Game& g) {
    ensure_pointer(g).aph2 = 1;
}
