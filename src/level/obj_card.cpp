#include "level/obj_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/deck.h"
#include "engine/ini.h"
#include "fx/draw_text_outline.h"
#include "fx/pickups.h"
#include "fx/vfx_lasting.h"
#include "fx/vfx_oneshot.h"
#include "knowledge/obj_vfx_cardnew.h"
#include "level/board.h"
#include "level/card_effect.h"
#include "level/level_tutorial.h"
#include "level/move_cards.h"
#include "level/obj_cardsleft.h"
#include "level/obj_nocard.h"
#include "level/obj_player.h"
#include "screens/obj_golev.h"
#include "services/services.h"
#include "skills/card_skills.h"

namespace {

enum Timers { deal_timer = 0, coin_timer = 2, mana_timer = 3 }; // 1 is the long press

constexpr double tol = 1e-6;

bool is_weapon(const obj_card& c) {
    return c.card == 81 || c.card == 82 || c.effect == "sword" || c.effect == "axe";
}
bool is_creature(const obj_card& c) {
    return c.effect == "creature";
}
bool is_tree(const obj_card& c) {
    return c.effect == "tree";
}
bool is_second_boss(double card) {
    return card == 168 || card == 166 || card == 169 || card == 170;
}

} // namespace

// ---- Creation: the card is dealt from the deck pile.

void obj_card::create() {
    GameState& s = gs();
    Game& g = game();
    xgo = xgoact = x;
    ygo = ygoact = y;
    col1 = col2 = 16777215;
    colamount = 1;
    s.canclick = 0;

    // On the 9-card board the outer columns hold no cards.
    if (s.biggame < 0.5)
        for (obj_nocard* m : g.all<obj_nocard>())
            if (std::fabs(m->x - x) < board::col_gap / 2 &&
                std::fabs(m->y - y) < board::row_gap / 2)
                destroy();

    // Opening deal: the cards leave the pile five frames apart, the last created first.
    if (s.dorep == 1) {
        s.repart = g.count<obj_card>() + 1;
        s.dorep = 0;
    }
    if (s.gamestarted < 0.5 && s.repart > 0) {
        s.repart -= 1;
        set_timer(deal_timer, int(5 * s.repart));
    }
    // A card dealt later (and any card once the opening deal is spent) leaves
    // at once; a zero timer would keep it in the pile for good.
    if (get_timer(deal_timer) <= 0) set_timer(deal_timer, 1);

    if (s.cardsleft - s.cardscore > 1) {
        card_spawner(g, *this);
        announce_next_card(g);
    }

    // Values that follow the run's upgrades and the level.
    auto upgrade = [&](double per_level, double event) {
        caption += 5 * per_level;
        caption = level_round(caption + caption * event / 100);
    };
    if (card == 81)
        upgrade(s.maxsword, s.swordevent);
    else if (card == 82)
        upgrade(s.maxaxe, s.axeevent);
    else if (card == 77)
        upgrade(s.maxcshield, s.shieldevent);
    else if (card == 69 || card == 266)
        upgrade(s.maxpotion, s.potionevent);
    else if (card == 73 && is_bonus_level(s))
        caption = double(g.random().irandom_range(1, 5));
    else if (card == 212)
        caption = level_round(s.life * g.random().random_range(0.25, 0.8));
    else if (card == 88)
        caption = double(g.random().choose({2, 3, 4, 5}));
    if (card == 217) color = colour_yellow_card;

    // Into the pile, at half size.
    if (obj_cardsleft* pile = g.first<obj_cardsleft>()) {
        x = pile->x;
        y = pile->y;
    } else {
        x = board::pile_x;
        y = board::pile_y;
    }
    xscale = yscale = 0.5;

    tutorial_force_card(g, *this);

    // The first card of a boss level becomes its boss.
    if (is_boss_level_index(s) && s.bossp != 0 && s.boss == 1) {
        card = boss_card_of_level(s);
        card_stats(g, *this);
        s.boss = 0;
        s.bossdie = 0;
        color = boss_colour;
    }
    captionfull = caption;
    picture = int(card);

    // First sighting of a kind goes into the collection; a card removed at
    // once (an outer place of the small board) was never on the board.
    if (const eng::Picture* pic = g.pictures().by_number(int(card));
        alive() && pic && pic->has_tag("card")) {
        CachedSaveFile& views = g.save_file("cardsview.ini");
        std::string key = std::to_string(int(card));
        if (views.ini().read_real("Views", key, 0) == 0) {
            views.ini().write_real("Views", key, 1);
            views.save();
            isnew = true;
        }
    }
}

