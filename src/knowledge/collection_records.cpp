#include "knowledge/collection_records.h"

#include <string>

#include "game/game.h"

namespace {

std::string key_of(double card) {
    return std::to_string((long long)card);
}

} // namespace

// Both records are kept parsed by the game and read again only when the
// file changed on disk (the board's writes, the data erase).
bool kind_seen(Game& g, double card) {
    return g.save_file("cardsview.ini").ini().read_real("Views", key_of(card), 0) > 0.5;
}

bool kind_revealed(Game& g, double card) {
    return g.save_file("cardsopen.ini").ini().read_real("cards", key_of(card), 0) > 0.5;
}

void reveal_kind(Game& g, double card) {
    CachedSaveFile& open = g.save_file("cardsopen.ini");
    open.ini().write_real("cards", key_of(card), 1);
    open.save();
}
