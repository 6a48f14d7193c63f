// The picture gallery, a developer screen: every picture of the table with
// its name and frame count, a page at a time. Tap the right half (or press
// right) for the next page, the left half (or left) for the previous one.
// The last four pages show each act's backdrop, all layers moving as on the
// map. Open it with the driver's `goto rm_gallery`.
#include <algorithm>
#include <cstdio>

#include "fx/draw_text_outline.h"
#include "game/game.h"
#include "screens/gallery_pager.h"
#include "screens/obj_control.h"

namespace {

class obj_gallery : public GalleryPager {
  public:
    const char* kind() const override { return "obj_gallery"; }
    static constexpr int cols = 5, rows = 6, per_page = cols * rows;
    int shown_act = -1;

    int picture_pages() const {
        int n = int(engine().pictures().all().size());
        return std::max(1, (n + per_page - 1) / per_page);
    }
    int pages() const override { return picture_pages() + 4; }
    void draw() override {
        eng::Draw& d = engine().draw();
        char title[64];
        if (page >= picture_pages()) {
            int act = page - picture_pages();
            if (shown_act != act) {
                backdrop_set_act(game(), act);
                const eng::Colour colours[4] = {
                    eng::make_colour_rgb(0, 98, 29), eng::make_colour_rgb(0, 27, 17),
                    eng::make_colour_rgb(0, 45, 2), eng::make_colour_rgb(0, 77, 25)};
                game().backdrop.colour = colours[act];
                shown_act = act;
            }
            d.font = "fnt_buttons";
            d.halign = eng::HAlign::centre;
            std::snprintf(title, sizeof title, "Act %d backdrop  (%d / %d)", act + 1, page + 1,
                          pages());
            d.colour = eng::make_colour_rgb(255, 226, 150);
            draw_text_outline(engine(), 480, 20, title, 2, eng::c_black, 8);
            return;
        }
        if (shown_act >= 0) {
            for (auto& l : game().backdrop.layers) l.picture = -1;
            shown_act = -1;
        }
        d.rectangle_colour(0, 0, 960, 1280, eng::make_colour_rgb(44, 36, 52),
                           eng::make_colour_rgb(44, 36, 52), eng::make_colour_rgb(18, 14, 22),
                           eng::make_colour_rgb(18, 14, 22), false);
        const auto& all = engine().pictures().all();
        const double cw = 960.0 / cols, ch = 1160.0 / rows;
        d.font = "fnt_small";
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::top;
        for (int i = 0; i < per_page; ++i) {
            std::size_t k = std::size_t(page * per_page + i);
            if (k >= all.size()) break;
            const eng::Picture& p = all[k];
            double cx = (i % cols + 0.5) * cw, top = 80 + (i / cols) * ch;
            double box = ch - 40;
            double s = std::min({(cw - 16) / p.width, box / p.height, 1.5});
            // Centre the picture in its cell whatever its origin.
            double px = cx + (p.xorig - p.width / 2) * s,
                   py = top + box / 2 + (p.yorig - p.height / 2) * s;
            d.sprite_ext(p.number, 0, px, py, s, s, 0, eng::c_white, 1);
            std::string label = p.name;
            if (p.frame_count() > 1) label += " x" + std::to_string(p.frame_count());
            if (label.size() > 17) label = label.substr(0, 16) + "…";
            d.colour = eng::c_white;
            draw_text_outline_transformed(engine(), cx, top + box + 2, label, 2, eng::c_black, 8,
                                          0.85, 0.85, 0);
        }
        d.font = "fnt_buttons";
        std::snprintf(title, sizeof title, "Pictures  %d / %d", page + 1, pages());
        d.colour = eng::make_colour_rgb(255, 226, 150);
        draw_text_outline(engine(), 480, 20, title, 2, eng::c_black, 8);
    }
};

void place(Game& g) {
    g.place<obj_control>(0, 0);
    g.place<obj_gallery>(0, 0);
}

} // namespace

static GameScreen rm_gallery_screen("rm_gallery", place);
