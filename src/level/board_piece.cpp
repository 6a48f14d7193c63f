#include "level/board_piece.h"

#include <algorithm>
#include <cmath>

void BoardPiece::pressed() {
    if (gs().msj > 0.5 || gs().pause > 0.5) return;
    goinfo = 1;
    set_timer(info_timer, 30);
}

void BoardPiece::advance_tint() {
    colamount = std::min(1.0, colamount + 0.05);
}

double BoardPiece::blended_tint() const {
    return double(eng::merge_colour(eng::to_colour(col1), eng::to_colour(col2), colamount));
}

bool BoardPiece::slide_axis(double& pos, double go, double& act) {
    constexpr double tol = 1e-6;
    if (go == act) return false;
    if (std::fabs(pos - go) > tol) pos += (go - act) / 8;
    if ((go - pos) * (go - act) <= tol) {
        // Lands exactly on the target.
        pos = go;
        act = go;
        return true;
    }
    return false;
}

BoardPiece::Snapped BoardPiece::snap_slide() {
    // The slide is finished, not only shown finished: the place it left is
    // recorded as well, so a tap in the same frame closes the board up from
    // where the piece really stands.
    Snapped done;
    if (xgo != xgoact) {
        x = xgoact = xgo;
        done.x = true;
    }
    if (ygo != ygoact) {
        y = ygoact = ygo;
        done.y = true;
    }
    return done;
}

bool BoardPiece::at_rest() const {
    return x == xgo && y == ygo && x == xgoact && y == ygoact;
}

CardLook BoardPiece::look() const {
    CardLook l;
    l.x = x;
    l.y = y;
    l.xscale = xscale;
    l.yscale = yscale;
    l.picture = picture;
    l.tint = blended_tint();
    l.back = color;
    l.alpha = alpha;
    return l;
}

void BoardPiece::piece_fields(eng::FieldSink& out) const {
    card_fields(out);
    out.num("color", color);
    out.num("xgo", xgo);
    out.num("ygo", ygo);
    out.num("xgoact", xgoact);
    out.num("ygoact", ygoact);
    out.num("die", die);
    out.num("goinfo", goinfo);
    out.num("col1", col1);
    out.num("col2", col2);
    out.num("colamount", colamount);
    out.num("xscale", xscale);
}
