/*
 * Tells a story in phases: 0 shows a title, 1 zooms through the forest entrance, 2 turns the
 * pages. create picks the story from the game state, loads its texts and sets the scenery; closing
 * stories start straight in phase 2, while the opening passes through the timer and begin_story.
 * step animates the layers and decides when the text shows, which lets global_released accept
 * taps. An accepted tap brings the next page with its figures or, on the last page, sets ending
 * and leaves. screen_end then resets the shared layers.
 */
#include "screens/obj_cinematics.h"

#include <algorithm>
#include <cmath>

#include "fx/draw_text_outline.h"
#include "screens/cinematic_figures.h"
#include "screens/obj_golev.h"
#include "screens/obj_leaves.h"
#include "services/services.h"

namespace {

constexpr double eps = 1e-6;
constexpr int title_timer = 0;

// The layers of the cinematic's scenery: 0 the act's sky, 1 to 3 its
// parallax strips far to near, 4 the forest entrance the opening zooms
// through, 5 the nearest strip of the story's pages.
constexpr int sky = 0, far = 1, mid = 2, near = 3, entrance = 4, front = 5;

eng::BackdropLayer& layer(Game& g, int i) {
    return g.backdrop.layers[std::size_t(i)];
}

double toward(double v, double target, double by) {
    if (v < target) return std::min(target, v + by);
    return std::max(target, v - by);
}

} // namespace

std::string cinematic_story(const GameState& s) {
    if (s.cinema > 1.5) {
        // world counts from 0 and story names from 1, so world 1 gives "act2". The clamp keeps the
        // name within the four closing stories.
        int w = int(std::clamp(std::floor(s.world), 0.0, 3.0));
        return "act" + std::to_string(w + 1);
    }
    return "opening";
}

int cinematic_pages(const std::string& story) {
    return story == "act4" ? 4 : 5;
}

int cinematic_act(const std::string& story) {
    if (story == "opening") return 0;
    // The digit counts finished acts from 1 while scenery counts from 0, so it already names the
    // next act: "act2" uses scenery 2. "act4" has no next act and uses 3.
    int finished = story.size() == 4 ? story[3] - '0' : 1; // "act1" .. "act4"
    return std::clamp(finished, 1, 4) == 4 ? 3 : std::clamp(finished, 1, 3);
}

// Fits the picture's width to the canvas: one 480 wide on a canvas of 960 gives 2. A missing
// picture or a zero width gives 1, which avoids a division by zero.
double obj_cinematics::base_scale(int i) const {
    const eng::Picture* p =
        game().pictures().by_number(game().backdrop.layers[std::size_t(i)].picture);
    return p && p->width > 0 ? eng::Engine::canvas_width / p->width : 1;
}

void obj_cinematics::create() {
    Game& g = game();
    depth = -10;
    story = cinematic_story(gs());
    pages = cinematic_pages(story);
    act = cinematic_act(story);
    const eng::IniFile& ini = g.data_ini("story.ini");
    for (int p = 0; p < pages; ++p) {
        std::string key = "page" + std::to_string(p);
        texts_en_.push_back(ini.read_string(story, key + "_en", ""));
        texts_es_.push_back(ini.read_string(story, key + "_es", ""));
    }

    // The act's scenery; the entrance and the front strip are its nearest trees.
    std::string a = "spr_bg" + std::to_string(act) + "_";
    const char* pics[] = {"0", "1", "2", "3", "4", "4"};
    for (int i = 0; i < eng::Backdrop::layer_count; ++i) {
        auto& l = layer(g, i);
        l = eng::BackdropLayer{};
        if (i <= front) l.picture = g.pictures().number(a + pics[i]);
        l.xscale = l.yscale = base_scale(i);
    }
    g.backdrop.colour = eng::c_black;
    // Hidden until phase 2, where step fades both in.
    layer(g, near).alpha = 0;
    layer(g, front).alpha = 0;

    if (story == "opening") {
        phase = 0;
        set_timer(title_timer, 60);
    } else {
        // With no title to show, begin_story is bypassed, so its starting state is set here:
        // transparent layers that step then fades in.
        layer(g, far).alpha = 0;
        layer(g, mid).alpha = 0;
        layer(g, entrance).alpha = 0;
        layer(g, mid).y = 25;
        phase = 2;
    }
}

