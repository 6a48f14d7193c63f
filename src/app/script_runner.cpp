/*
 * Turns lines of script text into input and calls on a live game, and reports the game's condition
 * as JSON. run_stream feeds run_line, which splits a line into words, checks the number of
 * arguments, then their values, and then acts on the game. A quoted word carries a leading quote
 * mark through all of this, which is how text is told from numbers. Commands that run no frames
 * leave their effect for the frames of a later command. Dumping empties the logs it reports, so
 * the place of a dump in a script matters.
 */
#include "app/script_runner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <type_traits>

#include "app/offscreen.h"
#include "engine/ini.h"
#include "engine/json.h"
#include "services/ads.h"

namespace {

// Splits a line into words; a word in double quotes keeps its spaces.
bool split(const std::string& line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string w;
        // A quoted word ends at its closing quote, not at a space, so "a"b gives two words. Empty
        // quotes still give a word, the bare mark, which counts as an argument.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash takes the next character as it stands, so \" puts a quote inside the
                // word. A backslash that ends the line is kept as text, and the word then fails as
                // unterminated.
                if (c == '\\' && i < line.size()) {
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                error = "unterminated string";
                return false;
            }
            out.push_back("\"" + w); // marks a quoted word
        } else {
            // A quote further inside an unquoted word is an ordinary character: ab"c stays one
            // word.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                w += line[i++];
            out.push_back(w);
        }
    }
    return true;
}

// Refuses a quoted word even when it holds digits, so "5" in quotes is text.
bool number(const std::string& w, double& v) {
    return !w.empty() && w[0] != '"' && eng::parse_real(w, v);
}

// The match is exact, including case; k is left unset when no name matches, so the result must be
// checked before k is used.
bool key_by_name(const std::string& n, eng::Key& k) {
    static const std::pair<const char*, eng::Key> keys[] = {
        {"left", eng::Key::left}, {"right", eng::Key::right},   {"up", eng::Key::up},
        {"down", eng::Key::down}, {"space", eng::Key::space},   {"r", eng::Key::r},
        {"y", eng::Key::y},       {"u", eng::Key::u},           {"i", eng::Key::i},
        {"o", eng::Key::o},       {"escape", eng::Key::escape}, {"f11", eng::Key::f11},
        {"w", eng::Key::w},       {"a", eng::Key::a},           {"s", eng::Key::s},
        {"d", eng::Key::d},       {"tab", eng::Key::tab},       {"enter", eng::Key::enter},
        {"1", eng::Key::k1},      {"2", eng::Key::k2},          {"3", eng::Key::k3},
        {"f", eng::Key::f},       {"0", eng::Key::k0},          {"4", eng::Key::k4},
        {"5", eng::Key::k5},      {"6", eng::Key::k6},          {"7", eng::Key::k7},
        {"8", eng::Key::k8},      {"9", eng::Key::k9},          {"backspace", eng::Key::backspace}};
    for (auto& [name, key] : keys)
        if (n == name) {
            k = key;
            return true;
        }
    return false;
}

// Lets an entity write its own fields into the JSON object that dump has open at that moment. It
// keeps a reference, so the writer must outlive it.
class JsonFields : public eng::FieldSink {
  public:
    explicit JsonFields(eng::Json& j) : j_(j) {}
    void num(std::string_view n, double v) override { j_.field(n, v); }
    void str(std::string_view n, std::string_view v) override { j_.field(n, v); }

  private:
    eng::Json& j_;
};

template <class T> struct is_value_array : std::false_type {};
template <class T, std::size_t N> struct is_value_array<ValueArray<T, N>> : std::true_type {};

// The shape of each field is chosen at compile time from its type: numbers and strings are written
// as they are, a KvMap becomes an object, and what is left becomes an array.
void state_json(GameState& s, eng::Json& j) {
    j.begin_object();
    s.visit([&](const char* name, auto& f) {
        using T = std::decay_t<decltype(f)>;
        j.key(name);
        if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
            j.value(f);
        } else if constexpr (std::is_same_v<T, KvMap>) {
            j.begin_object();
            for (auto& [k, v] : f) j.field(k, v);
            j.end_object();
        } else {
            j.begin_array();
            for (auto& v : f.values()) j.value(v);
            j.end_array();
        }
    });
    j.end_object();
}

