/*
 * Shows a sheet about the card in gs().info, or about the hero when skillsinfo is set, and then
 * returns to the screen named in roomgo. create() gathers costs, texts and catalogue data once;
 * step() only moves the alphas and, when the fade-out ends, changes screen; the drawing code reads
 * those results together with the live game state. The sheets are drawn at aph, while the hero's
 * status and statistics views have alphas of their own that cross-fade. Closing starts by setting
 * ret, after which the panel fades and leaves by itself.
 */
#include "knowledge/obj_cardinfo.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "fx/draw_text_outline.h"
#include "knowledge/card_knowledge.h"
#include "level/card_look.h"
#include "screens/obj_control.h"
#include "skills/skill_costs.h"

namespace {

// Alphas move in steps of 0.05, which binary fractions cannot hold exactly, so twenty steps down
// may leave a tiny rest instead of zero. Comparing with this margin treats that rest as invisible.
constexpr double eps = 1e-6;
const eng::Colour ink = eng::make_colour_rgb(30, 20, 12);

int pic(Game& g, const std::string& name) {
    return g.pictures().number(name);
}

// Outlined text in the current font and alignment.
void outlined(Game& g, double x, double y, const std::string& s, eng::Colour colour,
              eng::Colour outline, double thickness, int copies, double alpha) {
    // Colour and alpha are set here, but font and alignment must be chosen by the caller
    // beforehand. Alpha goes back to 1 afterwards, so a half-faded text does not dim what is drawn
    // next; the colour stays changed.
    eng::Draw& d = g.draw();
    d.colour = colour;
    d.alpha = std::clamp(alpha, 0.0, 1.0);
    draw_text_outline(g, x, y, s, thickness, outline, copies);
    d.alpha = 1;
}

std::string whole(double v) {
    return std::to_string((long long)std::floor(v + 1e-9));
}

} // namespace

obj_cardinfo* info_panel(Game& g) {
    return g.first<obj_cardinfo>();
}

// Falls back to the chosen hero when the shown card yields an empty name. The result is the front
// part of the skill picture names built in draw_skill_row().
std::string obj_cardinfo::hero_picture_name() const {
    const char* shown = skill_hero_name(skill_hero_of_card(gs().info));
    return *shown ? std::string(shown) : gs().hero[0];
}

// Takes a snapshot: costs, skill texts, the status description and the picture frame are worked
// out here and not refreshed by step() or the drawing code. A later change to the state behind
// them shows only on a panel created afresh.
void obj_cardinfo::create() {
    Game& g = game();
    GameState& s = gs();
    depth = -10;
    ret = aph = infoaph = infoaph2 = inimg = 0;
    // The hero sheet opens on its statistics; both view alphas start at 0, so only that one rises.
    cicleaph = 2;

    // Costs of the chosen hero's skills, as the level's buttons would show them.
    const std::string& hero = s.hero[0];
    // Base costs are kept beside the reduced ones because plate_width() needs the ratio of the
    // two.
    manareq1a = skill_base_cost(g, hero, 1);
    manareq2a = skill_base_cost(g, hero, 2);
    manareq3a = skill_base_cost(g, hero, 3);
    manareq1 = skill_effective_cost(manareq1a, s.skilldec);
    manareq2 = skill_effective_cost(manareq2a, s.skilldec);
    manareq3 = skill_effective_cost(manareq3a, s.skilldec);

    effectdescription = s.lang > 0.5 ? "No effect" : "Sin efecto";
    card_skills_info(g, skills);
    if (status_index(s.effectcaptype) >= 0)
        effectdescription = status_description(s.effectcaptype, s.lang);

    inimg = info_picture_frame(s, s.info);
    // The value that would fill a bar completely: a ceiling of 100 gives 250. The drawing gets its
    // widths from StatBar instead; these sums are only reported by fields().
    lifesum = 2.5 * s.maxmaxlife;
    shieldsum = 2.5 * s.maxmaxshield;
    manasum = 2.5 * s.maxmaxmana;

    // What the card's number means comes from its kind; a mimic on the board
    // is explained as the gold it pretends to be.
    kinddata.card = s.info;
    // Only the explanation is switched: the picture still comes from s.info. Opened from
    // rm_cardsinfo, the mimic keeps its own data.
    if (s.info == 217 && s.roomgo != "rm_cardsinfo") kinddata.card = 98;
    // The kind must be settled before this call, since kinddata.card is what tells it which card
    // to read.
    card_stats(g, kinddata);
}

