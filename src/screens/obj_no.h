#pragma once
// The question screen's No button.
#include "screens/question_button.h"

class obj_no : public QuestionButton {
  public:
    const char* kind() const override { return "obj_no"; }

  protected:
    bool yes() const override { return false; }
};
