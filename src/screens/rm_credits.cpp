// The credits, shown after the last act's closing story and from the
// options: who made the game, and the fonts and libraries it ships with,
// each with the licence it is used under. The act's scenery stays still
// while a veil of glints drifts up by half a pixel a frame; the back button
// (or Escape) returns to the map.
#include <cmath>
#include <string>
#include <vector>

#include "fx/draw_text_outline.h"
#include "game/game.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/screen_look.h"

namespace {

struct Line {
    const char* en;
    const char* es;
    int style; // 0 heading, 1 name, 2 small print
};

// Names and licences are the same in both languages.
const std::vector<Line>& credit_lines() {
    static const std::vector<Line> lines = {
        {"A game by the Deckwood team", "Un juego del equipo de Deckwood", 1},
        {"Design, code, painted art and synthesised music",
         "Diseño, código, arte pintado y música sintetizada", 2},
        {"Fonts", "Tipografías", 0},
        {"Noto Color Emoji", "Noto Color Emoji", 1},
        {"© Google LLC · SIL Open Font License 1.1", "© Google LLC · SIL Open Font License 1.1", 2},
        {"Cabin", "Cabin", 1},
        {"© The Cabin Project Authors (Pablo Impallari, Igino Marini) · SIL Open Font License 1.1",
         "© The Cabin Project Authors (Pablo Impallari, Igino Marini) · SIL Open Font License 1.1",
         2},
        {"EB Garamond", "EB Garamond", 1},
        {"© Georg Duffner, Octavio Pardo · SIL Open Font License 1.1",
         "© Georg Duffner, Octavio Pardo · SIL Open Font License 1.1", 2},
        {"DejaVu Sans and Serif", "DejaVu Sans y Serif", 1},
        {"© Bitstream, Inc.; DejaVu changes in the public domain · Bitstream Vera / DejaVu licence",
         "© Bitstream, Inc.; cambios de DejaVu de dominio público · licencia Bitstream Vera / "
         "DejaVu",
         2},
        {"Libraries", "Bibliotecas", 0},
        {"SDL2, SDL2_ttf, SDL2_mixer, SDL2_image", "SDL2, SDL2_ttf, SDL2_mixer, SDL2_image", 1},
        {"© Sam Lantinga and contributors · zlib licence",
         "© Sam Lantinga y colaboradores · licencia zlib", 2},
        {"FreeType", "FreeType", 1},
        {"Portions © The FreeType Project (www.freetype.org) · FreeType License",
         "Partes © The FreeType Project (www.freetype.org) · FreeType License", 2},
        {"HarfBuzz", "HarfBuzz", 1},
        {"© HarfBuzz contributors · MIT licence", "© colaboradores de HarfBuzz · licencia MIT", 2},
        {"zlib, libpng, Brotli, Graphite2, GLib, PCRE2",
         "zlib, libpng, Brotli, Graphite2, GLib, PCRE2", 1},
        {"zlib licence · libpng licence · MIT · LGPL 2.1 · LGPL 2.1 · BSD",
         "licencia zlib · licencia libpng · MIT · LGPL 2.1 · LGPL 2.1 · BSD", 2},
        {"Ogg, Vorbis, Opus, FLAC, mpg123, FluidSynth, libmodplug",
         "Ogg, Vorbis, Opus, FLAC, mpg123, FluidSynth, libmodplug", 1},
        {"BSD licences · LGPL 2.1 · LGPL 2.1 · public domain",
         "licencias BSD · LGPL 2.1 · LGPL 2.1 · dominio público", 2},
        {"Thank you for playing!", "¡Gracias por jugar!", 0},
    };
    return lines;
}

class obj_credits : public GameEntity {
  public:
    const char* kind() const override { return "obj_credits"; }
    void create() override { depth = 100; }
    void step() override { t += 1; }
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override { out.num("scroll", scroll()); }

    // How far the veil of glints has risen, wrapping at its tile.
    double scroll() const { return std::fmod(t * 0.5, tile); }

    void draw() override {
        Game& g = game();
        auto& d = g.draw();
        int act = std::clamp(int(std::floor(gs().world)), 0, 3);
        int scene = g.pictures().number("spr_bg" + std::to_string(act) + "_0");
        if (scene >= 0)
            d.sprite_ext(scene, 0, 0, 0, 2, 2, 0, eng::c_white, 1);
        else
            d.rectangle_colour(0, 0, 960, 1280, act_colour(gs().world), act_colour(gs().world),
                               eng::c_black, eng::c_black, false);
        d.colour = eng::c_black;
        d.alpha = 0.35;
        d.rectangle(0, 0, 960, 1280, false);
        // The first layer: glints on a fixed scatter, rising and wrapping.
        int star = g.pictures().number("spr_star");
        if (star >= 0)
            for (int i = 0; i < 40; ++i) {
                double gx = std::fmod(i * 233.0 + 40, 960.0);
                double gy = std::fmod(i * 157.0 + 1280 - scroll(), tile) - 40;
                double s = 0.25 + 0.2 * ((i * 7) % 5) / 4.0;
                d.sprite_ext(star, 0, gx, gy, s, s, i * 17.0, eng::c_white, 0.35);
            }
        d.alpha = 1;
        draw_panel(g, 60, 150, 900, 1230, eng::make_colour_rgb(40, 26, 16), 0.88);
        bool en = gs().lang > 0.5;
        draw_screen_title(g, 80, en ? "Credits" : "Créditos", 4, 12);
        double y = 200;
        for (const Line& l : credit_lines()) {
            const char* text = en ? l.en : l.es;
            switch (l.style) {
            case 0:
                y += 22;
                d.font = "fnt_acts";
                d.colour = eng::make_colour_rgb(255, 226, 140);
                draw_text_outline_transformed(g, 480, y, text, 3, eng::make_colour_rgb(40, 22, 10),
                                              8, 0.7, 0.7, 0);
                y += 58;
                break;
            case 1:
                d.font = "fnt_buttons";
                d.colour = eng::c_white;
                draw_text_outline_transformed(g, 480, y, text, 2, eng::make_colour_rgb(40, 22, 10),
                                              8, fit(d, text), 1, 0);
                y += 36;
                break;
            default:
                d.font = "fnt_small";
                d.colour = eng::make_colour_rgb(226, 214, 190);
                d.text_transformed(480, y, text, fit(d, text), 1, 0);
                y += 40;
                break;
            }
        }
    }

  private:
    static constexpr double tile = 1360; // the veil repeats past the canvas's height
    // Small print shrinks to fit inside the panel.
    static double fit(eng::Draw& d, const char* text) {
        double w = d.string_width(text);
        return w > 800 ? 800 / w : 1;
    }
    double t = 0;
};

GameScreen credits(
    "rm_credits",
    [](Game& g) {
        g.place<obj_control>(0, 0); // keeps the canvas fitted to the window
        g.place<obj_credits>(0, 0);
        g.place<obj_back>(obj_back::back_x, obj_back::back_y);
    },
    [](Game& g) { start_music(g, "m_menu"); });

} // namespace