void obj_card::timer(int i) {
    Game& g = game();
    GameState& s = gs();
    if (i == deal_timer) {
        mov = 1;
        g.audio().play("s_card", false, 1, 1);
    } else if (i == info_timer) {
        if (goinfo > 0.5 && s.effect != "blindness") {
            goinfo = 0;
            g.set_screen_persistent("rm_play", true);
            s.info = card;
            s.textinfo = info;
            s.iname = name;
            s.skillsinfo = 0;
            s.infovalue = effect.empty() ? -1 : caption; // a card without data shows no number
            s.effectcaptype = "";
            if (card == 217 && g.screen() != "rm_cardsinfo") {
                // A mimic is shown as the chest it pretends to be.
                CardData chest;
                chest.card = 98;
                card_stats(g, chest);
                s.textinfo = chest.info;
                s.iname = chest.name;
            } else if (!typeeffect.empty()) {
                s.effectcaptype = typeeffect;
                s.effectcapchance = effectchance;
                s.effectcap = effectindex;
            }
            s.roomgo = "rm_play";
            level_goto(g, "rm_info", 0);
        }
    } else if (i == coin_timer) {
        if (s.burny != 0) {
            drop_coins(g, x, y, 3);
            set_timer(coin_timer, 10);
        }
    } else if (i == mana_timer) {
        if (s.burny != 0) {
            drop_manaorbs(g, x, y, 1);
            auto& ring = g.create<obj_vfx_circleboss>(x, y);
            ring.tint = eng::c_cyan;
            set_timer(mana_timer, 20);
        }
    }
}

// ---- Every frame.

void obj_card::step() {
    const GameState& s = gs();

    // Hover grows the picture while the pointer rests on a live card.
    if (!hovered())
        over = 0;
    else if (die < 0.5 && s.msj < 0.5)
        over = std::min(0.2, over + 0.05);

    if (die < 0.5) {
        step_alive();
    } else {
        step_dying();
    }
    if (!alive()) return;
    advance_tint();
    if (caption < 0) caption = 0;
    depth = -y;
}

void obj_card::step_alive() {
    Game& g = game();
    // Flight from the pile to the card's place.
    if (mov == 1) {
        double tx = xstart + xst, ty = ystart;
        if (!board::within(x, y, tx, ty, 4)) {
            x += (tx - x) / 6;
            y += (ty - y) / 6;
        } else {
            land();
        }
    }
    // Turning face up on the way.
    if (mov > 0) {
        xscale = std::max(-1.0, xscale - 0.05);
        yscale = std::min(1.0, yscale + 0.05);
        if (isnew && !new_shown && xscale < -0.9) {
            new_shown = true;
            // A kind seen for the first time sparkles once, with the
            // collection's new-card light and its sound.
            for (int i = 0; i < 8; ++i) g.create<obj_backstar>(x, y);
            g.create<obj_vfx_cardnew>(x, y);
        }
    }
    if (mov == 2) {
        slide_x();
        slide_y();
    }
    // A card brought to 0 at rest dies where it lies and is replaced.
    if (caption <= 0 && effect != "campfire" && mov == 2 && x == xgoact && y == ygoact) {
        die = 1;
        if (!is_boss()) g.create<obj_card>(x, y);
    }
}

void obj_card::land() {
    Game& g = game();
    GameState& s = gs();
    // Its place: where it was created, plus the pan collected since.
    x = xstart + xst;
    y = ystart;
    s.creatdie = 0;
    if (s.repart == 1) {
        s.repart = 0;
        if (obj_player* h = level_hero(g)) h->set_timer(0, 10);
    }
    if (is_boss()) {
        g.audio().play("s_boss", false, 1, 1);
        auto& ring = g.create<obj_vfx_circleboss>(x, y);
        ring.tint = eng::to_colour(g.fx_random().choose({255.0, 65535.0, 4235519.0, 8388736.0}));
    }
    mov = 2;
    s.canclick = 1;
}

