#pragma once
// The headless driver's command interpreter: reads one command a line and
// drives a real game on the headless platform. Tests use it in process; the
// deckwood-script front end wraps it around standard input or a file.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "game/card_setter.h"
#include "game/game.h"
#include "platform/headless/headless.h"

class ScriptRunner {
  public:
    struct Options {
        GameOptions game;
        std::string lang = "en"; // the desktop language the game sees
    };
    explicit ScriptRunner(Options options);
    ~ScriptRunner();

    Game& game() { return *game_; }
    headless::RecordingAudio& audio() { return audio_; }
    headless::FixedDevice& device() { return device_; }

    // Runs one command line. Output goes to out; false with a message in
    // error when the line is not a valid command.
    bool run_line(const std::string& line, std::ostream& out, std::string& error);
    // Runs every line of in; returns the process exit code (0 success).
    int run_stream(std::istream& in, std::ostream& out, std::ostream& err);
    bool finished() const { return finished_; }

    void frames(int n);
    void tap(double x, double y);
    std::string dump();

    // Draws the current frame into a PNG file; installed by the front end
    // that can draw offscreen.
    static std::function<bool(Game&, const std::string&)>& screenshot_hook();

  private:
    headless::RecordingAudio audio_;
    headless::FixedDevice device_;
    std::unique_ptr<eng::Canvas> metrics_; // measures text as the window does
    std::unique_ptr<Game> game_;
    int line_no_ = 0;
    bool finished_ = false;
};
