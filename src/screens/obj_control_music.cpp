/*
 * Fades music by screen and lowers the master gain under two overlay screens. The controller
 * starts no track itself: start_music does, at the volume held here, and step then raises that
 * volume or lowers it to 0 and stops the track, as track_on decides. The controller is persistent,
 * so its levels carry over between screens. It also notes the clock when created, from which
 * game_end reports the minutes played.
 */
#include "screens/obj_control_music.h"

#include <algorithm>
#include <cstring>

#include "services/services.h"

namespace {
constexpr double eps = 1e-9;
constexpr double track_top = 0.6; // a track's full volume
constexpr double duck_gain = 0.2; // master gain under the overlay screens
} // namespace

const std::array<const char*, obj_control_music::track_count> obj_control_music::tracks = {
    "m_logo", "m_menu", "m_play", "m_rewards", "m_runend"};

bool obj_control_music::track_on(int track, const std::string& room) {
    // Rows follow the order of tracks. A screen may stand in several: rm_info is in the first
    // three, so whichever of those tracks is playing goes on there.
    static const std::vector<std::vector<const char*>> screens = {
        {"rm_logo", "rm_heroes", "rm_info", "rm_questions", "rm_cinematic", "rm_records"},
        {"rm_levels", "rm_shop", "rm_questions", "rm_credits", "rm_config", "rm_events",
         "rm_cardsinfo", "rm_info", "rm_records"},
        {"rm_play", "rm_info", "rm_questions"},
        {"rm_rewards", "rm_rewardview"},
        {"rm_runend", "rm_records"}};
    if (track < 0 || track >= track_count) return false;
    for (const char* s : screens[std::size_t(track)])
        if (room == s) return true;
    return false;
}

void obj_control_music::create() {
    persistent = true;
    gs().master = 1; // the start-up load then sets the saved volume
    gain = gs().master;
    engine().audio().set_master(gain);
    // Tracks begin silent, so the first one fades in.
    volume.fill(0);
    eng::ClockTime now = engine().device().clock();
    gs().hour = now.hour;
    gs().minutes = now.minute;
    gs().day = now.day;
    game().analytics().setup();
}

void obj_control_music::step() {
    Game& g = game();
    const std::string& room = g.screen();
    eng::Audio& audio = g.audio();
    // Which tracks belong to the screen is worked out again only when it changes.
    if (room != room_seen_) {
        room_seen_ = room;
        for (int t = 0; t < track_count; ++t) on_[std::size_t(t)] = track_on(t, room);
    }
    // The names as strings once: the sound's calls below take them every frame.
    static const std::array<std::string, track_count> names = [] {
        std::array<std::string, track_count> n;
        for (int t = 0; t < track_count; ++t) n[std::size_t(t)] = tracks[std::size_t(t)];
        return n;
    }();
    for (int t = 0; t < track_count; ++t) {
        double& v = volume[std::size_t(t)];
        const std::string& name = names[std::size_t(t)];
        const bool on = on_[std::size_t(t)];
        if (on) {
            // From silence to 0.6 takes about 12 frames, and min prevents an overshoot.
            if (v < track_top - eps) v = std::min(track_top, v + 0.05);
        } else if (v > eps) {
            v = std::max(0.0, v - 0.05);
            if (v <= eps) v = 0;
        }
        // Stopping waits for silence, so leaving a track's screens gives a fade instead of a cut.
        if (v <= 0 && !on && audio.playing(name)) audio.stop(name);
        audio.set_gain(name, v, 0);
    }
    double master = std::clamp(gs().master, 0.0, 1.0);
    if (room == "rm_info" || room == "rm_questions") {
        // This branch lowers the gain and does not raise it: from 1 to 0.2 takes about 16 frames,
        // while a gain already below 0.2 stays as it is.
        if (gain > duck_gain + eps) gain = std::max(duck_gain, gain - 0.05);
    } else if (gain < master - eps) {
        // Coming back from an overlay rises in steps, whereas a reduced master takes effect at
        // once in the branch below.
        gain = std::min(master, gain + 0.05);
    } else {
        gain = master;
    }
    audio.set_master(gain);
}

double minutes_played(const eng::ClockTime& start, const eng::ClockTime& now) {
    // The minutes may differ by a negative amount that the hours make up for: 10:50 to 11:05 gives
    // -45 + 60 = 15. A changed day adds 24 hours, so 23:50 to 0:10 gives -40 + 60 = 20.
    double m = now.minute - start.minute;
    if (now.day != start.day)
        m += 60.0 * (24 + now.hour - start.hour);
    else if (now.hour != start.hour)
        m += 60.0 * (now.hour - start.hour);
    // A clock set back while playing must not take minutes away.
    return std::max(0.0, m);
}

void obj_control_music::game_end() {
    Game& g = game();
    eng::ClockTime start;
    start.hour = int(gs().hour);
    start.minute = int(gs().minutes);
    start.day = int(gs().day);
    double played = minutes_played(start, g.device().clock());
    if (played > 0) achievement_increment(g, 43, played);
    std::string item = engagement_item(g.screen());
    if (!item.empty()) analytics_resource(g, "sink", "Engagement", 1, "CEngagement", item);
    // Comes last so that the achievement and the analytics entry are handed over before the flush.
    g.services().flush();
}

void obj_control_music::fields(eng::FieldSink& out) const {
    for (int t = 0; t < track_count; ++t)
        out.num(std::string("volume_") + tracks[std::size_t(t)], volume[std::size_t(t)]);
    out.num("gain", gain);
}

void start_music(Game& g, const std::string& track, bool only_if_silent) {
    if (only_if_silent && g.audio().playing(track)) return;
    // Starting at the controller's own volume avoids a jump when step next sets the gain. Without
    // a controller, or for a name not in tracks, the track starts at 0.
    double v = 0;
    if (auto* m = g.first<obj_control_music>())
        for (int t = 0; t < obj_control_music::track_count; ++t)
            if (track == obj_control_music::tracks[std::size_t(t)]) v = m->volume[std::size_t(t)];
    g.audio().play(track, true, v, 1);
}

void music_gain_to_master(Game& g) {
    // Skips the gradual rise in step. On an overlay screen step will lower the gain again from
    // here.
    if (auto* m = g.first<obj_control_music>()) {
        m->gain = std::clamp(g.gs.master, 0.0, 1.0);
        g.audio().set_master(m->gain);
    }
}

obj_control_music& ensure_music_controller(Game& g) {
    // Looks for an existing controller first, because two would each set the same gains every
    // frame from their own volumes.
    if (auto* m = g.first<obj_control_music>()) return *m;
    return g.create<obj_control_music>(0, 0);
}
