#include "level/obj_nocard.h"

void obj_nocard::create() {
    picture = game().pictures().number("spr_nocard");
    frame = 2;
    depth = 50;
    // On the wide board every place holds a card and the markers stay hidden.
    visible = gs().biggame < 0.5;
}
