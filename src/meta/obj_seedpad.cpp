/*
 * Collects a seed digit by digit and starts the run it names. The pad creates one entity per key;
 * a clicked key calls the same editing methods on the pad as the keyboard does in the pad's step.
 * Confirming parses the text, sets up the run, closes the pad and then changes screen, while a
 * refused seed leaves the pad open with a timed warning. The shared msj value is raised while the
 * pad is open and lowered by close(), which also removes the keys. The pad's shown value fades
 * panel and keys in together.
 */
#include "meta/obj_seedpad.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "screens/obj_focus.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "state/daily_run.h"
#include "state/profile.h"

namespace {

constexpr double left_x = 120, right_x = 840, top_y = 230, bottom_y = 1090;
constexpr double field_y = 410;
constexpr double key_w = 144, key_h = 94;
const eng::Colour ink = eng::make_colour_rgb(40, 22, 10);
const eng::Colour gold = eng::make_colour_rgb(255, 226, 140);

// The keys: three columns of digits 1-9, then delete, 0, confirm.
struct KeyPlace {
    // Same numbering as obj_seedkey::code, to which it is copied.
    int code;
    double x, y;
};
// The thirteenth entry is the close mark in the panel's upper right corner.
const KeyPlace key_places[] = {{1, 300, 600},
                               {2, 480, 600},
                               {3, 660, 600},
                               {4, 300, 720},
                               {5, 480, 720},
                               {6, 660, 720},
                               {7, 300, 840},
                               {8, 480, 840},
                               {9, 660, 840},
                               {obj_seedkey::del, 300, 960},
                               {0, 480, 960},
                               {obj_seedkey::ok, 660, 960},
                               {obj_seedkey::shut, 800, 270}};

bool en(const GameState& s) {
    return s.lang > 0.5;
}

} // namespace

void obj_seedpad::create() {
    depth = -10000;
    gs().msj = 1;
    Game& g = game();
    g.audio().play("s_card", false, 1, 1);
    // The code is assigned after create() has run, so a key's create() cannot depend on it.
    for (const KeyPlace& k : key_places) g.create<obj_seedkey>(k.x, k.y).code = k.code;
}

void obj_seedpad::step() {
    // Once closed, a further step must not raise msj again, or the screen below would stay held
    // with no pad to release it.
    if (closed_) return;
    // Fully open after five frames. Clicks on the keys wait for that; the keyboard does not.
    shown = std::min(1.0, shown + 0.2);
    gs().msj = 1; // holds the hero screen below
    if (refused > 0) refused -= 1;
    Game& g = game();
    auto& in = g.input();
    // The index of each entry is the digit it types.
    static const eng::Key digits[] = {eng::Key::k0, eng::Key::k1, eng::Key::k2, eng::Key::k3,
                                      eng::Key::k4, eng::Key::k5, eng::Key::k6, eng::Key::k7,
                                      eng::Key::k8, eng::Key::k9};
    // Keys in the order they were typed, even several in one frame.
    bool typed_key = false;
    for (eng::Key k : in.keys_in_order()) {
        if (k == eng::Key::escape) {
            close();
            // Keys typed after Escape in the same frame are dropped, since the pad is already
            // closed.
            return;
        }
        if (k == eng::Key::backspace) {
            delete_digit();
            typed_key = true;
        }
        for (int n = 0; n <= 9; ++n)
            if (k == digits[n]) {
                type_digit(n);
                typed_key = true;
            }
    }
    // Typing on the keyboard puts the ring on the confirm key, so Enter confirms.
    if (typed_key)
        if (auto* f = g.first<obj_focus>())
            for (obj_seedkey* k : g.all<obj_seedkey>())
                if (k->code == obj_seedkey::ok) {
                    // Focus, position and size are set together, so the ring frames the very key
                    // that it has in focus.
                    f->focus = k->id();
                    f->ringx = k->x;
                    f->ringy = k->y;
                    f->ringw = key_w;
                    f->ringh = key_h;
                }
}

