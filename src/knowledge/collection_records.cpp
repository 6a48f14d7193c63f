#include "knowledge/collection_records.h"

#include <string>

#include "engine/ini.h"
#include "game/game.h"

namespace {

std::string key_of(double card) {
    return std::to_string((long long)card);
}

} // namespace

bool kind_seen(Game& g, double card) {
    eng::IniFile views(g.save_path("cardsview.ini"));
    return views.read_real("Views", key_of(card), 0) > 0.5;
}

bool kind_revealed(Game& g, double card) {
    eng::IniFile open(g.save_path("cardsopen.ini"));
    return open.read_real("cards", key_of(card), 0) > 0.5;
}

void reveal_kind(Game& g, double card) {
    eng::IniFile open(g.save_path("cardsopen.ini"));
    open.write_real("cards", key_of(card), 1);
    open.save();
}