void obj_card::step_dying() {
    Game& g = game();
    GameState& s = gs();

    book_death();
    if (is_boss()) {
        if (!boss_died) {
            boss_died = true;
            if (is_second_boss(card))
                achievement_unlock(g, card == 168 ? 1 : card == 166 ? 2 : card == 169 ? 3 : 4);
            set_timer(coin_timer, 10);
            set_timer(mana_timer, 20);
            burn = 1;
            auto& flames = g.create<obj_vfx_burn>(x, y);
            flames.target = id();
            g.create<obj_vfx_bossdie>(x, y);
        }
        s.burny += 2;
        if (s.burny >= 224) {
            g.create<obj_card>(x, y);
            s.bossdie = 1;
            for (obj_vfx_burn* f : g.all<obj_vfx_burn>())
                if (f->target == id()) {
                    f->stop();
                    f->destroy();
                }
            destroy();
            s.burny = 0;
        }
        return;
    }
    // Turning back, then gone.
    xscale = std::min(0.0, xscale + (card == 217 ? 0.02 : 0.1));
    yscale = -xscale;
    if (xscale >= -tol) remove_dead();
}

void obj_card::book_death() {
    Game& g = game();
    GameState& s = gs();
    if (!hero_alive(g)) return;
    if (is_weapon(*this) && !weapon_credited) {
        weapon_credited = true;
        for (int a : {20, 21, 22}) achievement_increment(g, a, caption);
    }
    if (is_creature(*this) && !kill_registered) {
        kill_registered = true;
        s.creatdie = 1;
        s.convo += 1;
        if (s.convo > 1) g.audio().play("s_convo", false, 1, 0.4 + 0.1 * s.convo);
        s.creatmap[std::to_string((long long)s.creatkill)] = card;
        s.creatkill += 1;
        for (int a : {11, 12, 13, 14}) achievement_increment(g, a, 1);
    }
    // The combo breaks on any card that is not a kill; a weapon breaks it
    // only when no creature has died since the last card landed.
    if (!combo_checked) {
        if (!is_creature(*this) && !is_weapon(*this)) {
            combo_checked = true;
            s.convo = 0;
        } else if (is_weapon(*this) && xscale > -0.5 && s.creatdie < 0.5) {
            combo_checked = true;
            s.convo = 0;
        }
    }
    if (!is_boss() && !counted && s.bossdie == 1) {
        counted = true;
        s.cardscore = std::min(s.cardsleft, s.cardscore + 1); // never past the quota
    }
}

void obj_card::remove_dead() {
    Game& g = game();
    if (hero_alive(g)) {
        if (is_creature(*this))
            drop_manaorbs(g, x, y, 1);
        else if (is_tree(*this))
            drop_manaorbs(g, x, y, int(g.random().irandom_range(2, 3)));
    } else {
        g.audio().play("s_cardie", false, 1, 1);
    }
    destroy();
}

bool obj_card::is_boss() const {
    return effect == "boss" || is_boss_card(card);
}

// ---- Pointer.

bool obj_card::hit(double px, double py) const {
    double sx = std::max(std::fabs(xscale), std::fabs(yscale));
    return std::fabs(px - x) <= board::card_w / 2 * sx &&
           std::fabs(py - y) <= board::card_h / 2 * sx;
}

void obj_card::entered() {
    if (gs().msj < 0.5) over = std::min(0.2, over + 0.05);
}

void obj_card::left() {
    over = 0;
}

void obj_card::global_released() {
    goinfo = 0;
}

void obj_card::global_pressed() {
    Game& g = game();
    GameState& s = gs();
    if (boss_burning(g) || s.gamestarted < 0.5) return;
    obj_player* h = level_hero(g);
    if (h && h->x != h->xgo && h->y != h->ygo) return;
    // A press hurries the board along. A card that died this very frame has
    // not been booked yet: its kill, its share of the quota and the combo
    // are settled before it goes.
    if (die > 0.5) {
        if (hero_alive(g) && !is_boss()) {
            book_death();
            remove_dead();
        }
        return;
    }
    if (mov == 1 && s.skill == 0) {
        x = xstart + xst;
        y = ystart;
        mov = 2;
        s.canclick = 1;
    }
    if (mov == 2) snap_slide();
}