// An unknown or empty status never gets a badge. A theft does pass on the card sheet, for the
// status strip; draw_card_sheet() therefore excludes it again for the badge on the card itself.
bool obj_cardinfo::status_badge_shown() const {
    const std::string& t = gs().effectcaptype;
    if (status_index(t) < 0) return false;
    // The hero sheet shows no badge for a theft: it leaves nothing on the hero.
    return !hero_sheet() || t != "stole";
}

// A base of 15 lowered to 12 gives 192 x 0.8 = 153.6 px. The clamp keeps a cost above its base
// within the plate, and a base of 0 gives the full width rather than a division by zero. Positions
// other than 1 and 2 are read as 3.
double obj_cardinfo::plate_width(int pos) const {
    const double base = pos == 1 ? manareq1a : pos == 2 ? manareq2a : manareq3a;
    const double cost = pos == 1 ? manareq1 : pos == 2 ? manareq2 : manareq3;
    return base > 0 ? 192 * std::clamp(cost / base, 0.0, 1.0) : 192;
}

// The keys are tested as held, not pressed, so a bonus grows by 5 on each step while its key stays
// down, with no upper limit here.
void obj_cardinfo::developer_keys() {
    Game& g = game();
    if (!g.developer()) return; // a player's game never reacts to these
    GameState& s = gs();
    eng::Input& in = g.input();
    if (in.key_held(eng::Key::y)) {
        s.maxlife += 5;
        s.maxshield += 5;
        s.maxmana += 5;
    }
    if (in.key_held(eng::Key::u))
        for (int i = 1; i <= 3; ++i) s.ring[i] += 5;
    if (in.key_held(eng::Key::i)) s.critinc += 5;
    // The costs on the open sheet do not follow this, because create() has already worked them
    // out.
    if (in.key_held(eng::Key::o)) s.skilldec += 5;
}

void obj_cardinfo::step() {
    Game& g = game();
    GameState& s = gs();
    developer_keys();

    if (ret < 0.5) {
        // Twenty steps take the panel from invisible to full.
        aph = std::min(1.0, aph + 0.05);
        // The chosen view rises toward full, the other fades away.
        const bool stats = cicleaph > 1.5;
        // Both views move by the same amount in opposite directions, so once one has reached full,
        // a switch passes through pairs such as 0.7 and 0.3, adding up to 1.
        infoaph = stats ? std::max(0.0, infoaph - 0.05) : std::min(1.0, infoaph + 0.05);
        infoaph2 = stats ? std::min(1.0, infoaph2 + 0.05) : std::max(0.0, infoaph2 - 0.05);
    } else {
        // The panel's alpha has to drop first, because the two views are then capped by it. A view
        // at 0.4 stays there until aph falls below 0.4, and neither can outlast the sheet.
        aph = std::max(0.0, aph - 0.05);
        infoaph = std::min(infoaph, aph);
        infoaph2 = std::min(infoaph2, aph);
    }
    // Passed on before the leaving test below, so the control also receives the final zero.
    if (obj_control* c = g.first<obj_control>()) c->infoalpha = aph;

    // left_ lets the change of screen be requested once, even if another step runs before it takes
    // effect. A close() ahead of the first step leaves at once, as aph is still 0.
    if (ret > 0.5 && aph <= eps && !left_) {
        left_ = true;
        // Back to the opener, which resumes as it was; the next time it is
        // entered another way it is built afresh. An opener that is no
        // screen of the game cannot hold the player here: the map takes over.
        std::string to = s.roomgo;
        // Only the local copy is replaced; s.roomgo keeps its value.
        if (!eng::find_screen(to)) to = "rm_levels";
        g.set_screen_persistent(to, false);
        g.goto_screen(to);
    }
}

