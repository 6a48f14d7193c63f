// The records screen: how the player's runs went, kept on this computer.
// Two pages, chosen by the tabs at the top: the runs (totals, the best run
// of each hero, the daily run, a plot of how far each of the last runs got
// and a list of the last runs with their seeds) and the achievements with
// their progress. Reached from the start screen (the trophy) and from the
// run-end screen; the back button returns there, resumed.
#include <algorithm>
#include <cmath>
#include <string>

#include "fx/draw_text_outline.h"
#include "fx/pickups.h"
#include "meta/heroes.h"
#include "meta/obj_runend.h"
#include "meta/records.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/obj_control_music.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "state/profile.h"

namespace {

const eng::Colour ink = eng::make_colour_rgb(40, 22, 10);
const eng::Colour gold = eng::make_colour_rgb(255, 226, 140);
const eng::Colour soft = eng::make_colour_rgb(220, 210, 190);
const eng::Colour panel_fill = eng::make_colour_rgb(38, 32, 44);
const eng::Colour death_colour = eng::make_colour_rgb(220, 96, 80);
const eng::Colour restart_colour = eng::make_colour_rgb(110, 160, 230);

// Language is a number in the game state; above 0.5 means English, anything else gives the Spanish
// texts.
bool en(const GameState& s) {
    return s.lang > 0.5;
}

// The picture name is the section looked up in stats.ini and also the value passed as the default.
std::string hero_name(Game& g, const std::string& picture, bool en) {
    return g.data_ini("stats.ini").read_string(picture, en ? "name" : "namees", picture);
}

// Run records keep a hero by picture name, so the card number is found by a linear search of
// hero_kinds. A name that matches none gets card 36, so callers always have a number to draw with.
int hero_card(const std::string& picture) {
    for (const HeroKind& h : hero_kinds)
        if (picture == h.picture) return h.card;
    return 36;
}

// "Act 2" or "Act 2 NG+1".
std::string act_text(int act, int cycle, bool en) {
    // Acts count from 0 in the records but from 1 on screen: act 1 with cycle 1 reads "Act 2
    // NG+1", and cycle 0 adds no suffix.
    std::string t = (en ? "Act " : "Acto ") + std::to_string(act + 1);
    if (cycle > 0) t += " NG+" + std::to_string(cycle);
    return t;
}

// Only exactly 1 takes the singular, so a run that won nothing reads "0 levels".
std::string levels_text(int n, bool en) {
    if (en) return std::to_string(n) + (n == 1 ? " level" : " levels");
    return std::to_string(n) + (n == 1 ? " nivel" : " niveles");
}

// The page shown, shared by the screen's entities.
class obj_records;

} // namespace

// The two tabs.
class obj_rectab : public GameEntity {
  public:
    const char* kind() const override { return "obj_rectab"; }
    void create() override {
        depth = -20;
        picture = game().pictures().number("spr_rectab");
    }
    // A box of 300 by 72 around the tab's centre, edges included. With the tabs placed at x 316
    // and 644 the boxes end at 466 and begin at 494, so one tap cannot hit both.
    bool hit(double px, double py) const override {
        return std::fabs(px - x) <= 150 && std::fabs(py - y) <= 36;
    }
    void entered() override { hovered = true; }
    void left() override { hovered = false; }
    // This and draw are defined further down because they use members of obj_records, which is
    // only declared at this point.
    void released() override;
    void draw() override;
    void fields(eng::FieldSink& out) const override { out.num("page", page); }
    // The page this tab opens (0 runs, 1 achievements), set when it is placed. The page being
    // shown is the field of the same name in obj_records.
    int page = 0;
    bool hovered = false;
};

namespace {

// Holds the shown page and the worked-out view, and draws both pages. The tabs find this entity
// and read or change its page, so there is no second copy of that state to keep in step.
class obj_records : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_records"; }
    // The view is worked out once here, and every later draw reads that copy. A change to the
    // history afterwards shows only when the entity is created again.
    void create() override {
        MenuBackdrop::create();
        view = records_view(game());
    }
    void fields(eng::FieldSink& out) const override {
        out.num("page", page);
        out.num("runs", view.totals.runs);
        out.num("listed", double(view.last.size()));
        out.num("plotted", double(view.plot.size()));
        out.num("unlocked", view.unlocked);
        // The list runs newest first, so element 0 is the latest run; with no runs the field is an
        // empty string.
        out.str("last_seed", view.last.empty() ? "" : std::to_string(view.last[0].seed));
    }
    int page = 0;
    RecordsView view;

