#pragma once
// The question screen's backdrop and question: decided once when the screen
// opens, drawn centred in the title font, dark green with a white outline,
// on a panel. It also holds whether the question has been answered, so a
// second tap on either button while the fade runs does nothing.
#include "game/game.h"
#include "screens/questions.h"
#include "screens/screen_look.h"

class obj_question : public MenuBackdrop {
  public:
    const char* kind() const override { return "obj_question"; }
    void create() override;
    void fields(eng::FieldSink& out) const override;

    Question question = Question::none;
    bool answered = false;

  protected:
    void draw_front() override;
};
