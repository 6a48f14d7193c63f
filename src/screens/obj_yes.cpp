#include "screens/obj_yes.h"

#include "screens/help_msj.h"
#include "screens/obj_golev.h"
#include "screens/obj_question.h"

void obj_yes::step() {
    // The hint waits until the screen has faded in, so it is seen.
    if (hinted_ || cover_exists(game())) return;
    hinted_ = true;
    obj_question* q = question();
    if (!q || q->question != Question::paid_continue) return;
    help_msj(game(), x, y - 64, 1, -1, 1, 0, "With each new attempt#the cost will be higher",
             "Con cada nuevo intento#el costo será mayor");
}
