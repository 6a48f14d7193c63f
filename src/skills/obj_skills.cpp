#include "skills/obj_skills.h"

#include <cmath>

#include "level/obj_card.h"
#include "level/obj_player.h"
#include "screens/obj_golev.h"
#include "skills/card_skills.h"
#include "skills/skill_bar.h"
#include "skills/skill_costs.h"
#include "skills/skill_links.h"

namespace {

constexpr int long_press_timer = 0;

obj_player* hero_of(Game& g) {
    return g.first<obj_player>();
}

bool hero_alive(Game& g) {
    auto* h = hero_of(g);
    return h && h->die < 0.5;
}

// The tutorial's "now use a skill" moment: enough mana for a first skill and
// a creature beside the hero.
bool creature_beside_hero(Game& g) {
    auto* h = hero_of(g);
    if (!h) return false;
    const double probes[4][2] = {{-280, 0}, {280, 0}, {0, -280}, {0, 280}};
    for (auto& p : probes) {
        auto* c = g.nearest<obj_card>(h->x + p[0], h->y + p[1]);
        if (c && c->effect == "creature") return true;
    }
    return false;
}

} // namespace

void obj_skills::create() {
    picture = game().pictures().number("spr_skillbutton");
    // The button's place on the bar says which skill it holds.
    pos = xstart < 224 ? 1 : xstart < 416 ? 2 : 3;
    manareq = skill_cost(game(), gs().hero[0], int(pos));
    col1 = col2 = eng::c_yellow;
    colamount = 1;
    depth = -1200;
}

bool obj_skills::usable() const {
    return gs().tutorial > 16 && gs().effect != "paralyze";
}

void obj_skills::step() {
    GameState& s = gs();
    if (s.heros < 0.5) {
        xscale = std::max(-1.0, xscale - 0.2);
        ease_to(y, skill_bar_y);
    } else {
        x = xstart;
        y = ystart;
        xscale = 1;
    }

    colamount = std::min(1.0, colamount + 0.2);
    if (s.mana < manareq) {
        col2 = eng::c_grey;
    } else if (s.skill == 0) {
        col1 = eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount);
        col2 = eng::c_yellow;
    }
    tint = eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount);

    // The lesson waits for something the first skill can take as well: the
    // master's takes a weapon, and a skill armed with nothing to take would
    // teach nothing.
    if (s.tutorial == 21 && s.mana >= 15 && creature_beside_hero(game()) &&
        skill_has_target(game(), 1)) {
        clear_pulses(game());
        s.tutorial = 22;
        if (manareq == 15) {
            attention_pulse(game(), *this, eng::c_yellow);
            tutorial_pointer(game(), 128, skill_bar_y);
        }
    }

    auto& in = game().input();
    if (s.msj == 0 && hit(in.x(), in.y())) orbs_burst(game());
}

void obj_skills::pressed() {
    if (gs().msj != 0 || !usable() || cover_exists(game())) return;
    goinfo = 1;
    set_timer(long_press_timer, 30);
}

void obj_skills::global_released() {
    goinfo = 0;
}

