#include "skills/scr_item.h"

#include "game/game.h"
#include "level/obj_card.h"
#include "level/obj_player.h"
#include "skills/skill_links.h"

namespace {
// The card nearest to a point among those still on the board: a card that is
// leaving (the one the hero just stepped onto) is no candidate.
obj_card* nearest_on_board(Game& g, double px, double py) {
    obj_card* best = nullptr;
    double bd = 0;
    for (auto* c : g.all<obj_card>()) {
        if (c->die > 0.5) continue;
        double d = (c->x - px) * (c->x - px) + (c->y - py) * (c->y - py);
        if (!best || d < bd) {
            best = c;
            bd = d;
        }
    }
    return best;
}
} // namespace

void scr_item(Game& g, std::string_view kind) {
    auto* h = g.first<obj_player>();
    if (!h) return;
    bool sword = kind == "sword";
    // Carried weapons always hit for their own figures; upgrades are for
    // weapon cards on the board.
    double damage = sword ? 10 : 5;
    int strikes = sword ? 1 : 2;
    // Probe points right, left, above and below the hero, tried in turn from
    // a random start. At the board's edge the nearest card to a probe is
    // another neighbour, which an axe may then strike twice.
    const double probes[4][2] = {{192, 0}, {-192, 0}, {0, -224}, {0, 224}};
    int dir = int(g.random().irandom_range(0, 3));
    for (int tries = 0; tries < 4 && strikes > 0; ++tries, dir = (dir + 1) % 4) {
        auto* c = nearest_on_board(g, h->x + probes[dir][0], h->y + probes[dir][1]);
        if (!c) continue;
        if (c->effect != "creature" && c->effect != "boss" && c->effect != "tree") continue;
        if (c->x != c->xgoact) continue; // sliding sideways
        c->caption -= damage;
        c->col1 = eng::c_red;
        c->colamount = 0;
        show_number(g, *c, -1, damage);
        spawn_effect(g, "obj_vfx_sword", c->x, c->y);
        g.audio().play(sword ? "s_sword" : "s_axe", false, 1, 1);
        --strikes;
    }
}
