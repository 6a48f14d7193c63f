#pragma once
// An item flying to its slot in the items panel; credited once, on arrival
// or when the screen ends.
#include "game/game.h"

class obj_vfx_bonusitem : public GameEntity {
  public:
    const char* kind() const override { return "obj_vfx_bonusitem"; }
    void create() override;
    void step() override;
    void screen_end() override;
    void fields(eng::FieldSink& out) const override;

    int slot = -1; // item index 1..6 its picture names, -1 none
    bool arrived = false;
    bool credited = false;

  private:
    // Finds, once, the slot its picture names; false for a picture of no slot.
    bool find_slot();
    void credit();
    int page_ = 0;
    double slot_x_ = 0;
};

// Item index (1 potion ... 6 axe), page and slot x of an item picture; false
// for a picture that names no item.
bool item_slot(const std::string& picture_name, int& item, int& page, double& slot_x);
constexpr double item_slot_y = 1168;
