#pragma once
// The game's own dialog box: a message with an OK button, or a question with
// Yes and No. It stands over everything, holds the input of the screen below
// (`msj`) while it is open, and hands the answer to its caller once.
#include <functional>
#include <string>

#include "game/game.h"

class obj_dialog : public GameEntity {
  public:
    const char* kind() const override { return "obj_dialog"; }
    void create() override;
    void step() override;
    void draw() override {}
    void draw_overlay() override;
    void pressed() override;
    void released() override;
    bool hit(double, double) const override { return true; } // the whole screen
    void fields(eng::FieldSink& out) const override;

    std::string text_en, text_es;
    bool question = false;
    std::function<void(Game&, bool yes)> answer;
    double shown = 0; // grows to 1 as it opens

    // The button under (px, py): 1 Yes (or OK), 0 No, -1 none.
    int button_at(double px, double py) const;

  private:
    void close(bool yes);
    int pressed_on_ = -1;
    bool closed_ = false;
};

// A message box with an OK button.
obj_dialog& show_message(Game& g, const std::string& en, const std::string& es);
// A yes/no question; answer runs once, with the reply.
obj_dialog& ask_question(Game& g, const std::string& en, const std::string& es,
                         std::function<void(Game&, bool yes)> answer);
