#pragma once
// The ad network as the game sees it: banner and interstitial on the map, a
// rewarded video that pays 25 coins. Every request may fail silently and
// replies arrive later, on the game loop; nothing in play waits for an ad.
//
// The desktop has no ad network (`make_no_ads`): every request does nothing
// and no reply ever comes, and the rewarded-video button is not placed at
// all. `ScriptedAds` answers only what it is told to (the driver's `ad`
// command and the tests), so every path of the ads can be played through.
#include <memory>
#include <string>
#include <vector>

class Game;
namespace eng {
class IniFile;
}

// Unit identifiers and link addresses, from data/services.ini; never shown.
struct AdSettings {
    std::string app_id, banner, interstitial, rewarded;
    std::string links[4]; // 0 Facebook, 1 Twitter, 2 Discord, 3 YouTube
    std::string store;    // the game's store page (the rating prompt)
    static AdSettings load(const eng::IniFile& ini);
};

// The event id of the rewarded video's replies.
inline constexpr int rewarded_event_id = 9817;

struct AdReply {
    std::string type; // "banner_load", "interstitial_load", "rewardedvideo_adloaded", ...
    bool loaded = false;
    double width = 0; // banner width, for "banner_load"
    int id = 0;       // rewarded_event_id for the rewarded video's replies
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;
    // Whether this build has an ad network at all.
    virtual bool present() const = 0;
    virtual void init(const std::string& unit, const std::string& app) = 0;
    virtual void add_banner(const std::string& unit, int kind) = 0;
    virtual void remove_banner() = 0;
    virtual void move_banner(double x, double y) = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;
    virtual void load_rewarded() = 0;
    virtual void show_rewarded() = 0;
    // Replies waiting whose type starts with prefix ("banner_", ...), oldest first.
    virtual std::vector<AdReply> take(const std::string& prefix) = 0;
};

std::unique_ptr<AdNetwork> make_no_ads();

class ScriptedAds : public AdNetwork {
  public:
    bool present() const override { return true; }
    void init(const std::string& unit, const std::string&) override { log("init " + unit); }
    void add_banner(const std::string& unit, int kind) override;
    void remove_banner() override;
    void move_banner(double x, double y) override;
    void load_interstitial() override { log("load_interstitial"); }
    void show_interstitial() override { log("show_interstitial"); }
    void load_rewarded() override { log("load_rewarded"); }
    void show_rewarded() override { log("show_rewarded"); }
    std::vector<AdReply> take(const std::string& prefix) override;

    // Queues a reply as the network would send it.
    void reply(AdReply r) { replies_.push_back(std::move(r)); }
    bool banner_shown() const { return banner_; }
    double banner_x() const { return bx_; }
    double banner_y() const { return by_; }
    // Every call made, in order ("init UNIT", "add_banner", "load_rewarded", ...).
    std::vector<std::string> calls;

  private:
    void log(std::string s);
    std::vector<AdReply> replies_;
    bool banner_ = false;
    double bx_ = 0, by_ = 0;
};

// The map screen opened: a banner and an interstitial, unless the options
// screen was just left, no level past the second has been entered yet, or
// there is no ad network. Clears `options` either way.
void ads_map_opened(Game& g);
// Places the map's rewarded-video button (only where there is an ad network)
// and its four social buttons.
void place_map_ads(Game& g);