void obj_cardinfo::draw() {
    if (aph <= eps) return;
    if (hero_sheet())
        draw_hero_sheet();
    else
        draw_card_sheet();
    // The sheets leave their own font, alignment and colour set, so the drawing state is put back
    // for whatever is drawn next.
    game().draw().reset();
}

// ---- the card sheet

void obj_cardinfo::draw_card_sheet() {
    Game& g = game();
    const GameState& s = gs();
    eng::Draw& d = g.draw();
    const double a = aph;

    // The card in its frame, at the size of a card held up close.
    const double cs = 1.5;
    // Frame 1 goes under the card and frame 2 over it, after the number and badge, so this order
    // decides what covers what.
    d.sprite_ext(pic(g, "spr_infoframe"), 1, x, y, cs, cs, 0, eng::c_white, a);
    CardLook look;
    look.x = x;
    look.y = y;
    look.xscale = -cs;
    look.yscale = cs;
    look.picture = int(s.info);
    look.frame = inimg;
    look.alpha = a;
    draw_card_body(g, look);
    // A negative value means there is no number; 0 is a real one and is drawn.
    if (s.infovalue >= 0) draw_card_value(g, look, s.infovalue);
    // On the card itself the badge is drawn as on the board: not for a thief.
    if (status_badge_shown() && s.effectcaptype != "stole") draw_status_badge(g, look, s.effectcap);
    d.sprite_ext(pic(g, "spr_infoframe"), 2, x, y, cs, cs, 0, eng::c_white, a);

    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_coins";
    outlined(g, x, y - 230, s.iname, eng::c_white, eng::c_black, 2, 2, a);

    d.valign = eng::VAlign::top;
    d.font = "f_info";
    outlined(g, x, y + 200, s.textinfo, eng::c_white, eng::c_black, 2, 1, a);

    // What the number on the card means, in a strip of its own.
    double row = 840;
    // Without a value text the strip is left out and row stays at 840, so the status block moves
    // up into its place; with one, the block starts at 990.
    const std::string value = value_line(kinddata, s.infovalue, s.lang);
    if (!value.empty()) {
        d.sprite_ext(pic(g, "spr_infostrip"), 0, 480, row, 1, 1, 0, eng::c_white, a * 0.85);
        d.valign = eng::VAlign::middle;
        d.font = "fnt_buttons";
        outlined(g, 480, row, value, eng::c_white, eng::c_black, 2, 1, a);
        row += 150;
    }

    // The status the card may inflict: its badge, the chance and how strong.
    if (!s.effectcaptype.empty()) {
        // The strip is centred at row + 30, about midway between the chance line at row and the
        // strength line at row + 58, and stretched to 1.25 to hold both. It needs only a non-empty
        // status name, while the badge needs a known one.
        d.sprite_ext(pic(g, "spr_infostrip"), 0, 480, row + 30, 1, 1.25, 0, eng::c_white, a * 0.85);
        if (status_badge_shown())
            d.sprite_ext(pic(g, "spr_statusbadge"), s.effectcap, 180, row + 30, 1.3, 1.3, 0,
                         eng::c_white, a);
        d.valign = eng::VAlign::middle;
        d.font = "fnt_buttons";
        outlined(g, 510, row, status_chance_line(s.effectcapchance, s.effectcaptype), eng::c_green,
                 eng::c_black, 2, 1, a);
        // The chance comes from the game state, but the strength comes from the catalogue data of
        // kinddata, so it follows the substitution made in create().
        const std::string strength = status_strength_line(kinddata, s.lang);
        if (!strength.empty()) {
            d.font = "fnt_small";
            outlined(g, 510, row + 58, strength, eng::c_white, eng::c_black, 2, 1, a);
        }
    }
}

// ---- the hero sheet