// Sets a state field from the driver: "name" or "name[index]".
bool set_field(GameState& s, const std::string& target, const std::string& word,
               std::string& error) {
    std::string name = target, index;
    bool indexed = false;
    // For "name[12]" the bracket is at 4 and the size is 8, so the index is the 2 characters from
    // position 5. Checking the last character first keeps that length from going below 0.
    if (auto b = target.find('['); b != std::string::npos) {
        if (target.back() != ']') {
            error = "bad index in " + target;
            return false;
        }
        name = target.substr(0, b);
        index = target.substr(b + 1, target.size() - b - 2);
        indexed = true;
    }
    bool quoted = !word.empty() && word[0] == '"';
    std::string text = quoted ? word.substr(1) : word;
    double num = 0;
    // A quoted word is not tried as a number, so a numeric field rejects "5" in quotes and a
    // string field rejects a bare 5.
    bool isnum = !quoted && eng::parse_real(word, num);
    bool found = false, ok = false;
    s.visit([&](const char* n, auto& f) {
        // The visit runs on over the remaining fields after a match; this makes them do nothing.
        if (found || name != n) return;
        found = true;
        using T = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<T, double>) {
            if (!indexed && isnum)
                f = num, ok = true;
            else
                error = indexed ? name + " takes no index" : name + " needs a number";
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!indexed && quoted)
                f = text, ok = true;
            else
                error =
                    indexed ? name + " takes no index" : name + " needs a string in double quotes";
        } else if constexpr (std::is_same_v<T, KvMap>) {
            // The index is the key's text, not parsed as a number, and a key not yet in the map is
            // added.
            if (indexed && isnum)
                f[index] = num, ok = true;
            else
                error = name + " needs [key] and a number";
        } else {
            double i = 0;
            // With 4 elements, 0 to 3 pass while 4, -1 and 1.5 fail. Comparing with the floor also
            // turns away a NaN, which the range tests alone would let through.
            if (!indexed || !eng::parse_real(index, i) || i < 0 || i >= double(f.size()) ||
                i != std::floor(i)) {
                error = name + " needs an index from 0 to " + std::to_string(f.size() - 1);
                return;
            }
            using E = std::decay_t<decltype(f[0])>;
            if constexpr (std::is_same_v<E, double>) {
                if (isnum)
                    f[i] = num, ok = true;
                else
                    error = name + " needs a number";
            } else {
                if (quoted)
                    f[i] = text, ok = true;
                else
                    error = name + " needs a string in double quotes";
            }
        }
    });
    if (!found) error = "unknown state field " + name;
    return ok;
}

} // namespace

// A static inside the function exists from the first call on, whatever the order of start-up. It
// is shared by all runners and handed out by reference so that callers can assign it.
std::function<bool(Game&, const std::string&)>& ScriptRunner::screenshot_hook() {
    static std::function<bool(Game&, const std::string&)> hook;
    return hook;
}

// The game gets pointers to audio_ and device_, so these members must be declared before game_ and
// thus be destroyed after it. The same holds for metrics_.
ScriptRunner::ScriptRunner(Options options) {
    device_.lang = options.lang;
    eng::PlatformParts parts;
    parts.audio = &audio_;
    parts.device = &device_;
    game_ = std::make_unique<Game>(parts, options.game);
    // Text is laid out with the real fonts' metrics, and screenshots can be taken.
    metrics_ = make_text_metrics(game_->data_dir());
    // The font data is found through the game's own data directory, so the canvas can be set only
    // once the game is built, but it is in place before start().
    game_->set_canvas(metrics_.get());
    // A hook that is already set is kept, so a caller can put in its own before making a runner.
    if (!screenshot_hook()) install_offscreen_screenshots();
    game_->start();
}

ScriptRunner::~ScriptRunner() = default;

// Stops early once the game asks to quit, so fewer than n frames may run; zero or a negative n
// runs none.
void ScriptRunner::frames(int n) {
    for (int i = 0; i < n && !game_->quit_requested(); ++i) game_->frame();
}

// Press and release get a frame each; with both before a single frame, the game would have no
// frame in which the button is held.
void ScriptRunner::tap(double x, double y) {
    game_->input().pointer_move(x, y);
    game_->input().player_pointer();
    game_->input().button_down(eng::Button::primary);
    frames(1);
    game_->input().button_up(eng::Button::primary);
    frames(1);
}