// Adds a digit, with two special cases. A lone "0" is replaced, so 0 then 7 gives "7"; a full
// field keeps its text and shows the warning for 90 frames. The length limit does not replace the
// range check in confirm(): 9999999999999999 has 16 digits but lies above the largest seed the
// hint names.
void obj_seedpad::type_digit(int digit) {
    Game& g = game();
    if (typed.size() >= max_digits || (typed == "0")) {
        if (typed == "0") {
            typed = std::string(1, char('0' + digit)); // no leading zero
            g.audio().play("s_card", false, 1, 1);
            return;
        }
        g.audio().play("s_error", false, 1, 1);
        refused = 90;
        return;
    }
    typed += char('0' + std::clamp(digit, 0, 9));
    g.audio().play("s_card", false, 1, 1);
}

void obj_seedpad::delete_digit() {
    // Deleting from an empty field does nothing and makes no sound; pop_back() on an empty string
    // would be undefined.
    if (typed.empty()) return;
    typed.pop_back();
    game().audio().play("s_card", false, 0.7, 1);
}

void obj_seedpad::confirm() {
    Game& g = game();
    std::uint64_t seed = 0;
    // On refusal the typed text stays, so the player can correct it while the warning shows for
    // 150 frames.
    if (!parse_run_seed(typed, seed)) {
        g.audio().play("s_error", false, 1, 1);
        refused = 150;
        return;
    }
    // The run is set up before the screen changes, so the map opens on the new seed.
    start_seeded_run(g, seed);
    close();
    g.set_screen_persistent("rm_heroes", false); // back here later: a new run
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    go_to_screen(g, "rm_levels");
}

void obj_seedpad::close() {
    // A second call must do nothing, or it could clear an msj that something else has set since.
    if (closed_) return;
    closed_ = true;
    gs().msj = 0;
    // The keys are entities of their own and would outlive the pad.
    for (obj_seedkey* k : game().all<obj_seedkey>()) k->destroy();
    destroy();
}

void obj_seedpad::draw_overlay() {
    Game& g = game();
    auto& d = g.draw();
    const GameState& s = gs();
    double a = shown;
    d.colour = eng::c_black;
    // The dimming behind the panel fades in too, up to 0.6.
    d.alpha = 0.6 * a;
    d.rectangle(0, 0, 960, 1280, false);
    draw_panel(g, left_x, top_y, right_x, bottom_y, eng::make_colour_rgb(46, 38, 52), a);
    d.alpha = a;
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_buttons";
    d.colour = gold;
    draw_text_outline_transformed(g, 480, 300, en(s) ? "Seeded run" : "Partida con semilla", 3, ink,
                                  10, 1.3, 1.3, 0);
    // The typed seed in its field.
    d.colour = eng::make_colour_rgb(20, 14, 10);
    d.rectangle(160, field_y - 44, 800, field_y + 44, false);
    d.colour = gold;
    d.rectangle(160, field_y - 44, 800, field_y + 44, true);
    d.font = "fnt_coins";
    if (typed.empty()) {
        d.font = "fnt_small";
        d.colour = eng::make_colour_rgb(170, 160, 150);
        d.text(480, field_y,
               en(s) ? "Type the seed of a run" : "Escribe la semilla de una partida");
    } else {
        d.colour = eng::c_white;
        // A blinking bar after the last digit.
        std::string shown_text = typed;
        // The bar shows for 30 frames and hides for 30.
        if (int(std::floor(g.frame_number() / 30.0)) % 2 == 0) shown_text += "|";
        // The text is centred, so the extra bar would push the digits left; moving it 6 pixels
        // right while the bar shows makes up for that.
        d.text(480 + (shown_text.size() > typed.size() ? 6 : 0), field_y, shown_text);
    }
    d.font = "fnt_small";
    if (refused > 0) {
        d.colour = eng::make_colour_rgb(255, 140, 120);
        // The warning fades over its last 20 frames: with 10 left it is at half strength.
        d.alpha = a * std::min(1.0, refused / 20.0);
        d.text(480, 490,
               en(s) ? "A seed is a number from 0 to 9007199254740991"
                     : "La semilla es un número de 0 a 9007199254740991");
    } else {
        d.colour = eng::make_colour_rgb(220, 210, 190);
        d.text(480, 490,
               en(s) ? "The same seed deals the same run" : "La misma semilla da la misma partida");
    }
    d.alpha = 1;
    d.colour = eng::c_white;
}

