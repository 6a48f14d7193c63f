/*
 * Hides the screen behind a colour that grows opaque, switches the screen, then clears again.
 * go_to_screen or fade_in_cover makes the one cover, or hands back the one already there; from
 * then on step drives it through fade-out, an act banner when one is due, and fade-in, after which
 * it destroys itself. golev and aph hold the phase and the opacity, worldcap the progress of the
 * banner. The map is held and let go through a hook that may be unset.
 */
#include "screens/obj_golev.h"

#include <cmath>
#include <cstring>

#include "engine/ini.h"
#include "fx/draw_text_outline.h"
#include "screens/help_msj.h"

namespace {

// Fades step by 0.1; comparisons allow for the rounding of repeated steps.
constexpr double eps = 1e-9;

// Compares the text of the kind names, since equal names need not share one address.
bool flying_coins(Game& g) {
    for (eng::Entity* e : g.entities())
        if (std::strcmp(e->kind(), flying_coin_kind) == 0) return true;
    return false;
}

std::string whole(double v) {
    return eng::format_real(std::floor(v + 0.5));
}

} // namespace

// A function-local static exists from the first call on, whatever order the files are initialised
// in; callers set the hook through the returned reference.
std::function<void(Game&, double)>& map_canmv_hook() {
    static std::function<void(Game&, double)> hook;
    return hook;
}

std::function<void(Game&, const std::string&, const std::string&, double, double)>&
help_message_hook() {
    static std::function<void(Game&, const std::string&, const std::string&, double, double)> hook =
        [](Game& g, const std::string& en, const std::string& es, double x, double y) {
            help_msj(g, x, y, 1, 0, 0, 0, en, es);
        };
    return hook;
}

// An act outside 0 to 3 takes the nearest name. Each part begins with #, so it can directly follow
// the act number: (3, 2, 0) gives "#La zona perdida#NJ+2".
std::string act_banner_name(int world, int ng, int lang) {
    static const char* en[] = {"#Forest entrance", "#The obscure passage", "#The fairy fields",
                               "#The doom zone"};
    static const char* es[] = {"#Entrada del bosque", "#El pasaje oscuro", "#Campos de la magia",
                               "#La zona perdida"};
    int w = std::clamp(world, 0, 3);
    std::string s = lang > 0 ? en[w] : es[w];
    if (ng > 0) s += (lang > 0 ? "#NG+" : "#NJ+") + std::to_string(ng);
    return s;
}

void obj_golev::create() {
    persistent = true;
    depth = -1000000;
    // The name is fixed here but banner() reads the act number live, so the act must be set before
    // the cover is created or the two disagree.
    worldname = act_banner_name(int(std::floor(gs().world)), int(std::floor(gs().ng)),
                                gs().lang > 0.5 ? 1 : 0);
}

std::string obj_golev::banner() const {
    return (gs().lang > 0.5 ? "Act " : "Acto ") + whole(gs().world + 1) + worldname;
}

void obj_golev::release_map(double canmv) {
    if (auto& hook = map_canmv_hook()) hook(game(), canmv);
}

void obj_golev::step() {
    Game& g = game();
    const std::string& room = g.screen();
    if (golev > 0.5) {
        // Ten steps of 0.1 reach 1 and the next frame changes the screen. Coins are checked before
        // each step, so one appearing mid-fade holds the opacity where it is.
        if (aph < 1 - eps) {
            if (!flying_coins(g)) aph += 0.1;
        } else {
            // Leaving the fade-out phase here makes the cover, which outlives the change, go on to
            // the fade-in at its next step.
            golev = 0;
            if (gs().restart > 1.5) g.request_restart();
            g.goto_screen(level);
        }
        return;
    }
    // This screen gets no fade-in: the cover goes at once.
    if (room == "rm_info") {
        destroy();
        return;
    }
    // The banner counts down on the map the first time the act is seen; once
    // it has begun it always finishes, so a cover can never be left waiting.
    bool banner_due = room == "rm_levels" && gs().worldvisited[gs().world] < 0.5;
    // Excludes both ends: 45 has not begun and 0 has finished. At 1.5 a frame the count takes 30
    // frames, and aph is untouched meanwhile, so the screen stays covered.
    bool banner_running = worldcap > eps && worldcap < 45 - eps;
    if ((banner_due && worldcap > eps) || banner_running) {
        worldcap = std::max(0.0, worldcap - 1.5);
        release_map(0);
        if (worldcap <= eps) {
            worldcap = 0;
            release_map(1);
            gs().worldvisited[gs().world] = 1;
            // The hint is about the map: not offered when the driver has
            // moved on to another screen under a running banner.
            if (gs().world < 0.5 && room == "rm_levels")
                help_msj(g, 480, 570, 0, 0, 0, 1, "Each level color have# a diferent gamemode",
                         "Cada color de nivel#tiene un diferente modo de juego");
        }
        return;
    }
    aph -= 0.1;
    release_map(0);
    if (aph <= eps) {
        aph = 0;
        release_map(1);
        destroy();
    }
}

void obj_golev::draw_overlay() {
    auto& d = game().draw();
    double a = std::clamp(aph, 0.0, 1.0);
    if (a <= 0) return;
    d.colour = eng::Colour(color);
    d.alpha = a;
    d.rectangle(0, 0, eng::Engine::canvas_width, eng::Engine::canvas_height, false);
    // After the countdown worldcap stays at 0, so the banner is still drawn during the fade-in and
    // fades with the cover.
    if (worldcap < 45 - eps) {
        int ribbon = game().pictures().number("spr_actbanner");
        if (ribbon >= 0) d.sprite_ext(ribbon, 0, 480, 500, 1, 1, 0, eng::c_white, a);
        d.colour = eng::c_white;
        d.alpha = a;
        d.font = "fnt_acts";
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::middle;
        draw_text_outline(game(), 480, 500, banner(), 3, eng::make_colour_rgb(40, 22, 10), 8);
    }
}

void obj_golev::fields(eng::FieldSink& out) const {
    out.num("golev", golev);
    out.num("aph", aph);
    out.str("level", level);
    out.num("color", color);
    out.num("worldcap", worldcap);
    out.str("worldname", worldname);
}

obj_golev* cover(Game& g) {
    return g.first<obj_golev>();
}
bool cover_exists(Game& g) {
    return cover(g) != nullptr;
}
bool cover_fading_out(Game& g) {
    obj_golev* c = cover(g);
    return c && c->golev > 0.5;
}

obj_golev& go_to_screen(Game& g, const std::string& room, eng::Colour colour) {
    // An existing cover keeps its own target and colour; the arguments are dropped.
    if (obj_golev* c = cover(g)) return *c;
    obj_golev& c = g.create<obj_golev>(0, 0);
    c.level = room;
    c.color = colour;
    return c;
}

obj_golev& fade_in_cover(Game& g, eng::Colour colour) {
    if (obj_golev* c = cover(g)) return *c;
    obj_golev& c = g.create<obj_golev>(0, 0);
    // Opaque and already in the fade-in phase, so step skips the screen change.
    c.aph = 1;
    c.golev = 0;
    c.color = colour;
    c.level = g.screen();
    return c;
}