  protected:
    void draw_front() override {
        Game& g = game();
        auto& d = g.draw();
        d.halign = eng::HAlign::centre;
        d.valign = eng::VAlign::middle;
        d.font = "fnt_acts";
        d.colour = gold;
        draw_text_outline(g, 480, 84, en(gs()) ? "Records" : "Récords", 4, ink, 12);
        if (page == 0)
            draw_runs();
        else
            draw_achievements();
        // Colour and alpha stay set on the shared drawing object, so they are put back for
        // whatever draws next.
        d.colour = eng::c_white;
        d.alpha = 1;
    }

  private:
    // Sets font, colour and both alignments on each call, so callers need not restore them between
    // texts. It leaves alpha as the caller had it, and the colour it sets stays behind for later
    // shapes.
    void label(double x, double y, const std::string& t, const char* font, eng::Colour c,
               eng::HAlign h = eng::HAlign::centre, double scale = 1) {
        auto& d = game().draw();
        d.font = font;
        d.colour = c;
        d.halign = h;
        d.valign = eng::VAlign::middle;
        draw_text_outline_transformed(game(), x, y, t, 2, ink, 8, scale, scale, 0);
    }

    void draw_runs() {
        Game& g = game();
        auto& d = g.draw();
        bool e = en(gs());
        const RecordsView& v = view;

        // Totals.
        draw_panel(g, 40, 224, 920, 334, panel_fill, 0.92);
        // A negative number means the picture is not there; the icons are then skipped and the
        // texts stay where they are.
        int icons = g.pictures().number("spr_rec_icons");
        struct Total {
            int icon;
            std::string value, en, es;
        } totals[] = {
            {0, number_text(v.totals.runs), "runs", "partidas"},
            {1, number_text(v.totals.kills), "creatures", "criaturas"},
            {2, number_text(v.totals.coins), "coins earned", "monedas ganadas"},
            {3, time_played_text(v.totals.seconds), "played", "jugado"},
        };
        for (int i = 0; i < 4; ++i) {
            // Four columns centred on 176, 384, 592 and 800. The value sits 14 right of the centre
            // to make room for the icon on its left.
            double cx = 176 + 208 * i;
            if (icons >= 0)
                d.sprite_ext(icons, totals[i].icon, cx - 96, 264, 0.7, 0.7, 0, eng::c_white, 1);
            label(cx + 14, 262, totals[i].value, "fnt_buttons", eng::c_white);
            label(cx, 304, e ? totals[i].en : totals[i].es, "fnt_small", soft);
        }

        // Best run of each hero.
        draw_panel(g, 40, 356, 920, 600, panel_fill, 0.92);
        label(70, 388, e ? "Best run of each hero" : "Mejor partida de cada héroe", "fnt_small",
              gold, eng::HAlign::left);
        for (std::size_t i = 0; i < v.heroes.size(); ++i) {
            const HeroBest& h = v.heroes[i];
            // Six cards fit the panel: the first is centred on 120 and the sixth on 120 + 144 × 5
            // = 840.
            double cx = 120 + 144 * double(i), cy = 474;
            int card = hero_card(h.hero);
            // A hero without a recorded run keeps the place in the row, but is faded and greyed,
            // with a dash for the levels.
            double a = h.best ? 1 : 0.45;
            d.sprite_ext(g.pictures().number("spr_cardface"), 0, cx, cy, 0.5, 0.5, 0, eng::c_white,
                         a);
            if (g.pictures().by_number(card))
                d.sprite_ext(card, 0, cx, cy - 3, 0.5, 0.5, 0, h.best ? eng::c_white : eng::c_grey,
                             a);
            std::string top = h.best ? levels_text(h.best->level, e) : "—";
            label(cx, 548, top, "fnt_small", h.best ? eng::c_white : soft);
            if (h.best)
                label(cx, 578, act_text(h.best->act, h.best->cycle, e), "fnt_small", soft,
                      eng::HAlign::centre, 0.85);
        }

        // The daily run.
        draw_panel(g, 40, 622, 920, 730, panel_fill, 0.92);
        if (icons >= 0) d.sprite_ext(icons, 4, 92, 676, 0.8, 0.8, 0, eng::c_white, 1);
        std::string today =
            (e ? "Daily run " : "Reto diario ") + daily_date_text(v.today_date) + ": ";
        // The order of these cases matters. A daily in progress wins over any stored result, and
        // the test for no result must come before the ones that look inside it.
        if (v.daily_under_way)
            today += e ? "under way" : "en juego";
        else if (!v.today)
            today += e ? "not played yet" : "sin jugar";
        else if (!v.today->finished)
            today += e ? "given up" : "abandonado";
        else
            today +=
                levels_text(v.today->level, e) + ", " + act_text(v.today->act, v.today->cycle, e);
        label(140, 656, today, "fnt_small", eng::c_white, eng::HAlign::left);
        std::string best = e ? "Best daily: " : "Mejor reto: ";
        if (v.best_daily)
            best += levels_text(v.best_daily->level, e) + " (" +
                    daily_date_text(v.best_daily->date) + ", " +
                    hero_name(g, v.best_daily->hero, e) + ")";
        else
            best += "—";
        label(140, 696, best, "fnt_small", gold, eng::HAlign::left);

        // How far the last runs got.
        draw_panel(g, 40, 752, 920, 980, panel_fill, 0.92);
        label(70, 782,
              e ? "How far the last runs got" : "Hasta dónde llegaron las últimas partidas",
              "fnt_small", gold, eng::HAlign::left);
        // The legend, right of the heading.
        struct Key {
            eng::Colour c;
            const char *en, *es;
        } keys[] = {{death_colour, "death", "muerte"},
                    {restart_colour, "restart", "reinicio"},
                    {gold, "daily", "diario"}};
        // Laid out from the right edge leftwards, so the keys are walked backwards to read death,
        // restart, daily. A text 60 wide takes 51 at scale 0.85: its dot goes to 890 - 51 - 14 =
        // 825 and the next text ends at 795.
        double kx = 890;
        for (int i = 2; i >= 0; --i) {
            // The font must be set before measuring, and the 0.85 below must match the scale given
            // to label, or the dots drift from their texts.
            d.font = "fnt_small";
            std::string t = e ? keys[i].en : keys[i].es;
            double w = d.string_width(t) * 0.85;
            label(kx, 782, t, "fnt_small", soft, eng::HAlign::right, 0.85);
            // Set after label, which has just left its own text colour behind.
            d.colour = keys[i].c;
            d.alpha = 1;
            d.circle(kx - w - 14, 783, 7, false);
            kx -= w + 44;
        }
        draw_plot(90, 812, 870, 950);

        // The last runs.
        draw_panel(g, 40, 1002, 920, 1256, panel_fill, 0.92);
        // Without runs a message fills the panel in place of the headings and rows; being the last
        // panel, it can simply return.
        if (v.last.empty()) {
            label(480, 1129,
                  e ? "No run finished yet.#Your runs will show here."
                    : "Aún no has terminado ninguna partida.#Tus partidas aparecerán aquí.",
                  "fnt_small", soft);
            return;
        }
        const double head = 1030;
        label(70, head, e ? "Last runs" : "Últimas partidas", "fnt_small", gold, eng::HAlign::left);
        label(560, head, e ? "Seed" : "Semilla", "fnt_small", gold, eng::HAlign::left);
        label(890, head, e ? "Reached" : "Alcanzado", "fnt_small", gold, eng::HAlign::right);
        for (std::size_t i = 0; i < v.last.size(); ++i) {
            const RunRecord& r = v.last[i];
            // Rows are 34 apart from 1066, so the sixth stands at 1236, inside the panel's bottom
            // edge of 1256. A seventh would land at 1270, so raising last_runs_listed needs a new
            // layout.
            double y = head + 36 + 34 * double(i);
            // Any cause other than "restart" counts as a death, the same split draw_plot makes for
            // its bars.
            bool died = r.cause != "restart";
            d.colour = died ? death_colour : restart_colour;
            d.alpha = 1;
            d.circle(78, y, 7, false);
            // Keeps at most the first ten characters; starting at 0 is valid even for an empty
            // date.
            label(96, y, r.date.substr(0, 10), "fnt_small", soft, eng::HAlign::left);
            label(260, y, hero_name(g, r.hero, e), "fnt_small", eng::c_white, eng::HAlign::left);
            std::string seed = std::to_string(r.seed);
            if (r.daily) seed += e ? " (daily)" : " (diario)";
            label(560, y, seed, "fnt_small", eng::c_white, eng::HAlign::left);
            label(890, y, levels_text(r.level, e), "fnt_small", eng::c_white, eng::HAlign::right);
        }
    }