void obj_cinematics::timer(int i) {
    // A story that has already begun must not be pulled back to phase 1.
    if (i != title_timer || phase > 0.5) return;
    Game& g = game();
    phase = 1;
    auto& fx = g.fx_random();
    int n = int(fx.irandom_range(6, 12));
    for (int k = 0; k < n; ++k) g.create<obj_leaves>(double(fx.irandom_range(380, 580)), 1200);
}

void obj_cinematics::begin_story() {
    // Repeated calls do nothing, so the fade cannot restart in the middle of the story.
    if (phase > 1.5) return;
    Game& g = game();
    phase = 2;
    layer(g, far).alpha = 0;
    layer(g, mid).alpha = 0;
    // The zoom and the story share the mid layer, so its scale returns to normal while it is
    // transparent.
    zoom2 = 1;
    layer(g, mid).y = 25;
}

void obj_cinematics::step() {
    Game& g = game();
    auto& sc = g.backdrop.layers;
    // The layers are moved here, not by the display controller: the zoom and
    // the story's slide place them every frame.
    for (auto& l : sc) l.hspeed = l.vspeed = 0;

    if (phase < 1.5) {
        // The title over the forest entrance; from phase 1 the entrance rushes closer.
        scroll_[entrance] -= 0.6;
        scroll_[mid] -= 0.3;
        if (phase > 0.5) {
            if (zoom4 < 2.5 - eps) {
                // Each frame closes a twentieth of the remaining gap to 2.5, starting with 0.075.
                // Both scales gain the same amount, and the upward shifts stop when the zoom does.
                double gap = (2.5 - zoom4) / 20;
                zoom4 += gap;
                zoom2 += gap;
                layer(g, entrance).y -= 24;
                layer(g, mid).y -= 16;
            }
            if (layer(g, far).alpha > 0) {
                // far needs about 67 frames to vanish, the other two about 20. The block stops
                // once far reaches 0, so far has to be the slowest.
                layer(g, far).alpha = std::max(0.0, layer(g, far).alpha - 0.015);
                layer(g, entrance).alpha = std::max(0.0, layer(g, entrance).alpha - 0.05);
                layer(g, mid).alpha = std::max(0.0, layer(g, mid).alpha - 0.05);
            }
        }
    } else {
        layer(g, entrance).visible = false;
        for (int i : {far, near, front})
            sc[std::size_t(i)].alpha = toward(sc[std::size_t(i)].alpha, 1, 0.05);
        layer(g, mid).alpha = toward(layer(g, mid).alpha, layer2target, 0.05);
        // far takes about 20 frames to fade in, so the words wait for the scenery.
        if (layer(g, far).alpha >= 1 - eps) show_text();
        scroll_[front] -= 0.6;
        scroll_[near] -= 0.3;
        scroll_[mid] -= 0.2;
        // slide eases toward 150, beginning with a step of 7.5. This takes front from y 200 toward
        // 50, mid from -50 toward 100 and near from 25 toward 100.
        slide += (150 - slide) / 20;
        layer(g, front).y = 200 - slide;
        layer(g, mid).y = -50 + slide;
        layer(g, near).y = 25 + slide / 2;
    }
    if (textshown > 0.5) textalpha = std::min(1.0, textalpha + 0.05);
    // Enter or space (A on a pad) turns the page as a click does.
    auto& in = g.input();
    if (in.key_pressed(eng::Key::enter) || in.key_pressed(eng::Key::space)) global_released();

    // Each layer is placed by its scroll; the zooming ones grow about the
    // middle of the canvas, so the entrance opens around the title.
    for (int i = 0; i <= front; ++i) {
        double zoom = i == entrance ? zoom4 : i == mid ? zoom2 : 1;
        auto& l = sc[std::size_t(i)];
        l.xscale = l.yscale = base_scale(i) * zoom;
        // At zoom 2 a layer 960 wide covers 1920 and starts at -480, which keeps its middle at
        // 480. The scroll lives in scroll_ because x is worked out anew here every frame.
        l.x = scroll_[std::size_t(i)] + 480 * (1 - zoom);
    }
}

void obj_cinematics::global_released() {
    // Input is dropped until the text shows. ending and the cover test stop a further tap from
    // starting a second screen change.
    if (phase < 1.5 || textshown < 0.5 || ending > 0.5 || cover_exists(game())) return;
    Game& g = game();
    // With 5 pages this advances as far as page 4; the tap after that leaves the screen.
    if (page + 1 < pages) {
        page += 1;
        textalpha = 0;
        g.audio().play("s_card", false, 1, 1);
        page_figures();
        return;
    }
    turn_page();
}

