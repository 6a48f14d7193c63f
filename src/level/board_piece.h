#pragma once
// What a board card and the hero have in common: a place they slide to one
// eighth of the way per frame, a tint that flashes and fades back to rest, a
// long press that opens the information screen, and the look they are drawn
// with.
#include "cards/card_data.h"
#include "game/game.h"
#include "level/card_look.h"

class BoardPiece : public GameEntity, public CardData {
  public:
    void pressed() override; // starts the long press

    // Tint: col1 fades toward the resting tint col2 as colamount rises to 1.
    void flash(double colour) {
        col1 = colour;
        colamount = 0;
    }
    void advance_tint();
    double blended_tint() const;
    // Standing on its place, with no slide under way.
    bool at_rest() const;
    // Adds the catalogue data and the fields every piece has to a driver dump.
    void piece_fields(eng::FieldSink& out) const;

    double xgo = 0, ygo = 0, xgoact = 0, ygoact = 0; // slide target, last finished place
    double die = 0;
    double goinfo = 0; // a long press is pending
    double color = 16777215;
    double col1 = 16777215, col2 = 16777215, colamount = 1;

  protected:
    enum { info_timer = 1 }; // fires when the long press has been held long enough

    // One frame of a slide along x or y; true on the frame it arrives.
    bool slide_x() { return slide_axis(x, xgo, xgoact); }
    bool slide_y() { return slide_axis(y, ygo, ygoact); }
    // A press hurries a slide: the piece jumps to its target and the slide
    // ends there, as if it had run its course. Tells which axes it finished.
    struct Snapped {
        bool x = false, y = false;
    };
    Snapped snap_slide();
    // The look shared by the hero and the cards: place, scale, picture, tint and back.
    CardLook look() const;

  private:
    static bool slide_axis(double& pos, double go, double& act);
};
