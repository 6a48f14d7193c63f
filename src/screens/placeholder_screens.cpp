// Screens that are not built yet. Each is a plain "coming soon" page with its
// name and the ways on that the finished screen will offer, so a player is
// never stuck. Each keeps the opening rules the real screen has (music,
// skipping ahead at start-up), so the game already flows from start to map.
//
// When a screen is built for real, its entry here is removed.
#include <cmath>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "fx/draw_text_outline.h"
#include "game/game.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "services/services.h"
#include "state/profile.h"

namespace {

// One button of a page: its label in both languages and where it leads.
struct Way {
    const char* en;
    const char* es;
    // Called on each accepted tap, so the answer may depend on the state at that moment.
    std::function<std::string(Game&)> target; // screen to open; "" does nothing
    bool direct = false;                      // without the transition cover
};

// Draws the panel, the title, a line of text and the name of the current screen. place_page fills
// in the titles after the entity is placed, so `create` cannot use them.
class obj_placeholder : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_placeholder"; }
    std::string title_en, title_es;

  protected:
    void draw_front() override {
        auto& d = engine().draw();
        // With the picture the panel is meant to cover 760 by 420 around (480, 450); without it
        // the drawn one runs from (120, 260) to (840, 640), 720 by 380.
        int panel = engine().pictures().number("spr_panel");
        if (panel >= 0)
            d.sprite_ext(panel, 0, 480, 450, 760 / 800.0, 420 / 560.0, 0, eng::c_white, 1);
        else
            draw_panel(game(), 120, 260, 840, 640, eng::make_colour_rgb(92, 60, 36), 0.92);
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::middle;
        d.colour = eng::make_colour_rgb(255, 226, 140);
        bool en = gs().lang > 0.5;
        draw_text_outline_transformed(engine(), 480, 360, en ? title_en : title_es, 3,
                                      eng::make_colour_rgb(40, 22, 10), 8, 2, 2, 0);
        d.colour = eng::c_white;
        draw_text_outline_transformed(engine(), 480, 460, en ? "Coming soon" : "Próximamente", 2,
                                      eng::make_colour_rgb(40, 22, 10), 8, 1.3, 1.3, 0);
        d.alpha = 0.7;
        d.text(480, 560, game().screen());
    }
};

// A button that grows under the pointer and, on release, asks its `way` for a screen name and
// opens it. The label and target come from place_page after placement.
class obj_placeholder_button : public GameEntity {
  public:
    const char* kind() const override { return "obj_placeholder_button"; }
    void create() override { depth = 50; }
    // The box grows with the button: 440 by 110 at scale 1.
    bool hit(double px, double py) const override {
        return std::abs(px - x) <= 220 * xscale && std::abs(py - y) <= 55 * yscale;
    }
    void entered() override { grow_button(*this, true); }
    void left() override { grow_button(*this, false); }
    void released() override {
        Game& g = game();
        if (gs().msj > 0.5 || cover_exists(g)) return;
        std::string to = way.target(g);
        // An empty or unknown name plays the error sound and stays on this page, so no screen
        // change starts for a name find_screen does not know.
        if (to.empty() || !eng::find_screen(to)) {
            g.audio().play("s_error", false, 1, 1);
            return;
        }
        if (!g.audio().playing("s_changelev")) g.audio().play("s_changelev", false, 1, 1);
        if (way.direct)
            g.goto_screen(to);
        else
            go_to_screen(g, to);
    }
    void draw() override {
        auto& d = engine().draw();
        int button = engine().pictures().number("spr_button");
        if (button >= 0) {
            // Matches the 440 pixel hit box for a picture 360 wide.
            d.sprite_ext(button, 0, x, y, 440 / 360.0 * xscale, xscale, 0, eng::c_white, 1);
        } else {
            // Half sizes, the same numbers as in `hit`; change them together.
            double w = 220 * xscale, h = 55 * yscale;
            draw_panel(game(), x - w, y - h, x + w, y + h, eng::make_colour_rgb(60, 110, 64), 1);
        }
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::middle;
        d.colour = eng::c_white;
        draw_text_outline_transformed(engine(), x, y, gs().lang > 0.5 ? way.en : way.es, 2,
                                      eng::make_colour_rgb(40, 22, 10), 8, 1.3 * xscale,
                                      1.3 * yscale, 0);
    }
    void fields(eng::FieldSink& out) const override { out.str("label", way.en); }
    Way way;
};

// Wraps a fixed screen name as a target. The lambda keeps the pointer, not the text, so the name
// must outlive the button; string literals do.
std::function<std::string(Game&)> to(const char* room) {
    return [room](Game&) { return std::string(room); };
}

// `ways` is taken by value, so its entries can be moved into the buttons. Buttons stand 150 apart
// from y 800: a third would be at 1100.
void place_page(Game& g, const char* en, const char* es, std::vector<Way> ways) {
    g.place<obj_control>(0, 0); // keeps the canvas fitted to the window
    auto& p = g.place<obj_placeholder>(0, 0);
    p.title_en = en;
    p.title_es = es;
    double y = 800;
    for (auto& w : ways) {
        auto& b = g.place<obj_placeholder_button>(480, y);
        b.way = std::move(w);
        y += 150;
    }
}

// ---- the screens

GameScreen questions(
    "rm_questions",
    [](Game& g) {
        place_page(g, "A question", "Una pregunta", {{"Continue", "Continuar", to("rm_heroes")}});
    },
    [](Game& g) {
        music_gain_to_master(g);
        // Both must hold: at tutorial 34 the page stays, at 35 with `load` set it is skipped.
        if (g.gs.tutorial > 34 && g.gs.load > 0.5) g.goto_screen("rm_heroes");
    });

GameScreen runend(
    "rm_runend",
    [](Game& g) {
        place_page(g, "The run is over", "Fin del viaje", {{"Back", "Volver", to("rm_heroes")}});
    },
    [](Game& g) { start_music(g, "m_runend", false); });

GameScreen credits(
    "rm_credits",
    [](Game& g) {
        place_page(g, "Credits", "Créditos", {{"Back", "Volver", to("rm_levels")}});
    },
    [](Game& g) { start_music(g, "m_menu"); });

} // namespace