void obj_cardinfo::draw_hero_sheet() {
    Game& g = game();
    const GameState& s = gs();
    eng::Draw& d = g.draw();
    const double a = aph;

    const double cx = 142, cy = y + 12;
    d.sprite_ext(pic(g, "spr_infoframe"), 1, cx, cy, 1, 1, 0, eng::c_white, a);
    CardLook look;
    look.x = cx;
    look.y = cy;
    look.xscale = -1;
    look.picture = int(s.info);
    look.alpha = a;
    draw_card_body(g, look);
    d.sprite_ext(pic(g, "spr_infoframe"), 2, cx, cy, 1, 1, 0, eng::c_white, a);

    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_coins";
    outlined(g, x, y - 210, s.iname, eng::c_white, eng::c_black, 2, 2, a);
    d.font = "f_info";
    d.valign = eng::VAlign::top;
    outlined(g, x, y + 148, s.textinfo, eng::c_white, eng::c_black, 2, 1, a);

    // The rows are 192 px apart at fixed heights, unlike the rest of the sheet, which is placed
    // relative to y.
    draw_skill_row(1, 608, manareq1, skills.skill1);
    draw_skill_row(2, 800, manareq2, skills.skill2);
    draw_skill_row(3, 992, manareq3, skills.skill3);

    // Both views are called on each draw, and one with no alpha returns at once. They overlap only
    // while cross-fading.
    draw_status_view(infoaph);
    draw_stats_view(infoaph2);
}

void obj_cardinfo::draw_skill_row(int pos, double ry, double cost, const std::string& text) {
    Game& g = game();
    eng::Draw& d = g.draw();
    const double a = aph;
    const double ix = 128;
    // The row's backing strip, so each skill reads as one line of the sheet.
    d.sprite_ext(pic(g, "spr_inforow"), 0, 520, ry, 1, 1, 0, eng::c_white, a * 0.8);
    d.sprite_ext(pic(g, "spr_infoslot"), 0, ix, ry, 1, 1, 0, eng::c_white, a);

    // The cost plate: black, and the share of the base cost still asked in dark green.
    const int plate = pic(g, "spr_skillplate");
    const double py = ry + 60;
    // The black backing reaches at most 0.6 and appears only once the panel has passed 0.4.
    d.sprite_ext(plate, 0, ix, py, 1, 1, 0, eng::c_black, std::max(0.0, a - 0.4));
    // Cut from the plate's left edge, which lies 96 px left of the icon's centre. With 153.6 px of
    // green, the last 38.4 px show the black backing: the part of the cost that is saved.
    d.sprite_part(plate, 1, 0, 0, plate_width(pos), 40, ix - 96, py - 20, 1, 1, eng::c_dkgreen, a);

    // The picture is found by a composed name, the hero's name followed by _skill1, _skill2 or
    // _skill3, so new hero art has to follow that pattern.
    d.sprite_ext(pic(g, hero_picture_name() + "_skill" + std::to_string(pos)), 0, ix, ry - 10, 1, 1,
                 0, eng::c_white, a);
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_buttons";
    outlined(g, ix, py, "x " + whole(cost), eng::c_white, eng::c_black, 2, 1, a);
    d.sprite_ext(pic(g, "spr_infoslot"), 1, ix, ry, 1, 1, 0, eng::c_white, a);

    // The description beside it, centred on the row; a long one in smaller letters.
    d.halign = eng::HAlign::left;
    d.valign = eng::VAlign::middle;
    // Two '#' marks still use the large letters; the third switches to the small ones.
    d.font = std::count(text.begin(), text.end(), '#') >= 3 ? "fnt_small" : "fnt_buttons";
    outlined(g, 256, ry, text, eng::c_white, eng::c_black, 2, 1, a);
}