void obj_cinematics::turn_page() {
    Game& g = game();
    ending = 1;
    if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
    if (story == "opening") {
        go_to_screen(g, "rm_questions");
    } else if (story == "act4") {
        // The achievement number follows the first hero's figure: frame 2 gives 7.
        achievement_unlock(g, 5 + hero_figure_frame(gs().hero[0]));
        go_to_screen(g, "rm_credits");
    } else {
        go_to_screen(g, "rm_levels");
    }
}

// Runs after page has moved on, so page 0 adds no figures. Earlier figures stay until page 4 moves
// or removes them; "act4" ends at page 3 and so keeps its boss.
void obj_cinematics::page_figures() {
    Game& g = game();
    int p = int(page);
    if (p == 1) {
        // The resting places 224 and 736 lie 256 to either side of the canvas's middle at 480.
        g.create<obj_herobig>(-250, 938).xgo = 224;
        if (story == "act4") g.create<obj_bossbig>(1530, 938).xgo = 736;
    } else if (p == 2 && story != "act4") {
        auto& m = g.create<obj_monsbig>(1530, 938);
        m.xgo = 736;
        // After a closing story's act the next monster is shown: world 0 gives frame 1, and the
        // clamp stops at 3.
        m.frame = story == "opening" ? 0 : std::clamp(std::floor(gs().world) + 1, 0.0, 3.0);
    } else if (p == 3 && story == "opening") {
        // step fades the mid layer down to this value while the boss appears as a faint shadow;
        // page 4 sets it back to 1.
        layer2target = 0.2;
        auto& b = g.create<obj_bossbig>(480, 640);
        b.xgo = 480;
        b.shadow = 1;
        b.maxalpha = 0.2;
        b.alpha = 0;
    } else if (p == 4) {
        for (auto* h : g.all<obj_herobig>()) h->step_aside(150);
        for (auto* m : g.all<obj_monsbig>()) m->step_aside(-150);
        for (auto* b : g.all<obj_bossbig>()) b->destroy();
        layer2target = 1;
    }
}

void obj_cinematics::draw() {
    auto& d = engine().draw();
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    if (phase < 1.5 && story == "opening") {
        // The title borrows the entrance's alpha, so both fade together during the zoom.
        double a = layer(game(), entrance).alpha;
        if (a > 0) {
            d.font = "fnt_title";
            d.colour = eng::make_colour_rgb(255, 226, 140);
            d.alpha = a;
            draw_text_outline_transformed(
                engine(), 480, 580, gs().lang > 0.5 ? "Forest Entrance" : "Entrada del bosque", 5,
                eng::make_colour_rgb(30, 16, 6), 16, 1.4, 1.4, 0);
        }
    }
    if (textshown > 0.5 && textalpha > 0) {
        std::size_t p = std::size_t(std::clamp(page, 0.0, double(pages - 1)));
        const std::string& text = gs().lang > 0.5 ? texts_en_[p] : texts_es_[p];
        // A soft dark band keeps the words readable over any scenery.
        d.colour = eng::c_black;
        d.alpha = 0.45 * textalpha;
        d.rectangle(0, 1050, 960, 1210, false);
        d.font = "fnt_story";
        d.colour = eng::c_white;
        d.alpha = textalpha;
        draw_text_outline(engine(), 480, 1130, text, 2, eng::c_black, 8);
    }
    d.alpha = 1;
}

void obj_cinematics::screen_end() {
    // The scenery is shared by every screen: leave it as the act's plain layers.
    Game& g = game();
    for (int i = 0; i < eng::Backdrop::layer_count; ++i) {
        auto& l = layer(g, i);
        int pic = i < front ? l.picture : -1;
        // Read before the reset below, because base_scale needs the picture the layer still holds.
        double s = base_scale(i);
        l = eng::BackdropLayer{};
        l.picture = pic;
        l.xscale = l.yscale = s;
    }
}

void obj_cinematics::fields(eng::FieldSink& out) const {
    out.str("story", story);
    out.num("phase", phase);
    out.num("page", page);
    out.num("pages", pages);
    out.num("textshown", textshown);
    out.num("textalpha", textalpha);
    out.num("slide", slide);
    out.num("ending", ending);
}