void obj_skills::released() {
    GameState& s = gs();
    // While the screen fades (the level ending, the sheet opening) a release is no tap.
    if (s.msj != 0 || cover_exists(game())) return;
    Game& g = game();
    bool first_used_at_once = false;
    if (usable() && hero_alive(g)) {
        if (s.skill != pos && s.mana >= manareq && manabar_pending(g) == 0) {
            s.gamestarted = 1;
            s.skill = pos;
            report_resource(g, 1, "Skillsused", 1, "CSkills", "skill" + std::to_string(int(pos)));
            skill_circle(g, x, y);
            col1 = eng::c_orange;
            col2 = eng::c_green;
            colamount = 0;
            card_skills_direct(g, manareq);
            s.manaskillreq = manareq;
            first_used_at_once = pos == 1 && s.skill == 0;
        } else if (s.skill == pos) {
            s.skill = 0;
            col1 = eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount);
            col2 = eng::c_yellow;
            colamount = 0;
            skill_unmark_all(g);
        }
        if (s.mana < manareq) g.audio().play("s_error", false, 1, 1);
        goinfo = 0;
    }
    if (s.tutorial == 22) {
        remove_tutorial_pointer(g);
        s.tutorial = 23;
        // An immediate first skill is used in the very tap that the tutorial
        // asks for: it has been practised.
        if (first_used_at_once) s.tutorial = 24;
    }
    // A first skill with nothing on the board to use it on would hold the
    // tutorial at "use the skill" for good: move on.
    // It is put down again, or the hero could not step anywhere until the
    // player found out how to cancel it.
    // Before the lesson ("15 mana allows a skill" with the master and no
    // weapon yet on the board) it is put down the same way and the tap is
    // refused: a newcomer who tries the skill early can still step on.
    const bool early = s.tutorial == 21;
    if ((early || s.tutorial == 23) && s.skill == 1 && pos == 1 && !skill_has_target(g, 1)) {
        if (early)
            g.audio().play("s_error", false, 1, 1);
        else
            s.tutorial = 24;
        s.skill = 0;
        skill_unmark_all(g);
        col2 = eng::c_yellow;
    }
}

void obj_skills::timer(int i) {
    if (i != long_press_timer || goinfo < 0.5) return;
    goinfo = 0;
    Game& g = game();
    GameState& s = gs();
    auto* h = hero_of(g);
    if (!h || !usable()) return;
    // The same sheet as a long press on the hero: the level waits behind it.
    h->open_info();
    if (s.tutorial == 26) {
        s.tutorial = 27;
        s.life = s.maxlife;
        g.audio().play("s_potion", false, 1, 1);
        hero_heal_flash(g);
    }
}

void obj_skills::draw() {
    auto& d = game().draw();
    const GameState& s = gs();
    const std::string hero = s.hero[0];
    bool face_up = xscale < 0;
    double w = std::fabs(xscale);
    if (usable()) {
        if (!face_up) {
            d.sprite_ext(picture, 0, x, y, w, yscale, 0, tint, alpha);
        } else {
            d.sprite_ext(picture, 1, x, y, w, yscale, 0, tint, alpha);
            int icon = game().pictures().number(hero + "_skill" + std::to_string(int(pos)));
            if (icon >= 0) d.sprite_ext(icon, 0, x, y - 22, w, yscale, 0, eng::c_white, alpha);
            int plate = game().pictures().number("spr_skillplate");
            if (plate >= 0) {
                d.sprite_ext(plate, 0, x, y + 60, w, 1, 0, eng::c_black, 0.6 * alpha);
                double share = manareq > 0 ? std::min(1.0, s.mana / manareq) : 1.0;
                d.sprite_part(plate, 1, 0, 0, 192 * share, 40, x - 96 * w, y + 40, w, 1,
                              eng::c_green, 0.6 * alpha);
            }
        }
        d.sprite_ext(picture, 2, x, y, w, yscale, 0, eng::c_white, alpha);
        if (w > 0.05) {
            draw_bar_label(game(), x, y + 60, "x " + eng::format_real(manareq), w, 1);
        }
    } else {
        d.sprite_ext(picture, 0, x, y, w, yscale, 0, eng::c_grey, alpha);
        d.sprite_ext(picture, 2, x, y, w, yscale, 0, eng::c_white, alpha);
        if (s.effect == "paralyze" && w > 0.05) {
            draw_bar_label(game(), x, y, "Paralyzed", w, 1, 15);
        }
    }
}

void obj_skills::fields(eng::FieldSink& out) const {
    out.num("pos", pos);
    out.num("manareq", manareq);
    out.num("col1", col1);
    out.num("col2", col2);
    out.num("colamount", colamount);
    out.num("goinfo", goinfo);
}
