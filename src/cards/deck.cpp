// Level decks: the quota and colour counts (cards_deck), the colour pools
// (scr_deckmaker), dealing a card (card_spawner) and announcing the colour of
// the next one.
#include "cards/deck.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cards/dealing.h"
#include "game/game.h"
#include "game/rounding.h"
#include "level/obj_card.h"

// ---- Colours and pools

double deck_card_colour(int c) {
    switch (c) {
    case deck_red:
        return colour_red_card;
    case deck_yellow:
        return colour_yellow_card;
    case deck_silver:
        return colour_silver_card;
    default:
        return 16777215;
    }
}

int deck_colour_of(double card_colour) {
    if (card_colour == colour_red_card) return deck_red;
    if (card_colour == colour_yellow_card) return deck_yellow;
    if (card_colour == colour_silver_card) return deck_silver;
    return deck_none;
}

double& deck_count(GameState& gs, int c) {
    static double none = 0;
    switch (c) {
    case deck_red:
        return gs.bads;
    case deck_yellow:
        return gs.items;
    case deck_silver:
        return gs.puse;
    default:
        none = 0;
        return none;
    }
}

KvMap& deck_pool(GameState& gs, int c) {
    static KvMap none;
    switch (c) {
    case deck_red:
        return gs.badsmap;
    case deck_yellow:
        return gs.itemsmap;
    case deck_silver:
        return gs.pusemap;
    default:
        none.clear();
        return none;
    }
}

bool can_deal(const GameState& gs, int c) {
    switch (c) {
    case deck_red:
        return gs.bads > 0 && !gs.badsmap.empty();
    case deck_yellow:
        return gs.items > 0 && !gs.itemsmap.empty();
    case deck_silver:
        return gs.puse > 0 && !gs.pusemap.empty();
    default:
        return false;
    }
}

// ---- Quota and counts

void cards_deck(Game& g) {
    GameState& s = g.gs;
    const eng::IniFile& f = g.data_ini("cardsdeck.ini");
    const std::string sec =
        s.bossp != 0 ? "boss" + eng::format_real(s.bossp) : eng::format_real(s.level);
    if (f.read_real(sec, "manual", 0) > 0.5) {
        s.cardsleft = round_nearest(f.read_real(sec, "cards to win", 15) * s.cleft);
        s.bads = round_nearest(f.read_real(sec, "creatures and traps", 0) * s.cleft);
        s.items = round_nearest(f.read_real(sec, "items", 0) * s.cleft);
        s.puse = round_nearest(f.read_real(sec, "player use", 0) * s.cleft);
    } else {
        const double base = 14 + f.read_real("general", "cards add each level", 2) * s.level;
        const double scaled = base * s.cleft;
        s.cardsleft = std::min(250.0, round_nearest(scaled));
        // The shares are taken of the uncut quota.
        s.bads = round_nearest(scaled *
                               f.read_real("general", "creatures and traps percentage", 50) / 100);
        s.items = round_nearest(scaled * f.read_real("general", "items percentage", 30) / 100);
        s.puse = round_nearest(scaled * f.read_real("general", "player use percentage", 20) / 100);
    }
    // The red count alone absorbs the difference, so the three counts add up
    // to the quota. It never goes below 0: a deck cannot hold fewer than no
    // red cards (with a deep cut to 250 the other two colours then hold more
    // than the quota, which only means some of them are never dealt).
    s.bads = std::max(0.0, s.bads + (s.cardsleft - (s.bads + s.items + s.puse)));
}
DW_CALLABLE(cards_deck);

// ---- Pools

void scr_deckmaker(Game& g) {
    GameState& s = g.gs;
    struct Pool {
        const char* tag;
        KvMap& map;
    } pools[] = {{"enemie", s.badsmap}, {"items", s.itemsmap}, {"puse", s.pusemap}};
    for (auto& pool : pools) {
        pool.map.clear();
        std::set<int> listed; // a kind at most once per pool, so the draw is uniform over kinds
        int n = 0;
        for (int number : g.pictures().tagged(pool.tag)) {
            if (!listed.insert(number).second) continue;
            CardData d;
            d.card = number;
            card_stats(g, d);
            if (d.minlv <= s.level && s.level <= d.maxlv) pool.map[std::to_string(++n)] = number;
        }
    }
}
DW_CALLABLE(scr_deckmaker);

// ---- Dealing

void make_plain_card(CardData& data, double& color) {
    data = CardData();
    data.card = 73;
    data.caption = 1;
    data.price = 0;
    data.minlv = 1;
    data.maxlv = 150;
    data.name.clear();
    data.info.clear();
    data.effect.clear();
    data.typeeffect.clear();
    data.effectindex = -1;
    color = 16777215;
}

