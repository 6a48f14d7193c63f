#pragma once
// The help-messages switch: frame 1 on, frame 0 off; a tap flips `showmsj`
// (whatever the input hold).
#include "screens/option_row.h"

class obj_helpconfig : public OptionRow {
  public:
    const char* kind() const override { return "obj_helpconfig"; }
    void create() override;
    void step() override { frame = gs().showmsj > 0.5 ? 1 : 0; }
    void fields(eng::FieldSink& out) const override { out.num("frame", frame); }

  protected:
    void act() override;
    std::string label() const override {
        return by_lang(gs(), "Help messages", "Mensajes de ayuda");
    }
    bool ignores_hold() const override { return true; }
};
