// The card gallery, a developer screen: every kind of the card catalogue as a
// face-up card (frame, picture, value, pool colour) with its name, effect and
// status, sixteen to a page; kinds with several pictures (upgrade levels, the
// campfire going out, the mimic revealed) show each frame. Tap the right half
// (or press right) for the next page, the left half (or left) for the
// previous one. Open it with the driver's `goto rm_cardgallery`; the names
// follow `lang`.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "cards/deck.h"
#include "fx/draw_text_outline.h"
#include "game/game.h"
#include "screens/gallery_pager.h"
#include "screens/obj_control.h"

namespace {

struct GalleryCard {
    CardData data;
    int frame = 0;
    double colour = 16777215; // pool colour; white for cards outside the pools
    std::string tag;
};

class obj_cardgallery : public GalleryPager {
  public:
    const char* kind() const override { return "obj_cardgallery"; }
    static constexpr int cols = 4, rows = 4, per_page = cols * rows;
    std::vector<GalleryCard> cards;

    void create() override {
        const eng::IniFile& stats = game().data_ini("stats.ini");
        for (const eng::Picture& p : engine().pictures().all()) {
            if (!stats.section_exists(p.name)) continue;
            GalleryCard c;
            c.data.card = p.number;
            card_stats(game(), c.data);
            if (p.has_tag("enemie"))
                c.colour = colour_red_card, c.tag = "enemie";
            else if (p.has_tag("items"))
                c.colour = colour_yellow_card, c.tag = "items";
            else if (p.has_tag("puse"))
                c.colour = colour_silver_card, c.tag = "puse";
            if (c.data.effect == "boss") c.colour = 4210752;
            for (int f = 0; f < p.frame_count(); ++f) {
                c.frame = f;
                cards.push_back(c);
            }
        }
    }
    int pages() const override { return std::max(1, int(cards.size() + per_page - 1) / per_page); }
    void fields(eng::FieldSink& out) const override {
        out.num("page", page);
        out.num("pages", pages());
        out.num("cards", double(cards.size()));
    }

    void draw_one(const GalleryCard& c, double cx, double cy) {
        eng::Draw& d = engine().draw();
        const int face = engine().pictures().number("spr_card");
        d.sprite_ext(face, 1, cx, cy, 1, 1, 0, eng::c_white, 1);
        // The pool's colour along the bottom edge, where the value bar sits.
        if (c.colour != 16777215) {
            d.colour = eng::Colour(c.colour);
            d.alpha = 0.85;
            d.rectangle(cx - 78, cy + 90, cx + 78, cy + 100, false);
            d.alpha = 1;
        }
        d.sprite_ext(int(c.data.card), c.frame, cx, cy, 1, 1, 0, eng::c_white, 1);
        d.font = "fnt_coins";
        d.halign = eng::HAlign::left;
        d.valign = eng::VAlign::top;
        d.colour = eng::c_white;
        if (!c.data.effect.empty() && c.data.effect != "mistery")
            draw_text_outline(engine(), cx - 84, cy - 110, eng::format_real(c.data.caption), 3,
                              eng::c_black, 8);
        d.font = "fnt_small";
        d.halign = eng::HAlign::centre;
        std::string label = c.data.name;
        if (c.frame > 0) label += " (" + std::to_string(c.frame) + ")";
        draw_text_outline(engine(), cx, cy + 116, label, 2, eng::c_black, 8);
        // Number, effect, status and level range, small, for checking the data.
        std::string detail = std::to_string(int(c.data.card)) + ": " + c.data.effect;
        // Appended piece by piece: g++ 12 warns wrongly (-Wrestrict) about
        // " " + string in optimised builds.
        if (!c.data.typeeffect.empty()) detail.append(" ").append(c.data.typeeffect);
        if (c.data.minlv <= c.data.maxlv)
            detail.append(" ")
                .append(eng::format_real(c.data.minlv))
                .append("-")
                .append(eng::format_real(c.data.maxlv));
        d.colour = eng::make_colour_rgb(255, 226, 150);
        const double w = std::max(1.0, d.string_width(detail));
        const double s = std::min(0.8, 228 / w);
        draw_text_outline_transformed(engine(), cx, cy + 146, detail, 2, eng::c_black, 8, s, s, 0);
    }

    void draw() override {
        eng::Draw& d = engine().draw();
        d.rectangle_colour(0, 0, 960, 1280, eng::make_colour_rgb(30, 52, 36),
                           eng::make_colour_rgb(30, 52, 36), eng::make_colour_rgb(10, 20, 14),
                           eng::make_colour_rgb(10, 20, 14), false);
        const double cw = 240, ch = 300;
        for (int i = 0; i < per_page; ++i) {
            std::size_t k = std::size_t(page * per_page + i);
            if (k >= cards.size()) break;
            draw_one(cards[k], (i % cols + 0.5) * cw, 70 + 120 + (i / cols) * ch);
        }
        d.font = "fnt_buttons";
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::top;
        char title[64];
        std::snprintf(title, sizeof title, "Cards  %d / %d", page + 1, pages());
        d.colour = eng::make_colour_rgb(255, 226, 150);
        draw_text_outline(engine(), 480, 14, title, 2, eng::c_black, 8);
        d.reset();
    }
};

void place(Game& g) {
    g.place<obj_control>(0, 0); // keeps the canvas fitted to the window
    g.place<obj_cardgallery>(0, 0);
}

} // namespace

static GameScreen rm_cardgallery_screen("rm_cardgallery", place);