namespace {

int pick(Game& g, const std::vector<int>& outcomes) {
    return outcomes.empty() ? deck_none : g.random().choose(outcomes);
}

// The colours that can deal, each once.
std::vector<int> dealing_colours(const GameState& s) {
    std::vector<int> out;
    for (int c = deck_red; c <= deck_silver; ++c)
        if (can_deal(s, c)) out.push_back(c);
    return out;
}

// Colour of a first deal or of a deal after the landing.
int deal_colour(Game& g) {
    const GameState& s = g.gs;
    int c;
    if (s.firstcard > 0.5) {
        c = int(s.nextcard);
    } else if (s.bonus > 0.5 || s.level == 0) { // a bonus level
        c = deck_yellow;
    } else {
        // Before the landing: red twice as likely as yellow or silver, among
        // the colours that can deal (the same odds as drawing again until a
        // colour with cards comes up).
        std::vector<int> outcomes;
        for (int o : {deck_red, deck_red, deck_yellow, deck_silver})
            if (can_deal(s, o)) outcomes.push_back(o);
        c = pick(g, outcomes);
    }
    // The colour that must be dealt has nothing to give: another colour that
    // can deal, uniformly; none left gives deck_none (the plain card).
    if (!can_deal(s, c)) c = pick(g, dealing_colours(s));
    return c;
}

// Colour of a re-draw. The rule is "try a colour other than the one tried
// last (at first, other than the card's own) until one can deal"; its odds are
// taken outright so that no loop can run on when nothing can deal:
// both other colours can deal: one of them, evenly; one other colour A can
// deal: A, except that when the card's own colour can deal too, the walk
// comes back to it once in four; no other colour: the card's own colour, or
// deck_none when it cannot deal either.
int redraw_colour(Game& g, double own_colour) {
    const GameState& s = g.gs;
    const int own = deck_colour_of(own_colour);
    if (own == deck_none) return pick(g, dealing_colours(s)); // a card never dealt: any colour
    std::vector<int> others;
    for (int c = deck_red; c <= deck_silver; ++c)
        if (c != own && can_deal(s, c)) others.push_back(c);
    if (others.size() == 2) return pick(g, others);
    if (others.size() == 1) {
        if (can_deal(s, own) && g.random().irandom_range(0, 3) == 0) return own;
        return others[0];
    }
    return can_deal(s, own) ? own : deck_none;
}

int draw_kind(Game& g, const KvMap& pool) {
    const long long n = (long long)pool.size();
    const long long k = g.random().irandom_range(1, n);
    auto it = pool.find(std::to_string(k));
    if (it == pool.end()) it = std::next(pool.begin(), k - 1); // keys out of order: same odds
    return int(it->second);
}

} // namespace

bool deal_card(Game& g, DealTarget t) {
    GameState& s = g.gs;
    const bool redraw = t.skiller > 0.5;
    if (!redraw && s.cardsleft - s.cardscore < 1) return false;
    const int c = redraw ? redraw_colour(g, t.color) : deal_colour(g);
    t.skiller = 0;
    if (c == deck_none) {
        // Nothing left to deal: a re-draw keeps its card, a new card is plain.
        if (!redraw) make_plain_card(t.data, t.color);
        return false;
    }
    if (redraw) t.lastcolor = deck_card_colour(c);
    t.data.card = draw_kind(g, deck_pool(s, c));
    t.color = deck_card_colour(c);
    // The opening deal and re-draws use nothing up, and neither does any card
    // dealt while a boss is alive.
    if (s.firstcard > 0.5 && !redraw && s.bossdie > 0.5) deck_count(s, c) -= 1;
    card_stats(g, t.data);
    return true;
}

void card_spawner(Game& g, obj_card& self) {
    const bool dealt = deal_card(g, DealTarget{self, self.color, self.skiller, self.lastcolor});
    if (!dealt) return;
    self.mimicimg = 0;
    // A mimic always arrives in disguise, a re-drawn one too.
    if (self.card == 217) self.color = colour_yellow_card;
}

// ---- The next colour

void announce_next_card(Game& g) {
    GameState& s = g.gs;
    if (s.cardsleft - s.cardscore <= 1) return;
    bool d[4] = {false, can_deal(s, deck_red), can_deal(s, deck_yellow), can_deal(s, deck_silver)};
    // A colour that is the only one left may repeat without limit.
    if (!d[2] && !d[3]) s.lastcard[1] = 0;
    if (!d[1] && !d[3]) s.lastcard[2] = 0;
    if (!d[1] && !d[2]) s.lastcard[3] = 0;
    // Red three times as likely as yellow or silver, among the colours that
    // have cards and have not just been announced twice in a row (the odds of
    // drawing again until such a colour comes up).
    std::vector<int> outcomes;
    for (int o : {deck_red, deck_red, deck_red, deck_yellow, deck_silver})
        if (d[o] && s.lastcard[o] < 3) outcomes.push_back(o);
    if (outcomes.empty()) {
        // Run counters out of step with the counts (set by hand): any colour
        // with cards. With no cards at all the announcement stays as it was.
        for (int o : {deck_red, deck_red, deck_red, deck_yellow, deck_silver})
            if (d[o]) outcomes.push_back(o);
        if (outcomes.empty()) return;
    }
    const int c = g.random().choose(outcomes);
    s.nextcard = c;
    for (int o = deck_red; o <= deck_silver; ++o) s.lastcard[o] = o == c ? s.lastcard[o] + 1 : 1;
}
