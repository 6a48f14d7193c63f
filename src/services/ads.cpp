/*
 * Reads the ad settings, supplies two ad networks and creates the map's ad entities and social
 * buttons. NoAds ignores requests, while ScriptedAds records them in `calls` and holds replies
 * until an entity takes those with its prefix. The map functions check present() first, so with
 * NoAds they create no ad entity.
 */
#include "services/ads.h"

#include "engine/ini.h"
#include "game/game.h"
#include "services/obj_banner.h"
#include "services/obj_inter.h"
#include "services/obj_rwvideo.h"
#include "services/obj_social.h"

// A missing key gives an empty string; the social buttons and the rating prompt open nothing for
// an empty address.
AdSettings AdSettings::load(const eng::IniFile& ini) {
    AdSettings s;
    s.app_id = ini.read_string("ads", "app_id", "");
    s.banner = ini.read_string("ads", "banner", "");
    s.interstitial = ini.read_string("ads", "interstitial", "");
    s.rewarded = ini.read_string("ads", "rewarded", "");
    const char* keys[] = {"facebook", "twitter", "discord", "youtube"};
    for (int i = 0; i < 4; ++i) s.links[i] = ini.read_string("links", keys[i], "");
    s.store = ini.read_string("links", "store", "");
    return s;
}

namespace {

class NoAds : public AdNetwork {
  public:
    bool present() const override { return false; }
    void init(const std::string&, const std::string&) override {}
    void add_banner(const std::string&, int) override {}
    void remove_banner() override {}
    void move_banner(double, double) override {}
    void load_interstitial() override {}
    void show_interstitial() override {}
    void load_rewarded() override {}
    void show_rewarded() override {}
    std::vector<AdReply> take(const std::string&) override { return {}; }
};

} // namespace

std::unique_ptr<AdNetwork> make_no_ads() {
    return std::make_unique<NoAds>();
}

void ScriptedAds::log(std::string s) {
    // A long session with a script that never looks must not grow without end.
    if (calls.size() >= 2048) calls.erase(calls.begin());
    calls.push_back(std::move(s));
}

void ScriptedAds::add_banner(const std::string& unit, int kind) {
    banner_ = true;
    log("add_banner " + unit + " " + std::to_string(kind));
}

void ScriptedAds::remove_banner() {
    banner_ = false;
    log("remove_banner");
}

void ScriptedAds::move_banner(double x, double y) {
    bx_ = x;
    by_ = y;
    log("move_banner");
}

std::vector<AdReply> ScriptedAds::take(const std::string& prefix) {
    std::vector<AdReply> out, rest;
    // rfind from position 0 matches only at the start of the type. With "banner_load" and
    // "rewardedvideo_adloaded" waiting, take("banner_") returns the first and keeps the second for
    // its own entity, both lists staying in arrival order.
    for (auto& r : replies_) (r.type.rfind(prefix, 0) == 0 ? out : rest).push_back(std::move(r));
    replies_ = std::move(rest);
    return out;
}

void ads_map_opened(Game& g) {
    GameState& s = g.gs;
    if (s.options < 0.5 && s.level > 2 && g.ads().present()) {
        g.create<obj_banner>(0, 0);
        g.create<obj_inter>(0, 0);
    }
    // Cleared after the test, so leaving the options screen holds back the ads for one map opening
    // only.
    s.options = 0;
}

void place_map_ads(Game& g) {
    if (g.ads().present()) g.create<obj_rwvideo>(110, 1000);
    // The buttons stand at x 580, 656, 732 and 808; pos picks both the picture frame and the link.
    for (int i = 0; i < 4; ++i) g.create<obj_social>(580 + 76 * i, 1240).pos = i;
}
