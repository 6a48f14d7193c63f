// Reading a card kind's catalogue data from stats.ini.
#include "cards/card_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/game.h"
#include "game/rounding.h"

namespace {

constexpr std::array<std::string_view, 7> statuses = {
    "poison", "burn", "freezing", "confusion", "paralyze", "blindness", "stole"};

} // namespace

int status_index(std::string_view status) {
    for (std::size_t i = 0; i < statuses.size(); ++i)
        if (statuses[i] == status) return int(i);
    return -1;
}

void CardData::card_fields(eng::FieldSink& out) const {
    out.num("card", card);
    out.num("price", price);
    out.num("caption", caption);
    out.num("minlv", minlv);
    out.num("maxlv", maxlv);
    out.str("name", name);
    out.str("info", info);
    out.str("effect", effect);
    out.str("typeeffect", typeeffect);
    out.num("effectchance", effectchance);
    out.num("effectdmg", effectdmg);
    out.num("effectcount", effectcount);
    out.num("effectindex", effectindex);
}

void card_stats(Game& g, CardData& self) {
    const eng::IniFile& f = g.data_ini("stats.ini");
    // A kind whose picture is unknown, or that has no section, reads every
    // default: a plain trap of value 5 called "Unlisted".
    const std::string sec = g.pictures().name(int(self.card));
    const bool english = g.gs.lang > 0.5;
    self.price = f.read_real(sec, "price", 0);
    self.caption = f.read_real(sec, "caption", 5);
    self.minlv = f.read_real(sec, "minlv", 1);
    self.maxlv = f.read_real(sec, "maxlv", 50);
    self.name = f.read_string(sec, english ? "name" : "namees", "Unlisted");
    self.info = f.read_string(sec, english ? "info" : "infoes", "Unknown");
    self.effect = f.read_string(sec, "effect", "none");
    self.typeeffect = f.read_string(sec, "typeeffect", "");
    self.effectchance = f.read_real(sec, "effectchance", 0);
    self.effectdmg = f.read_real(sec, "effectdmg", 0);
    self.effectcount = f.read_real(sec, "effectcount", 0);
    // Creatures follow the strength of the level's mode; bosses, mimics and
    // everything else keep their printed value.
    if (self.effect == "creature") self.caption = round_nearest(self.caption * g.gs.epow);
    // A boss grows with the cycle: each cycle past the first adds the share of
    // its printed health that [general] of cardsdeck.ini gives, so the bosses
    // of a later cycle stand up to a hero that has grown through the earlier ones.
    if (self.effect == "boss" && g.gs.ng >= 1) {
        const double pct = g.data_ini("cardsdeck.ini")
                               .read_real("general", "boss health added each cycle percentage", 0);
        if (std::isfinite(pct) && pct > 0)
            self.caption = round_nearest(self.caption * (1 + pct / 100 * std::floor(g.gs.ng)));
    }
    // While the tutorial runs, creatures, traps and poison cards hit at the
    // share of their strength that [general] of cardsdeck.ini gives, so a
    // newcomer following the hints learns the board before it can kill them.
    // A mimic is a creature in a gold bag's clothes: it bites at that share
    // too (in full it takes most of a new hero's health just as the lessons
    // say that yellow cards help).
    const bool hurts = self.effect == "creature" || self.effect == "none" ||
                       self.effect == "poison" || self.effect == "mimic";
    if (hurts && g.gs.tutorial < 35) {
        const double pct =
            g.data_ini("cardsdeck.ini")
                .read_real("general", "creature strength during the tutorial percentage", 100);
        if (std::isfinite(pct) && pct > 0 && pct < 100)
            self.caption = std::max(1.0, round_nearest(self.caption * pct / 100));
    }
    // Cleared rather than left over from a previous kind, so a card that
    // changes kind never shows a stale status badge.
    self.effectindex = status_index(self.typeeffect);
}
