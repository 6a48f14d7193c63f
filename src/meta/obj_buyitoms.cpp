/*
 * Draws a buy button of the shop and sells the item it stands for. The x position fixes the slot
 * once, at creation; step then turns slot and shop page into an item entry and its price, which
 * draw shows and released passes on to the sale.
 */
#include "meta/obj_buyitoms.h"

#include <cmath>

#include "fx/draw_text_outline.h"
#include "fx/pickups.h"
#include "fx/vfx_lasting.h"
#include "meta/obj_vfx_spend.h"
#include "meta/shop.h"
#include "screens/obj_golev.h"
#include "screens/screen_look.h"
#include "state/profile.h"

void obj_buyitoms::create() {
    picture = game().pictures().number("spr_buybutton");
    depth = -30;
    slot = shop_slot_of_x(x);
    // Needs slot to be set; pos and price then match the page before the first frame.
    step();
}

void obj_buyitoms::step() {
    // The price follows the page at once, even under a resting pointer.
    pos = shop_item_entry(int(slot), gs().itempage);
    price = shop_item_price(int(pos));
}

bool obj_buyitoms::hit(double px, double py) const {
    // The area grows with the button: at scale 1 it spans 192 by 88 pixels around its centre.
    return std::fabs(px - x) <= 96 * xscale && std::fabs(py - y) <= 44 * yscale;
}

void obj_buyitoms::entered() {
    if (gs().msj < 0.5) grow_button(*this, true);
}

void obj_buyitoms::left() {
    grow_button(*this, false);
}

void obj_buyitoms::released() {
    Game& g = game();
    if (gs().msj > 0.5 || cover_exists(g) || g.screen_change_pending()) return;
    // The page may have changed since the last step, so entry and price are refreshed before the
    // sale uses them.
    step();
    const double paid = price;
    if (!shop_item_buy(g, int(pos), paid)) {
        g.audio().play("s_error", false, 1, 1);
        return;
    }
    g.create<obj_vfx_itemanim>(x, pop_y);
    spend_coins(g, x, pop_y, paid);
    g.audio().play("s_reward", false, 1, 1);
    // What was paid for is kept at once, however soon the game is closed.
    scr_savegame(g);
}

void obj_buyitoms::draw() {
    Game& g = game();
    auto& d = g.draw();
    if (picture >= 0) d.sprite_ext(picture, 0, x, y, xscale, yscale, 0, tint, alpha);
    bool afford = gs().coins >= price;
    d.font = "fnt_buttons";
    d.halign = eng::HAlign::centre;
    d.valign = eng::VAlign::middle;
    d.alpha = alpha;
    // The reddish price is only a hint; released still accepts the tap and shop_item_buy decides.
    d.colour = afford ? eng::c_white : eng::make_colour_rgb(255, 150, 130);
    draw_text_outline_transformed(g, x + 22 * xscale, y, "x " + number_text(price), 2, eng::c_black,
                                  10, xscale, yscale, 0);
    d.alpha = 1;
    d.colour = eng::c_white;
}

void obj_buyitoms::fields(eng::FieldSink& out) const {
    out.num("pos", pos);
    out.num("price", price);
}