void obj_cardinfo::draw_status_view(double a) {
    if (a <= eps) return;
    Game& g = game();
    const GameState& s = gs();
    eng::Draw& d = g.draw();
    // These conditions match status_badge_shown() on the hero sheet, so a change to one belongs in
    // the other.
    if (!s.effectcaptype.empty() && s.effectcaptype != "stole" &&
        status_index(s.effectcaptype) >= 0)
        d.sprite_ext(pic(g, "spr_statusbadge"), s.effectcap, 310, y - 64, 1.6, 1.6, 0, eng::c_white,
                     a);
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.font = "fnt_buttons";
    outlined(g, 600, y - 64, effectdescription, eng::c_green, eng::c_black, 2, 1, a);
    // How strong the hero's status is and how long it still lasts.
    if (s.effect == s.effectcaptype && s.effectcount > 0) {
        CardData now;
        now.typeeffect = s.effect;
        now.effectdmg = s.effectdmg;
        now.effectcount = s.effectcount;
        d.font = "fnt_small";
        outlined(g, 600, y + 50, status_strength_line(now, s.lang), eng::c_white, eng::c_black, 2,
                 1, a);
    }
}

void obj_cardinfo::draw_stats_view(double a) {
    if (a <= eps) return;
    Game& g = game();
    const GameState& s = gs();
    eng::Draw& d = g.draw();
    const int frame_pic = pic(g, "spr_infobar");
    // Rebuilt from the state on each draw, so changed bonuses show at once, unlike the skill
    // costs.
    const StatBar bars[3] = {life_bar(s), shield_bar(s), mana_bar(s)};
    const eng::Colour own[3] = {eng::c_red, eng::c_silver, eng::c_green};
    const double rows[3] = {y - 96, y - 32, y + 32};
    constexpr double bx = 290, sc = 0.6;

    for (int i = 0; i < 3; ++i) {
        const StatBar& b = bars[i];
        const double ry = rows[i];
        d.sprite_ext(pic(g, "spr_ringicon"), i, 262, ry, 0.9, 0.9, 0, eng::c_white, a);
        d.sprite_ext(frame_pic, 0, bx, ry, sc, sc, 0, eng::c_white, a);
        struct Fill {
            double value;
            eng::Colour colour;
            double alpha;
        };
        // The order matters, since later fills cover earlier ones from the same left edge. With
        // base 100, ring 10, upgrade 20 and event 5, the lengths 135, 130, 110 and 100 are painted
        // in turn. What stays visible is the hero's own colour to 100, teal to 110, yellow to 130
        // and purple to 135.
        const Fill fills[] = {
            {b.ceiling, eng::c_white, a / 2},   {2 * b.ceiling, eng::c_grey, a / 2},
            {b.with_event(), eng::c_purple, a}, {b.with_upgrade(), eng::c_yellow, a},
            {b.with_ring(), eng::c_teal, a},    {b.base, own[i], a}};
        for (const Fill& f : fills) {
            // With a ceiling of 100, a value of 135 gives 704 x 135 / 250 = 380.16 px, about 228
            // on screen after the 0.6 scale. The cap keeps a value beyond 2.5 times the ceiling
            // inside the frame.
            const double w = std::min(704.0, b.width(f.value));
            if (w <= 0) continue;
            // The part is placed by its top edge, so half of its scaled 64 px height is subtracted
            // to centre it on the row.
            d.sprite_part(frame_pic, 1, 0, 0, w, 64, bx, ry - 32 * sc, sc, sc, f.colour, f.alpha);
        }
        // The numbers: the base, then what the ring, the upgrades and the
        // events add, and the maximum they make together.
        d.font = "fnt_small";
        d.halign = eng::HAlign::left;
        d.valign = eng::VAlign::middle;
        outlined(g, 304, ry, whole(b.base), eng::c_black, eng::c_white, 2, 4, a);
        const struct {
            double x, points;
            eng::Colour colour;
        } parts[] = {{408, b.ring_points(), eng::c_teal},
                     {512, b.upgrade_points(), eng::c_yellow},
                     {616, b.event_points(), eng::c_purple}};
        for (const auto& p : parts) {
            d.colour = p.colour;
            d.alpha = a;
            d.rectangle(p.x - 4, ry - 9, p.x + 14, ry + 9, false);
            d.colour = eng::c_black;
            d.rectangle(p.x - 4, ry - 9, p.x + 14, ry + 9, true);
            std::string gain = "+";
            gain += whole(p.points);
            outlined(g, p.x + 20, ry, gain, eng::c_black, eng::c_white, 2, 4, a);
        }
        outlined(g, 718, ry, (s.lang > 0.5 ? "Max " : "Máx ") + whole(b.raised()), eng::c_white,
                 eng::c_black, 2, 2, a);
    }

    // The legend of the bonus colours.
    const bool en = s.lang > 0.5;
    // These colours must stay the same as those of the fills and the swatches beside the numbers,
    // or the legend explains the wrong part.
    const struct {
        double x;
        eng::Colour colour;
        const char *en, *es;
    } legend[] = {{300, eng::c_teal, "Ring", "Anillo"},
                  {440, eng::c_yellow, "Upgrade", "Mejora"},
                  {600, eng::c_purple, "Event", "Evento"}};
    d.font = "fnt_small";
    for (const auto& l : legend) {
        d.colour = l.colour;
        d.alpha = a;
        d.rectangle(l.x, y + 96 - 11, l.x + 22, y + 96 + 11, false);
        d.colour = eng::c_white;
        d.rectangle(l.x, y + 96 - 11, l.x + 22, y + 96 + 11, true);
        d.halign = eng::HAlign::left;
        outlined(g, l.x + 32, y + 96, en ? l.en : l.es, eng::c_white, eng::c_black, 2, 1, a);
    }

    // The critical dial: dark over the share the hero does not have.
    const double c = critical_total(s);
    const int dial = pic(g, "spr_infodial");
    const double dx = 812, dy = y - 64;
    d.sprite_ext(dial, 0, dx, dy, 1, 1, 0, eng::c_white, a);
    // A chance of 25 gives 1.28 x 75 = 96 px of cover from the top, leaving the lowest 32 px
    // bright. At 100 and above nothing is drawn over the dial.
    const double cover = critical_cover(c);
    if (cover > 0) d.sprite_part(dial, 1, 0, 0, 128, cover, dx, dy, 1, 1, eng::c_dkgrey, a * 0.85);
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    // The dial is placed by its top left corner at y - 64, so 64 px across and the plain y are its
    // centre.
    outlined(g, dx + 64, y, critical_text(c), eng::c_white, eng::c_black, 2, 2, a);
    d.font = "fnt_small";
    d.valign = eng::VAlign::top;
    outlined(g, dx + 64, y + 68, en ? "Critical#Chance" : "Chance de#Critico", eng::c_white,
             eng::c_black, 2, 1, a);
}

