// The level screen: the deck pile and the hero first, then the counters, the
// slot markers of the outer columns and a card on every other place of the
// wide board.
#include <cmath>
#include <optional>

#include "cards/card_data.h"
#include "fx/vfx_lasting.h"
#include "game/card_setter.h"
#include "game/game.h"
#include "level/board.h"
#include "level/level_services.h"
#include "level/obj_bar.h"
#include "level/obj_card.h"
#include "level/obj_cardsleft.h"
#include "level/obj_coin.h"
#include "level/obj_convcap.h"
#include "level/obj_leftcap.h"
#include "level/obj_levelback.h"
#include "level/obj_manabar.h"
#include "level/obj_manacap.h"
#include "level/obj_nocard.h"
#include "level/obj_player.h"
#include "level/obj_tutocap.h"
#include "screens/obj_control.h"
#include "screens/obj_cursor.h"
#include "screens/pause_menu.h"
#include "skills/skill_bar.h"

namespace {

constexpr double columns[5] = {32, 256, 480, 704, 928};
constexpr double rows[3] = {board::top_row, board::middle_row, board::bottom_row};

void place_level(Game& g) {
    GameState& s = g.gs;
    // Bookkeeping of one visit of the board.
    s.dorep = 1;
    s.repart = 0;
    s.cardsx = 0;
    s.movecards = 0;
    s.burny = 0;
    s.creatdie = 0;

    // The display controller keeps the canvas fitted and sends a level resumed
    // after a paid pause-menu retry (`resuicide` 1) on to the map.
    g.place<obj_control>(0, 0);
    g.place<obj_cardsleft>(board::pile_x, board::pile_y);
    g.place<obj_levelback>(0, 0);
    g.place<obj_player>(board::entry_x, board::entry_y);
    g.place<obj_bar>(236, 96);
    g.place<obj_leftcap>(586, 60);
    g.place<obj_manabar>(0, 994);
    g.place<obj_manacap>(480, 1034);
    g.place<obj_coin>(58, 204);
    g.place<obj_convcap>(board::centre_x, board::centre_y);
    g.place<obj_tutocap>(480, 228);
    place_skill_bar(g);
    place_pause_menu(g);
    pointer_level_fade_in(g); // each level fades in from black
    for (double x : {columns[0], columns[4]})
        for (double y : rows) g.place<obj_nocard>(x, y);
    // The card above the hero is dealt first: on a boss level it is the boss.
    g.place<obj_card>(board::centre_x, board::top_row);
    for (double y : rows)
        for (double x : columns)
            if (!(x == board::centre_x && (y == board::middle_row || y == board::top_row)))
                g.place<obj_card>(x, y);
}

void start_level(Game& g) {
    GameState& s = g.gs;
    level_leaderboard_post(g, s.level);
    s.manaskillreq = 0;
    if (!g.audio().playing("m_play")) g.audio().play("m_play", true, 1, 1);
    auto& fns = game_functions();
    if (auto it = fns.find("background_changer"); it != fns.end()) it->second(g);
    s.skill = 0;
    s.heros = 0;
    s.itempage = 0;
    level_engagement_event(g);
    // In the first lessons arrows around the hero's place show where it can go.
    if (s.tutorial < 16)
        for (double a : {0.0, 90.0, 180.0, 270.0}) {
            const double r = a * 3.14159265358979 / 180;
            auto& arrow = g.create<obj_vfx_arrow>(board::centre_x + 132 * std::cos(r),
                                                  board::centre_y - 132 * std::sin(r));
            arrow.angle = a;
        }
}

// The pool colour a card kind is dealt from, by what it does.
double colour_of_kind(const CardData& c) {
    const std::string& e = c.effect;
    if (e == "boss") return boss_colour;
    if (e == "heal" || e == "coin" || e == "mana" || e == "bonus" || e == "mistery" || e == "mimic")
        return 65535;
    if (e == "sword" || e == "axe" || e == "shield") return 12632256;
    if (e.empty()) return 16777215;
    return 255;
}

// The driver's `card X Y NUMBER [VALUE]`.
bool set_board_card(Game& g, double x, double y, int number, std::optional<double> value) {
    if (g.screen() != "rm_play") return false;
    obj_card* c = g.nearest<obj_card>(x, y);
    if (!c) return false;
    c->card = number;
    card_stats(g, *c);
    if (value) c->caption = *value;
    c->captionfull = c->caption;
    c->color = colour_of_kind(*c);
    c->mimicimg = 0;
    c->picture = number;
    return true;
}

const bool setter_installed = [] {
    driver_card_setter() = set_board_card;
    return true;
}();

} // namespace

static GameScreen rm_play_screen("rm_play", place_level, start_level,
                                 eng::make_colour_rgb(22, 30, 24));
