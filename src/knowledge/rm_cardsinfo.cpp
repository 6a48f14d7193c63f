// The collection screen: every kind of one group as a scrollable grid, met
// kinds face up, the others face down; reached from the map, which its back
// button leads back to. It is left suspended while a card's information
// panel is shown, and otherwise opens afresh on the creatures, at the start.
#include "knowledge/obj_cardmodebutton.h"
#include "knowledge/obj_cardsinfogen.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/screen_look.h"

namespace {

class obj_collectionbackdrop : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_collectionbackdrop"; }
};

void place_collection(Game& g) {
    g.place<obj_control>(0, 0);
    g.place<obj_collectionbackdrop>(0, 0);
    g.place<obj_cardmodebutton>(176, 236);
    g.place<obj_cardmodebutton>(480, 236);
    g.place<obj_cardmodebutton>(784, 236);
    g.place<obj_cardsinfogen>(144, 456);
    g.place<obj_back>(obj_back::back_x, obj_back::back_y); // to the map
}

GameScreen rm_cardsinfo_screen("rm_cardsinfo", place_collection,
                               [](Game& g) { g.audio().play("s_card", false, 1, 1); });

} // namespace