void obj_cardinfo::fields(eng::FieldSink& out) const {
    out.num("ret", ret);
    out.num("aph", aph);
    out.num("cicleaph", cicleaph);
    out.num("infoaph", infoaph);
    out.num("infoaph2", infoaph2);
    out.num("inimg", inimg);
    out.num("manareq1a", manareq1a);
    out.num("manareq2a", manareq2a);
    out.num("manareq3a", manareq3a);
    out.num("manareq1", manareq1);
    out.num("manareq2", manareq2);
    out.num("manareq3", manareq3);
    out.str("skill1", skills.skill1);
    out.str("skill2", skills.skill2);
    out.str("skill3", skills.skill3);
    out.str("effectdescription", effectdescription);
    out.num("lifesum", lifesum);
    out.num("shieldsum", shieldsum);
    out.num("manasum", manasum);
    // What the sheet writes, so scenarios can read it.
    out.str("valueline", value_line(kinddata, gs().infovalue, gs().lang));
    // Empty under the same condition that makes the card sheet leave out its status strip.
    out.str("chanceline", gs().effectcaptype.empty()
                              ? ""
                              : status_chance_line(gs().effectcapchance, gs().effectcaptype));
    // Worked out anew by the helpers the dial uses, so the reported figures match the drawing.
    out.num("critcover", critical_cover(critical_total(gs())));
    out.str("crittext", critical_text(critical_total(gs())));
    out.num("plate1", plate_width(1));
    out.num("plate2", plate_width(2));
    out.num("plate3", plate_width(3));
}
