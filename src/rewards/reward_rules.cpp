#include "rewards/reward_rules.h"

#include <cmath>

#include "engine/ini.h"
#include "game/game.h"
#include "state/profile.h"

namespace {

const char* const record_file = "rewards.ini";

// What a reward does.
enum class Grant { item, base_life, base_shield, base_mana, card, percent };

struct Reward {
    RewardText text;
    Grant grant;
    int what;   // item entry, or which card / percent (below)
    double add; // amount
};

// Card upgrades and percents, by `what`.
enum { card_shield, card_potion, card_axe, card_sword };
enum { pct_skill, pct_crit, pct_mana, pct_shield, pct_life };

const Reward common[] = {
    {{"+1 Shield items", "+1 Items de escudo"}, Grant::item, 2, 1},
    {{"+5 Base mana", "+5 de mana base"}, Grant::base_mana, 0, 5},
    {{"+1 Mana jar items", "+1 Items de mana"}, Grant::item, 3, 1},
    {{"+5 Base shield", "+5 de escudo base"}, Grant::base_shield, 0, 5},
    {{"+1 Potion items", "+1 Items de pocion"}, Grant::item, 1, 1},
    {{"+5 Base health", "+5 de salud base"}, Grant::base_life, 0, 5},
    {{"+1 Axe items", "+1 Items de hacha"}, Grant::item, 6, 1},
    {{"+1 Sword items", "+1 Items de espada"}, Grant::item, 5, 1},
};
const Reward uncommon[] = {
    {{"Shield card upgrade", "Mejora de carta de escudo"}, Grant::card, card_shield, 1},
    {{"+2 Shield items", "+2 Items de escudo"}, Grant::item, 2, 2},
    {{"Potion card upgrade", "Mejora de carta de pocion"}, Grant::card, card_potion, 1},
    {{"+2 Mana jar items", "+2 Items de mana"}, Grant::item, 3, 2},
    {{"Axe card upgrade", "Mejora de carta de hacha"}, Grant::card, card_axe, 1},
    {{"+2 Potion items", "+2 Items de pocion"}, Grant::item, 1, 2},
    {{"Sword card upgrade", "Mejora de carta de espada"}, Grant::card, card_sword, 1},
    {{"+2 Axe items", "+2 Items de hacha"}, Grant::item, 6, 2},
    {{"+2 Sword items", "+2 Items de espada"}, Grant::item, 5, 2},
};
const Reward rare[] = {
    {{"-5% In skill cost", "-5% Costo de skills"}, Grant::percent, pct_skill, 5},
    {{"+3 Shield items", "+3 Items de escudo"}, Grant::item, 2, 3},
    {{"+10 Base mana", "+10 de mana base"}, Grant::base_mana, 0, 10},
    {{"+3 Mana jar items", "+3 Items de mana"}, Grant::item, 3, 3},
    {{"+10 Base shield", "+10 de escudo base"}, Grant::base_shield, 0, 10},
    {{"+3 Potion items", "+3 Items de pocion"}, Grant::item, 1, 3},
    {{"+10 Base health", "+10 de salud base"}, Grant::base_life, 0, 10},
    {{"+3 Axe items", "+3 Items de hacha"}, Grant::item, 6, 3},
    {{"+3 Sword items", "+3 Items de espada"}, Grant::item, 5, 3},
};
const Reward very_rare[] = {
    {{"+10% In critical chance", "+10% Chance de critico"}, Grant::percent, pct_crit, 10},
    {{"+5% Mana in the current run", "+5% de mana en la partida"}, Grant::percent, pct_mana, 5},
    {{"+5 Shield items", "+5 Items de escudo"}, Grant::item, 2, 5},
    {{"+5% Shield in the current run", "+5% de escudo en la partida"},
     Grant::percent,
     pct_shield,
     5},
    {{"+5 Mana jar items", "+5 Items de mana"}, Grant::item, 3, 5},
    {{"+5% Health in the current run", "+5% de salud en la partida"}, Grant::percent, pct_life, 5},
    {{"+5 Potion items", "+5 Items de pocion"}, Grant::item, 1, 5},
    {{"+5 Axe items", "+5 Items de hacha"}, Grant::item, 6, 5},
    {{"+5 Sword items", "+5 Items de espada"}, Grant::item, 5, 5},
};

const Reward* find_reward(int rarity, int code) {
    if (code < 0 || code >= reward_codes(rarity)) return nullptr;
    switch (rarity) {
    case 1:
        return &common[code];
    case 2:
        return &uncommon[code];
    case 3:
        return &rare[code];
    case 4:
        return &very_rare[code];
    default:
        return nullptr;
    }
}

// A raise that stops at its ceiling: below ceiling − amount it adds the
// amount, otherwise the field becomes the ceiling.
void capped_raise(double& field, double ceiling, double amount) {
    field = field < ceiling - amount ? field + amount : ceiling;
}

std::string key(int i) {
    return std::to_string(i);
}

// A stored count as the game uses it: a whole number 0 or more; text,
// negatives, fractions and absurd values read as 0.
int stored_count(const eng::IniFile& f, int rarity, int code) {
    double v = f.read_real(key(rarity), key(code), 0);
    if (!std::isfinite(v) || v < 0 || v > 1e6 || v != std::floor(v)) return 0;
    return int(v);
}

} // namespace