void obj_seedpad::fields(eng::FieldSink& out) const {
    out.str("typed", typed);
    out.num("refused", refused);
}

// ---- keys

void obj_seedkey::create() {
    // One less than the pad's depth, to place the keys over its panel.
    depth = -10001;
}

namespace {
// The ten digits share one blank picture, and draw_overlay() writes the figure on it.
int key_picture(Game& g, int code) {
    const char* name = code == obj_seedkey::ok     ? "spr_seedkey_ok"
                       : code == obj_seedkey::del  ? "spr_seedkey_del"
                       : code == obj_seedkey::shut ? "spr_seedclose"
                                                   : "spr_seedkey";
    return g.pictures().number(name);
}
} // namespace

void obj_seedkey::step() {
    // The look follows the code, which is given after creation.
    picture = key_picture(game(), code);
}

bool obj_seedkey::hit(double px, double py) const {
    // The close mark is round: squared distances are compared against a radius of 42, so no root
    // is needed. The other keys use a fixed 144 by 94 box that does not grow with the hover.
    if (code == shut) return (px - x) * (px - x) + (py - y) * (py - y) <= 42 * 42;
    return std::fabs(px - x) <= key_w / 2 && std::fabs(py - y) <= key_h / 2;
}

void obj_seedkey::entered() {
    hovered = true;
}

void obj_seedkey::left() {
    hovered = false;
    // Dragging off a key cancels the press, even if the pointer comes back before the release.
    pressed_here_ = false;
}

void obj_seedkey::pressed() {
    pressed_here_ = true;
}

void obj_seedkey::released() {
    // A click counts when both its press and its release fall on this key.
    if (!pressed_here_) return;
    pressed_here_ = false;
    Game& g = game();
    obj_seedpad* pad = g.first<obj_seedpad>();
    // The pad may be gone, still opening or covered by something else; the press is then used up
    // without effect.
    if (!pad || pad->shown < 1 || cover_exists(g)) return;
    if (code <= 9)
        pad->type_digit(code);
    else if (code == del)
        pad->delete_digit();
    else if (code == ok)
        pad->confirm();
    else
        pad->close();
}

void obj_seedkey::draw_overlay() {
    Game& g = game();
    // Before the first step has chosen a picture, it is looked up here.
    int pic = picture >= 0 ? picture : key_picture(g, code);
    auto& d = g.draw();
    double a = 1;
    if (auto* pad = g.first<obj_seedpad>()) a = pad->shown;
    double sc = hovered ? 1.06 : 1;
    if (pic >= 0) d.sprite_ext(pic, hovered ? 1 : 0, x, y, sc, sc, 0, eng::c_white, a);
    // Delete and close get no text over their pictures.
    if (code == del || code == shut) return;
    d.alpha = a;
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_buttons";
    d.colour = eng::c_white;
    // Adding to '0' gives a figure just for codes 0 to 9, which are all that reach it: delete and
    // close have returned and confirm has its own label.
    std::string label = code == ok ? "OK" : std::string(1, char('0' + code));
    draw_text_outline_transformed(g, x, y, label, 2, ink, 8, 1.3 * sc, 1.3 * sc, 0);
    d.alpha = 1;
}

void obj_seedkey::fields(eng::FieldSink& out) const {
    out.num("code", code);
}
