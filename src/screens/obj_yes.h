#pragma once
// The question screen's Yes button. On the paid continue it shows, once, the
// help message that each continue costs more.
#include "screens/question_button.h"

class obj_yes : public QuestionButton {
  public:
    const char* kind() const override { return "obj_yes"; }
    void step() override;

  protected:
    bool yes() const override { return true; }

  private:
    bool hinted_ = false;
};
