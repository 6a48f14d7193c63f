#pragma once
// The catalogue data every card-like entity carries (board cards, the hero,
// hero choice buttons, collection cards), filled from stats.ini by card_stats.
#include <string>
#include <string_view>

#include "engine/entity.h"

class Game;

struct CardData {
    double card = 73; // card number: the kind and its picture
    double price = 0;
    double caption = 1; // the value
    double minlv = 1, maxlv = 150;
    std::string name, info;
    std::string effect;     // effect kind ("creature", "heal", ...)
    std::string typeeffect; // status it may inflict, "" none
    double effectchance = 0, effectdmg = 0, effectcount = 0;
    double effectindex = -1; // index of typeeffect, -1 unset

    // Adds these fields to a driver dump.
    void card_fields(eng::FieldSink& out) const;
};

// Index of a status type (poison 0 ... stole 6), -1 for anything else.
int status_index(std::string_view status);

// Reads the section of self.card's picture from stats.ini into self.
void card_stats(Game& g, CardData& self);
