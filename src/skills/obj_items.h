#pragma once
// An item slot: on the level screen one of the three slots of the items
// panel (a tap uses one item); on the shop and rewards screens it shows a count.
#include "game/game.h"

class obj_items : public GameEntity {
  public:
    const char* kind() const override { return "obj_items"; }
    void create() override;
    void step() override;
    void draw() override;
    void released() override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    double pos = 1;  // the item entry shown, 1 to 6
    double spr = -1; // picture of that item kind
    double col1 = 4235519, col2 = 4235519, colamount = 0;
    double sel = 0;  // 1 fades the slot out, 0 in
    double slot = 1; // slot position on the bar, 1 to 3

    bool on_level() const;
};

// The items, by entry: profile key, picture and shown name.
struct ItemKind {
    const char* key;     // "potion", "shield", "mana", "keys", "swords", "axes"
    const char* picture; // its slot picture
    const char* en;
    const char* es;
};
const ItemKind& item_kind(int entry); // entry 1 to 6; anything else gives the potion
