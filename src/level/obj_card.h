#pragma once
// A card on the level's board: dealt from the deck pile, flies to its place,
// turns face up, slides as the board closes up, dies and is replaced.
#include "level/board_piece.h"

class obj_card : public BoardPiece {
  public:
    const char* kind() const override { return "obj_card"; }
    void create() override;
    void step() override;
    void draw() override {} // cards are drawn by the hero, in board order
    void released() override;
    void entered() override;
    void left() override;
    void global_pressed() override;
    void global_released() override;
    void timer(int i) override;
    void fields(eng::FieldSink& out) const override;
    bool hit(double px, double py) const override;

    // Card drawing, run by the hero's draw for each card.
    void draw_card();
    bool is_boss() const;
    bool next_to_hero() const;

    double captionfull = 1;
    double mov = 0; // 0 in the pile, 1 flying, 2 in place
    double xst = 0;
    double over = 0;
    double skiller = 0;
    double mimicimg = 0;
    double burn = 0;
    double lastcolor = 0; // colour tried last by a re-draw
    // Once-only flags of a dying card.
    bool weapon_credited = false, kill_registered = false, counted = false, combo_checked = false;
    bool boss_died = false;
    bool isnew = false, new_shown = false; // first sighting

  private:
    void step_alive();
    void step_dying();
    // The once-only bookkeeping of a card that has died: weapon credit, the
    // kill record and combo, the combo break and the quota count.
    void book_death();
    void land();
    void remove_dead();
    void open_from_tap(class obj_player& hero);
};
