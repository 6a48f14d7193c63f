#pragma once
// What the Yes and No buttons share: the green or red button with its label,
// growing under the pointer, answering on the first accepted tap only.
#include "game/game.h"

class obj_question;

class QuestionButton : public GameEntity {
  public:
    void create() override;
    void entered() override;
    void left() override;
    void released() override;
    void draw() override;
    bool hit(double px, double py) const override;
    void fields(eng::FieldSink& out) const override;

    bool clicked = false; // this button gave the answer

  protected:
    virtual bool yes() const = 0;
    obj_question* question() const;
};
