#pragma once
// The game-services buttons of the map and collection screens: sign-in
// (`obj_gplogin`), achievements (`obj_ach`, which also shows the version) and
// leaderboards (`obj_lead`). On the desktop the service is not available, so
// a tap asks for it and then says what is kept on this computer instead.
#include <string>

#include "game/game.h"

class ServiceButton : public GameEntity {
  public:
    void step() override;
    void draw() override;
    void draw_overlay() override;
    void pressed() override;
    void global_released() override;
    void fields(eng::FieldSink& out) const override;

    double notice = 0; // frames left showing the notice
  protected:
    // Signs in when needed; true when the service can be used now.
    bool ready();
    void show_notice();
    virtual std::string notice_text() const;
};

class obj_gplogin : public ServiceButton {
  public:
    const char* kind() const override { return "obj_gplogin"; }
    void create() override;
    void released() override;
};

class obj_ach : public ServiceButton {
  public:
    const char* kind() const override { return "obj_ach"; }
    void create() override;
    void released() override;
    void draw() override;

  protected:
    std::string notice_text() const override;
};

class obj_lead : public ServiceButton {
  public:
    const char* kind() const override { return "obj_lead"; }
    void create() override;
    void released() override;

  protected:
    std::string notice_text() const override;
};

// The version shown by the achievements button.
inline constexpr const char* game_version = "2.3.5";
