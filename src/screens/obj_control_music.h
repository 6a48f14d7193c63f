#pragma once
// The music controller: one entity for the whole game, created on the start
// screen. It cross-fades one track per group of screens, ducks the sound on
// the information and question screens, and counts the minutes played.
#include <array>
#include <string>

#include "game/game.h"

class obj_control_music : public GameEntity {
  public:
    static constexpr int track_count = 5;
    static const std::array<const char*, track_count>
        tracks; // m_logo, m_menu, m_play, m_rewards, m_runend

    const char* kind() const override { return "obj_control_music"; }
    void create() override;
    void step() override;
    void draw() override {}
    void game_end() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    std::array<double, track_count> volume{}; // each track's volume, 0 to 0.6
    double gain = 1;                          // master gain applied now
    // Whether a track belongs to a screen.
    static bool track_on(int track, const std::string& room);

  private:
    std::string room_seen_;              // the screen on_ was worked out for
    std::array<bool, track_count> on_{}; // track_on for that screen
};

// Minutes played between two clock readings (a change of day counts as the next day).
double minutes_played(const eng::ClockTime& start, const eng::ClockTime& now);

// Starts a track looping at the level the controller has reached for it (0
// for a track that is not playing; the controller then fades it in). A track
// already playing is left alone, unless only_if_silent is false: then it is
// started once more.
void start_music(Game& g, const std::string& track, bool only_if_silent = true);
// Sets the applied master gain straight to the volume setting (the question,
// information and rewards screens do this when they open).
void music_gain_to_master(Game& g);
// Creates the controller unless it exists.
obj_control_music& ensure_music_controller(Game& g);