    // Bars of levels won, oldest on the left; red for a death, blue for a
    // restart, a gold dot on a daily run.
    void draw_plot(double x1, double y1, double x2, double y2) {
        Game& g = game();
        auto& d = g.draw();
        bool e = en(gs());
        const auto& runs = view.plot;
        if (runs.empty()) {
            label((x1 + x2) / 2, (y1 + y2) / 2, e ? "No runs yet" : "Aún no hay partidas",
                  "fnt_small", soft);
            return;
        }
        int top = 1;
        for (const RunRecord& r : runs) top = std::max(top, r.level);
        // Integer division rounds the longest run up to a multiple of 5: 7 gives 11 / 5 × 5 = 10,
        // and 12 gives 15. The axis is at least 5 high, so the division for bar heights is never
        // by zero.
        top = std::max(5, (top + 4) / 5 * 5); // a round top
        double bx1 = x1 + 40;
        d.colour = soft;
        d.alpha = 0.5;
        d.line(bx1, y2, x2, y2, 2);
        for (int k = 0; k <= 1; ++k) {
            double ly = y2 - (y2 - y1) * k;
            label(x1 + 26, ly, std::to_string(top * k), "fnt_small", soft, eng::HAlign::right);
        }
        d.alpha = 0.25;
        d.line(bx1, y1, x2, y1, 1);
        // The width is shared out for a full plot of 20 whatever the number of runs: from 130 to
        // 870 each slot is 37 wide. A short history therefore fills from the left with bars of the
        // usual width.
        double slot = (x2 - bx1) / double(last_runs_plotted);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const RunRecord& r = runs[i];
            double cx = bx1 + slot * (double(i) + 0.5);
            // At least 3 high, so a run with no level won still shows. With a top of 10, 5 levels
            // fill half of the 138 available, which is 69.
            double h = std::max(3.0, (y2 - y1) * double(r.level) / top);
            eng::Colour c = r.cause == "restart" ? restart_colour : death_colour;
            eng::Colour hi = eng::merge_colour(c, eng::c_white, 0.35);
            d.alpha = 1;
            d.rectangle_colour(cx - slot * 0.32, y2 - h, cx + slot * 0.32, y2 - 1, hi, hi, c, c,
                               false);
            if (r.daily) {
                d.colour = gold;
                d.circle(cx, y2 - h - 10, 6, false);
            }
        }
        d.alpha = 1;
    }

    void draw_achievements() {
        Game& g = game();
        auto& d = g.draw();
        bool e = en(gs());
        const RecordsView& v = view;
        draw_panel(g, 40, 224, 920, 1256, panel_fill, 0.92);
        std::string head = std::to_string(v.unlocked) + (e ? " of " : " de ") +
                           std::to_string(v.achievements.size()) +
                           (e ? " achievements unlocked" : " logros conseguidos");
        label(480, 256, head, "fnt_buttons", gold);
        // Two columns, the left one taking the odd entry: 15 achievements make 8 rows, 8 on the
        // left and 7 on the right.
        std::size_t rows = (v.achievements.size() + 1) / 2;
        // Rows are 60 apart until the list would outgrow 950, then they close up: 20 rows get 47.5
        // each. With no rows the division is skipped, and the loop with its remainder by rows
        // never runs.
        double row_h = rows ? std::min(60.0, 950.0 / double(rows)) : 60;
        for (std::size_t i = 0; i < v.achievements.size(); ++i) {
            const AchievementLine& a = v.achievements[i];
            // The list goes down the left column first. With 8 rows, entry 9 goes to the right
            // column at remainder 1, the second row.
            double x = i < rows ? 70 : 500, y = 300 + row_h * double(i % rows);
            label(x + 24, y + 4, e ? a.en : a.es, "fnt_small", a.unlocked ? eng::c_white : soft,
                  eng::HAlign::left);
            // A star when unlocked, else a dim one.
            d.colour = a.unlocked ? gold : eng::make_colour_rgb(90, 84, 96);
            d.alpha = 1;
            d.circle(x + 6, y + 4, 8, false);
            // The progress bar.
            double bx = x + 24, bw = 360, by = y + 24;
            d.colour = eng::make_colour_rgb(18, 14, 20);
            d.rectangle(bx, by, bx + bw, by + 8, false);
            eng::Colour c = a.unlocked ? gold : eng::make_colour_rgb(120, 170, 110);
            // The fill is a share of the 360 wide track, so 0.25 draws 90. It is not clamped here
            // and relies on the fraction staying within 0 to 1.
            if (a.fraction > 0)
                d.rectangle_colour(bx, by, bx + bw * a.fraction, by + 8, c, c, c, c, false);
        }
    }
};

} // namespace