int rarity_of_roll(double roll) {
    if (roll < 50) return 1;
    if (roll < 75) return 2;
    if (roll < 90) return 3;
    return 4;
}

eng::Colour rarity_colour(int rarity) {
    switch (rarity) {
    case 2:
        return eng::c_green;
    case 3:
        return eng::c_cyan;
    case 4:
        return eng::c_yellow;
    default:
        return eng::c_white;
    }
}

const char* rarity_label(int rarity, bool en) {
    switch (rarity) {
    case 2:
        return en ? "Uncommon" : "Poco común";
    case 3:
        return en ? "Rare" : "Rara";
    case 4:
        return en ? "Very rare" : "Muy rara";
    default:
        return en ? "Common" : "Común";
    }
}

const char* rarity_title(int rarity, bool en) {
    switch (rarity) {
    case 2:
        return en ? "Unommon" : "Poco comunes";
    case 3:
        return en ? "Rares" : "Raras";
    case 4:
        return en ? "Very rares" : "Muy raras";
    default:
        return en ? "Common" : "Comunes";
    }
}

int reward_codes(int rarity) {
    if (rarity == 1) return 8;
    return rarity >= 2 && rarity <= 4 ? 9 : 0;
}

RewardText reward_text(int rarity, int code) {
    const Reward* r = find_reward(rarity, code);
    return r ? r->text : RewardText{"", ""};
}

RewardKind reward_kind(int rarity, int code) {
    const Reward* r = find_reward(rarity, code);
    if (!r) return RewardKind::none;
    switch (r->grant) {
    case Grant::item:
        return RewardKind::items;
    case Grant::base_life:
        return RewardKind::life;
    case Grant::base_shield:
        return RewardKind::shield;
    case Grant::base_mana:
        return RewardKind::mana;
    case Grant::card:
        return RewardKind::card;
    case Grant::percent:
        return RewardKind::percent;
    }
    return RewardKind::none;
}

void apply_reward(GameState& s, int rarity, int code) {
    const Reward* r = find_reward(rarity, code);
    if (!r) return;
    switch (r->grant) {
    case Grant::item:
        s.item[r->what] += r->add;
        break;
    case Grant::base_life:
        capped_raise(s.maxlife, s.maxmaxlife, r->add);
        break;
    case Grant::base_shield:
        capped_raise(s.maxshield, s.maxmaxshield, r->add);
        break;
    case Grant::base_mana:
        capped_raise(s.maxmana, s.maxmaxmana, r->add);
        break;
    case Grant::card: {
        double* levels[] = {&s.maxcshield, &s.maxpotion, &s.maxaxe, &s.maxsword};
        *levels[r->what] += r->add;
        break;
    }
    case Grant::percent: {
        double* pcts[] = {&s.skilldec, &s.critinc, &s.manainc, &s.shieldinc, &s.lifeinc};
        *pcts[r->what] += r->add;
        break;
    }
    }
}

std::vector<int> reward_pool(const GameState& s, int r) {
    switch (r) {
    case 0: {
        std::vector<int> p = {0, 2, 4, 6, 7};
        if (s.maxmana < s.maxmaxmana) p.push_back(1);
        if (s.maxshield < s.maxmaxshield) p.push_back(3);
        if (s.maxlife < s.maxmaxlife) p.push_back(5);
        return p;
    }
    case 1: {
        std::vector<int> p = {1, 3, 5, 7, 8};
        if (s.maxcshield < 3) p.push_back(0);
        if (s.maxpotion < 4) p.push_back(2);
        if (s.maxaxe < 4) p.push_back(4);
        if (s.maxsword < 4) p.push_back(6);
        return p;
    }
    case 2: {
        std::vector<int> p = {1, 3, 5, 7, 8};
        if (s.skilldec < 50) p.push_back(0);
        if (s.maxmana < s.maxmaxmana) p.push_back(2);
        if (s.maxshield < s.maxmaxshield) p.push_back(4);
        if (s.maxlife < s.maxmaxlife) p.push_back(6);
        return p;
    }
    default: {
        std::vector<int> p = {2, 4, 6, 7, 8};
        if (s.critinc < 50) p.push_back(0);
        if (s.manainc < 50) p.push_back(1);
        if (s.shieldinc < 50) p.push_back(3);
        if (s.lifeinc < 50) p.push_back(5);
        return p;
    }
    }
}

int reward_count(Game& g, int rarity, int code) {
    eng::IniFile f(g.save_path(record_file));
    return stored_count(f, rarity, code);
}

void confirm_reward(Game& g, int rarity, int code) {
    if (!find_reward(rarity, code)) return;
    // An interrupted save is settled first, so the record read here is the
    // one that belongs to the profile in memory.
    recover_profile(g);
    apply_reward(g.gs, rarity, code);
    eng::IniFile f(g.save_path(record_file));
    f.write_real(key(rarity), key(code), stored_count(f, rarity, code) + 1);
    scr_savegame(g, {{record_file, f.text()}});
}