bool obj_card::next_to_hero() const {
    obj_player* h = level_hero(game());
    return h && board::within(x, y, h->x, h->y, board::adjacent_range);
}

void obj_card::released() {
    Game& g = game();
    GameState& s = gs();
    // Held by a help message, or under the open pause menu.
    if (s.msj > 0.5 || s.pause > 0.5) return;
    // While the screen fades to another one (a long press opening the
    // information screen, the end of the level) a release is no tap.
    if (cover_exists(g)) {
        goinfo = 0;
        return;
    }
    // The tutorial's lock holds card moves only: the armed skill it asks for
    // at step 23 is used on a card.
    const bool locked = s.skill == 0 && (s.tutorial == 22 || s.tutorial == 23 || s.tutorial == 26);
    const bool busy = locked || !hero_playing(g) || boss_burning(g) || s.gamestarted < 0.5;
    obj_player* h = level_hero(g);
    bool use_skill = false;
    if (busy) {
        if (s.skill == 0) g.audio().play("s_error", false, 1, 1);
    } else if (s.canclick == 1 && !board_at_rest(g)) {
        // A move or a skill while a card flies in or the hero or a card still
        // slides would close the board up from the wrong places. A press in
        // the same frame hurries everything to rest first, so a quick click
        // still counts.
    } else if (s.canclick == 1 && s.skill == 0 && h && next_to_hero()) {
        open_from_tap(*h);
    } else if (s.skill != 0 && s.canclick == 1) {
        if (die < 0.5 && col2 == 65280)
            use_skill = true;
        else
            g.audio().play("s_error", false, 1, 1);
    }
    tutorial_card_released(g, *this);
    // The skill acts once the tutorial has seen the tap: a first skill that
    // moves it on to "using a skill costs mana" must not be skipped past.
    if (use_skill) {
        card_skills_click(g, *this, s.manaskillreq);
        s.gamestarted = 1;
    }
    goinfo = 0;
}

void obj_card::open_from_tap(obj_player& h) {
    Game& g = game();
    GameState& s = gs();
    // A hero whose every neighbour is a tree would be shut in for good: it
    // then pushes through the tree it taps, which is opened like any card.
    bool shut_in = is_tree(*this);
    for (obj_card* c : g.all<obj_card>())
        if (shut_in && c->die < 0.5 && c->next_to_hero() && !is_tree(*c)) shut_in = false;
    if (is_boss() || (is_tree(*this) && !shut_in)) {
        if (is_tree(*this)) g.audio().play("s_error", false, 1, 1);
        s.gamestarted = 1;
        card_effect(g, *this);
        return;
    }
    if (die > 0.5) return;
    s.gamestarted = 1;
    const bool frozen = s.effect == "freezing";
    const bool confused = s.effect == "confusion";
    obj_card* target = this;
    if (confused) {
        // The hero stumbles onto a random neighbour.
        for (int tries = 0; tries < 10000; ++tries) {
            obj_card* c = g.nearest<obj_card>(h.x + g.random().random_range(-280, 280),
                                              h.y + g.random().random_range(-280, 280));
            if (c && c->next_to_hero() && c->mov == 2 && c->die < 0.5) {
                target = c;
                break;
            }
        }
        g.create<obj_vfx_arrowrain>(target->x, target->y);
    }
    if (frozen && !confused) {
        g.create<obj_card>(x, y);
        s.effectcount -= 1;
    } else {
        if (std::fabs(target->x - h.x) < 1) {
            h.ygo = target->y;
            move_cards(g, h, 0);
        } else {
            h.xgo = target->x;
            move_cards(g, h, 1);
        }
    }
    s.canclick = 0;
    target->die = 1;
    if (confused) s.objconf = target->id();
    card_effect(g, *target);
}

// ---- Dump.

void obj_card::fields(eng::FieldSink& out) const {
    piece_fields(out);
    out.num("captionfull", captionfull);
    out.num("mov", mov);
    out.num("xst", xst);
    out.num("over", over);
    out.num("skiller", skiller);
    out.num("mimicimg", mimicimg);
    out.num("burn", burn);
}
