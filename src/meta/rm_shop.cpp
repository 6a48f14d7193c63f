// The shop: carried items on two pages and the three rings of the current
// hero, for coins. Reached from the hero screen between runs, or from the
// merchant's event during a run; its back button returns there (into the
// level after the merchant).
#include "fx/draw_text_outline.h"
#include "game/game.h"
#include "level/obj_coin.h"
#include "meta/obj_buyitoms.h"
#include "meta/obj_ringbuy.h"
#include "meta/obj_ringupgrade.h"
#include "meta/shop.h"
#include "screens/help_msj.h"
#include "screens/obj_back.h"
#include "screens/obj_control.h"
#include "screens/screen_look.h"
#include "skills/obj_itemarr.h"
#include "skills/obj_items.h"

namespace {

constexpr double items_y = 300, item_buttons_y = 440;
constexpr double rings_y = 700, ring_buttons_y = 950;
constexpr double slot_x[3] = {224, 480, 736};

// The act's scenery, the title and the two shelves behind the goods.
class obj_shopback : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_shopback"; }

  protected:
    void draw_front() override {
        Game& g = game();
        auto& d = g.draw();
        int items = g.pictures().number("spr_shopshelf_items");
        if (items >= 0) d.sprite_ext(items, 0, 480, 360, 1, 1, 0, eng::c_white, 1);
        int rings = g.pictures().number("spr_shopshelf_rings");
        if (rings >= 0) d.sprite_ext(rings, 0, 480, 800, 1, 1, 0, eng::c_white, 1);
        draw_screen_title(g, 104, gs().lang > 0.5 ? "Shop" : "Tienda");
        d.colour = eng::c_white;
    }
};

void place_shop(Game& g) {
    g.gs.itempage = 0;
    g.place<obj_control>(0, 0);
    g.place<obj_shopback>(0, 0);
    g.place<obj_coin>(706, 104);
    for (double x : slot_x) {
        g.place<obj_items>(x, items_y);
        g.place<obj_buyitoms>(x, item_buttons_y);
    }
    auto& arrow = g.place<obj_itemarr>(884, items_y);
    arrow.xscale = arrow.yscale = 1.2;
    for (int r = 1; r <= 3; ++r) {
        double x = ring_kind(r).x;
        g.place<obj_ringbuy>(x, rings_y);
        g.place<obj_ringupgrade>(x, ring_buttons_y);
    }
    g.place<obj_back>(obj_back::back_x, obj_back::back_y);
}

void start_shop(Game& g) {
    g.gs.itempage = 0;
    help_msj(g, 480, item_buttons_y + 64, 1, 0, 0, 0, "Items can be used at any time game",
             "Los items pueden ser usados#en cualquier momento partida");
    help_msj(g, 480, ring_buttons_y + 64, 1, 0, 0, 0,
             "Rings generate permanent effects for all games#(only on selected hero) ",
             "Los anillos generan efectos#permanentes para todas las partidas#(solo en el heroe "
             "seleccionado)");
}

GameScreen shop_screen("rm_shop", place_shop, start_shop);

} // namespace
