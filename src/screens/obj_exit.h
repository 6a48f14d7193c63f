#pragma once
// "Erase all data" on the options screen: asks on the question screen, the
// options screen kept as it is for a No.
#include "screens/option_row.h"

class obj_exit : public OptionRow {
  public:
    const char* kind() const override { return "obj_exit"; }
    void create() override;

  protected:
    void act() override;
    std::string label() const override {
        return by_lang(gs(), "Erase all data", "Eliminar los datos");
    }
};

// Asks a question of the options screen on the question screen: the field
// that chooses it is set by the caller; the options screen is kept suspended.
void ask_from_options(Game& g);
