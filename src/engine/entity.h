#pragma once
// The entity base: one class per entity kind (obj_card, obj_player, ...), each
// overriding the handlers it needs. Built-in fields are what the engine itself
// uses; a kind's documented fields are plain members of its class.
#include <array>
#include <string_view>
#include <vector>

#include "engine/colour.h"

namespace eng {

class Engine;

// Receives an entity's documented fields for the driver's dump.
class FieldSink {
  public:
    virtual ~FieldSink() = default;
    virtual void num(std::string_view name, double v) = 0;
    virtual void str(std::string_view name, std::string_view v) = 0;
};

class Entity {
  public:
    static constexpr int timer_count = 12;

    virtual ~Entity() = default;
    virtual const char* kind() const = 0;

    // Handlers; each does nothing unless the kind overrides it.
    virtual void create() {}
    virtual void step() {}
    virtual void draw(); // the default draws the entity's picture
    virtual void draw_overlay() {}
    virtual void pressed() {}  // primary button pressed on this entity
    virtual void released() {} // primary button released on this entity
    virtual void entered() {}
    virtual void left() {}
    virtual void global_pressed() {}
    virtual void global_released() {}
    virtual void global_rpressed() {} // secondary button pressed anywhere
    virtual void timer(int /*i*/) {}
    virtual void animation_end() {}
    virtual void screen_end() {}
    virtual void game_end() {}
    virtual void fields(FieldSink&) const {}
    // Whether the pointer at (px, py) is over this entity; by default the
    // bounding box of its picture at its current scale.
    virtual bool hit(double px, double py) const;

    Engine& engine() const { return *engine_; }
    int id() const { return id_; }
    bool alive() const { return !dead_; }
    // Removes the entity: it is skipped from now on and freed at the end of the frame.
    void destroy();
    bool hovered() const { return hover_; }

    void set_timer(int i, int frames) {
        if (i >= 0 && i < timer_count) timers[std::size_t(i)] = frames;
    }
    int get_timer(int i) const { return i >= 0 && i < timer_count ? timers[std::size_t(i)] : -1; }

    // Bounding box of the picture at the current position and scale.
    void bbox(double& l, double& t, double& r, double& b) const;
    double picture_width() const;
    double picture_height() const;

    double x = 0, y = 0, xstart = 0, ystart = 0;
    double depth = 0; // larger is further back
    int picture = -1; // picture number, -1 none
    double frame = 0;
    double frame_speed = 0; // frames advanced per game frame
    double xscale = 1, yscale = 1, angle = 0;
    Colour tint = c_white;
    double alpha = 1;
    bool visible = true;
    bool persistent = false; // survives a change of screen
    std::array<int, timer_count> timers{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  private:
    friend class Engine;
    Engine* engine_ = nullptr;
    int id_ = 0;
    bool dead_ = false;
    bool hover_ = false;
    bool created_ = false;
    // The engine's remembered answers to "is this entity of kind k" (by the
    // engine's kind slots): -1 not asked yet, 0 no, 1 yes.
    mutable std::vector<signed char> kinds_;
};

} // namespace eng