// Ignored while msj is set or a cover exists. A tap on the page already shown does nothing, not
// even the sound; otherwise changing the page in obj_records is enough, as both tabs and the page
// are drawn from it.
void obj_rectab::released() {
    Game& g = game();
    if (gs().msj > 0.5 || cover_exists(g)) return;
    auto* r = g.first<obj_records>();
    if (!r || r->page == page) return;
    r->page = page;
    g.audio().play("s_card", false, 1, 1);
}

void obj_rectab::draw() {
    Game& g = game();
    auto& d = g.draw();
    auto* r = g.first<obj_records>();
    bool on = r && r->page == page;
    bool e = gs().lang > 0.5;
    // Frame 0 is the chosen tab, 2 a hovered one and 1 the rest; being chosen wins over being
    // hovered.
    if (picture >= 0)
        d.sprite_ext(picture, on ? 0 : hovered ? 2 : 1, x, y, 1, 1, 0, eng::c_white, 1);
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_buttons";
    d.colour = on ? eng::c_white : soft;
    const char* t = page == 0 ? (e ? "Runs" : "Partidas") : (e ? "Achievements" : "Logros");
    draw_text_outline(g, x, y, t, 2, ink, 8);
    d.colour = eng::c_white;
}

namespace {

bool records_back(Game& g) {
    std::string to = back_way(g).to;
    // The screen it came from waits suspended; it opens afresh after this.
    g.set_screen_persistent(to, false);
    // Cleared for this screen as well, so the next visit builds it anew and works out the view
    // from the history as it then is.
    g.set_screen_persistent("rm_records", false);
    go_to_screen(g, to);
    return true;
}

void place(Game& g) {
    g.place<obj_control>(0, 0);
    g.place<obj_records>(0, 0);
    // These page numbers must agree with draw_front, where 0 is the runs, and with the captions
    // chosen in obj_rectab::draw.
    g.place<obj_rectab>(316, 172).page = 0;
    g.place<obj_rectab>(644, 172).page = 1;
    auto& back = g.place<obj_back>(obj_back::back_x, obj_back::back_y);
    back.action = records_back;
}

void start(Game& g) {
    // The music of the screen it was opened from goes on.
    const std::string& from = g.records_back;
    start_music(g,
                from == "rm_runend"   ? "m_runend"
                : from == "rm_levels" ? "m_menu"
                                      : "m_logo",
                true);
}

GameScreen records("rm_records", place, start);

} // namespace