std::string ScriptRunner::dump() {
    Game& g = *game_;
    eng::Json j;
    j.begin_object();
    j.field("frame", double(g.frame_number()));
    j.field("room", g.screen());
    j.key("state");
    state_json(g.gs, j);
    j.key("entities").begin_array();
    JsonFields sink(j);
    for (eng::Entity* e : g.entities()) {
        j.begin_object();
        j.field("kind", e->kind());
        j.field("id", double(e->id()));
        j.field("x", e->x);
        j.field("y", e->y);
        j.field("depth", e->depth);
        e->fields(sink);
        j.end_object();
    }
    j.end_array();
    j.key("sounds").begin_array();
    std::vector<std::string> music;
    for (auto& p : audio_.take_plays()) {
        // Names starting with "m_" are held back because the sounds array must be closed before
        // the music array can be opened.
        if (p.name.rfind("m_", 0) == 0)
            music.push_back(p.name);
        else
            j.value(p.name);
    }
    j.end_array();
    for (auto& m : g.music_log) music.push_back(m);
    g.music_log.clear();
    j.key("music").begin_array();
    for (auto& m : music) j.value(m);
    j.end_array();
    // Service calls are already JSON objects.
    std::string out = j.str();
    // Joins ready-made JSON without quoting it again: two entries a and b give [a,b] and an empty
    // log gives []. The log is cleared, so the next dump lists only later calls.
    auto raw_list = [](std::vector<std::string>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + v[i];
        v.clear();
        return s + "]";
    };
    out += ",\"achievements\":" + raw_list(g.achievement_log);
    out += ",\"analytics\":" + raw_list(g.analytics_log);
    // The key "ads" is missing altogether when another ad network is in use.
    if (auto* ads = dynamic_cast<ScriptedAds*>(&g.ads())) {
        eng::Json a;
        a.begin_array();
        for (auto& c : ads->calls) a.value(c);
        a.end_array();
        ads->calls.clear();
        out += ",\"ads\":" + a.str();
    }
    // The text was taken from the writer while the outer object was still open, so the lists could
    // be added to it; this closes it.
    out += "}";
    return out;
}

bool ScriptRunner::run_line(const std::string& raw, std::ostream& out, std::string& error) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t first = line.find_first_not_of(" \t");
    // A # starts a comment only as the first character after the indent; later in a line it is
    // part of a word.
    if (first == std::string::npos || line[first] == '#') return true;
    std::vector<std::string> w;
    if (!split(line, w, error)) return false;
    const std::string& cmd = w[0];
    // Counts the words after the command, both bounds included: need(3, 4) accepts 3 or 4 and
    // otherwise reports "takes 3 to 4 argument(s)".
    auto need = [&](std::size_t lo, std::size_t hi) {
        if (w.size() - 1 < lo || w.size() - 1 > hi) {
            error =
                cmd + " takes " +
                (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
                " argument(s)";
            return false;
        }
        return true;
    };
    // Reads w without checking its size, so need() must have passed first; its upper bound also
    // keeps n within the 4 places of v.
    auto nums = [&](std::size_t from, std::size_t n, double* v) {
        for (std::size_t i = 0; i < n; ++i)
            if (!number(w[from + i], v[i])) {
                error = cmd + ": '" + w[from + i] + "' is not a number";
                return false;
            }
        return true;
    };
    eng::Input& in = game_->input();
    double v[4] = {0, 0, 0, 0};
    if (cmd == "frames") {
        if (!need(1, 1) || !nums(1, 1, v)) return false;
        // The upper limit keeps the cast to int in range, and a fraction such as 2.5 is refused,
        // not cut.
        if (v[0] < 0 || v[0] > 10'000'000 || v[0] != std::floor(v[0])) {
            error = "frames needs a whole number from 0";
            return false;
        }
        frames(int(v[0]));
    } else if (cmd == "move" || cmd == "press" || cmd == "release") {
        if (!need(2, 2) || !nums(1, 2, v)) return false;
        // No frame runs here, so a script can build a drag from press, move and release with
        // frames between them.
        in.pointer_move(v[0], v[1]);
        in.player_pointer();
        if (cmd == "press") in.button_down(eng::Button::primary);
        if (cmd == "release") in.button_up(eng::Button::primary);
    } else if (cmd == "tap") {
        if (!need(2, 2) || !nums(1, 2, v)) return false;
        tap(v[0], v[1]);
    } else if (cmd == "hold") {
        if (!need(3, 3) || !nums(1, 3, v)) return false;
        if (v[2] < 0 || v[2] > 1'000'000) {
            error = "hold needs a frame count from 0";
            return false;
        }
        in.pointer_move(v[0], v[1]);
        in.player_pointer();
        in.button_down(eng::Button::primary);
        // A fraction is cut here: 2.9 holds for 2 frames. The frame after the release lets the
        // game see it.
        frames(int(v[2]));
        in.button_up(eng::Button::primary);
        frames(1);
    } else if (cmd == "rpress") {
        if (!need(2, 2) || !nums(1, 2, v)) return false;
        in.pointer_move(v[0], v[1]);
        in.button_down(eng::Button::secondary);
        frames(1);
        in.button_up(eng::Button::secondary);
    } else if (cmd == "wheel") {
        if (!need(1, 1) || !nums(1, 1, v)) return false;
        if (std::fabs(v[0]) > 1000) {
            error = "wheel takes at most 1000 notches";
            return false;
        }
        in.wheel(v[0]);
        frames(1);
    } else if (cmd == "key" || cmd == "pad") {
        // pad: the same key played from a gamepad.
        if (!need(1, 1)) return false;
        eng::Key k;
        if (!key_by_name(w[1], k)) {
            error = "unknown key " + w[1];
            return false;
        }
        // The key is down for one frame. No frame follows its release, so that is left to the next
        // command that runs one.
        in.key_down(k, cmd == "pad");
        frames(1);
        in.key_up(k);
    } else if (cmd == "set") {
        if (!need(2, 2)) return false;
        if (!set_field(game_->gs, w[1], w[2], error)) return false;
    } else if (cmd == "goto") {
        if (!need(1, 1)) return false;
        // Checked first so that a mistyped name becomes a script error and no screen change is
        // tried.
        if (!eng::find_screen(w[1])) {
            error = "unknown screen " + w[1];
            return false;
        }
        game_->goto_screen_now(w[1]);
    } else if (cmd == "card") {
        if (!need(3, 4) || !nums(1, w.size() - 1, v)) return false;
        // Stays empty unless a fourth number is given, so an explicit value of 0 differs from no
        // value.
        std::optional<double> value;
        if (w.size() == 5) value = v[3];
        // A setter that is not installed and one that returns false give the same error.
        if (!driver_card_setter() || !driver_card_setter()(*game_, v[0], v[1], int(v[2]), value)) {
            error = "card: there is no board card here (is the level screen open?)";
            return false;
        }
    } else if (cmd == "call") {
        if (!need(1, 1)) return false;
        auto it = game_functions().find(w[1]);
        if (it == game_functions().end()) {
            error = "unknown function " + w[1];
            return false;
        }
        it->second(*game_);
    } else if (cmd == "dump") {
        if (!need(0, 0)) return false;
        out << dump() << '\n';
    } else if (cmd == "screenshot") {
        if (!need(1, 1)) return false;
        std::string file = w[1][0] == '"' ? w[1].substr(1) : w[1];
        if (!screenshot_hook() || !screenshot_hook()(*game_, file)) {
            error = "screenshot: could not write " + file;
            return false;
        }
    } else if (cmd == "ad") {
        // A reply of the scripted ad network: ad TYPE [LOADED [WIDTH]].
        auto* ads = dynamic_cast<ScriptedAds*>(&game_->ads());
        if (!ads) {
            error = "ad needs the scripted ad network (--ads scripted)";
            return false;
        }
        if (!need(1, 3) || !nums(2, w.size() - 2, v)) return false;
        AdReply r;
        r.type = w[1][0] == '"' ? w[1].substr(1) : w[1];
        // Left-out arguments mean not loaded and width 0: "ad T" is a failed load, "ad T 1 320" a
        // loaded ad 320 wide.
        r.loaded = w.size() > 2 && v[0] > 0.5;
        r.width = w.size() > 3 ? v[1] : 0;
        if (r.type.rfind("rewardedvideo_", 0) == 0) r.id = rewarded_event_id;
        ads->reply(r);
    } else if (cmd == "online") {
        if (!need(1, 1) || !nums(1, 1, v)) return false;
        device_.is_online = v[0] > 0.5;
    } else if (cmd == "quit") {
        if (!need(0, 0)) return false;
        // Setting finished_ ends the loop in run_stream and keeps it from ending the game a second
        // time.
        game_->end_game();
        finished_ = true;
    } else {
        error = "unknown command " + cmd;
        return false;
    }
    // A program driving this over a pipe gets the answer before it has to send its next command.
    out.flush();
    return true;
}

// The first bad line stops the run with code 2 and its message, and later lines are not read.
// Input that ends without "quit" still ends the game and returns 0.
int ScriptRunner::run_stream(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    while (!finished_ && std::getline(in, line)) {
        // Blank and comment lines count too, so the number matches the script as an editor shows
        // it. The count carries on if another stream is run.
        ++line_no_;
        std::string error;
        if (!run_line(line, out, error)) {
            err << "deckwood-script: line " << line_no_ << ": " << error << '\n';
            return 2;
        }
        out.flush();
    }
    if (!finished_) game_->end_game();
    return 0;
}
