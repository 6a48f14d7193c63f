#pragma once
// The engine: the entities of the current screen, the frame loop, screen
// changes with suspension, persistent entities, input, pictures, drawing,
// sound and the random generator. It knows nothing of the game.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/audio.h"
#include "engine/backdrop.h"
#include "engine/canvas.h"
#include "engine/device.h"
#include "engine/draw.h"
#include "engine/entity.h"
#include "engine/input.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/screen.h"

namespace eng {

struct PlatformParts {
    Canvas* canvas = nullptr; // drawing; null means draw nothing
    Audio* audio = nullptr;   // null means silent
    Device* device = nullptr; // null means a fixed desktop
};

class Engine {
  public:
    static constexpr double canvas_width = 960, canvas_height = 1280;

    explicit Engine(PlatformParts parts);
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- platform
    Canvas& canvas() { return *canvas_; }
    void set_canvas(Canvas* c); // null restores drawing nothing
    Audio& audio() { return *audio_; }
    Device& device() { return *device_; }
    Input& input() { return input_; }
    // Draws that shape a run (decks, deals, maps, rolls). Seeded for scripted runs.
    Random& random() { return random_; }
    // Draws that only change the look (particles, jitter, glints); kept apart
    // so that effects never shift the run's draws.
    Random& fx_random() { return fx_random_; }
    Pictures& pictures() { return pictures_; }
    const Pictures& pictures() const { return pictures_; }
    Draw& draw() { return draw_; }

    // ---- entities
    // Creates an entity and runs its create handler at once. Created during a
    // pass, it takes part from the next pass on.
    template <class T, class... A> T& create(double x, double y, A&&... args) {
        T& e = adopt<T>(std::make_unique<T>(std::forward<A>(args)...), x, y);
        run_create(e);
        return e;
    }
    // While a screen is being placed: creates an entity whose create handler
    // runs once every entity of the screen exists.
    template <class T, class... A> T& place(double x, double y, A&&... args) {
        T& e = adopt<T>(std::make_unique<T>(std::forward<A>(args)...), x, y);
        pending_create_.push_back(e.id());
        return e;
    }
    // Live entities of a kind (or derived from it), in creation order. These
    // lookups are asked many times a frame (every flying coin looks for its
    // counter, every card for a burning boss): the list of each kind is kept
    // until an entity is created or removed, or the screen changes.
    template <class T> std::vector<T*> all() const {
        const Lookup& l = lookup<T>();
        std::vector<T*> out;
        out.reserve(l.members.size());
        for (void* p : l.members) out.push_back(static_cast<T*>(p));
        return out;
    }
    // Whether a live entity of a kind satisfies the test (no list is made;
    // the test must not create or remove entities).
    template <class T, class F> bool any(F&& test) const {
        for (void* p : lookup<T>().members)
            if (test(*static_cast<const T*>(p))) return true;
        return false;
    }
    template <class T> T* first() const {
        const Lookup& l = lookup<T>();
        return l.members.empty() ? nullptr : static_cast<T*>(l.members.front());
    }
    template <class T> bool exists() const { return first<T>() != nullptr; }
    template <class T> int count() const { return int(lookup<T>().members.size()); }
    // The first live entity whose kind() is this name (for code that must not
    // depend on the kind's class).
    Entity* first_of_kind(std::string_view kind) const;
    // The live entity of a kind whose position is nearest to (x, y); the first
    // created wins a tie.
    template <class T> T* nearest(double px, double py) const {
        T* best = nullptr;
        double bd = 0;
        for (Entity* p : order_) {
            if (p->dead_) continue;
            auto* t = dynamic_cast<T*>(p);
            if (!t) continue;
            double d = (t->x - px) * (t->x - px) + (t->y - py) * (t->y - py);
            if (!best || d < bd) {
                best = t;
                bd = d;
            }
        }
        return best;
    }
    Entity* find(int id) const; // a live entity by id, else null
    template <class T> T* find_as(int id) const { return dynamic_cast<T*>(find(id)); }
    std::vector<Entity*> entities() const; // every live entity, creation order

    // ---- screens
    const std::string& screen() const { return screen_; }
    // Changes screen at the end of the current frame.
    void goto_screen(const std::string& name);
    // Changes screen at once (the driver's goto, and start-up).
    void goto_screen_now(const std::string& name);
    bool screen_change_pending() const { return !next_screen_.empty(); }
    // A screen marked to persist is suspended when left and resumes unchanged
    // when shown again; the mark stays until cleared.
    void set_screen_persistent(const std::string& name, bool on);
    void set_screen_persistent(bool on) { set_screen_persistent(screen_, on); }
    bool screen_persistent(const std::string& name) const;
    bool screen_suspended(const std::string& name) const { return suspended_.count(name) != 0; }
    // Removes every entity, persistent ones too, and every suspended screen.
    void clear_all();

    // ---- loop
    // One frame: latch input, step, timers, pointer handlers, animation,
    // draw by depth and overlay draw (only when the canvas is shown), free
    // removed entities, change screen.
    void frame();
    // One frame of play; drawn or not.
    void run_frame(bool draw);
    long long frame_number() const { return frame_; }
    // Draws the current state again without advancing it (screenshots).
    void render() { draw_pass(); }
    // The game closes: every entity's game-end handler runs once.
    void end_game();
    bool quit_requested() const { return quit_; }
    void request_quit() { quit_ = true; }
    Colour background = c_black;
    // The backdrop layers behind the screen (drawn by the game's display controller).
    Backdrop backdrop;

  protected:
    // Called after a screen change has placed and started the new screen.
    virtual void on_screen_entered() {}
    // How many frames of play one frame of the clock runs on the current
    // screen (1 normally; more when the game is sped up). A faster game runs
    // the same frames, more of them at a time, and draws only the last.
    virtual double frame_speed() const { return 1; }

  private:
    friend class Entity;
    template <class T> T& adopt(std::unique_ptr<T> p, double x, double y) {
        T& ref = *p;
        init_entity(ref, x, y);
        entities_.push_back(std::move(p));
        order_.push_back(&ref);
        entities_changed();
        return ref;
    }
    // Any change to which entities are live makes the kept lookups stale.
    void entities_changed() { ++generation_; }
    void entity_destroyed() {
        entities_changed();
        ++removals_;
        sweep_due_ = true;
    }
    // The kept lookups are built afresh when next asked (order_ was rebuilt).
    void lookups_rebuilt() { ++epoch_; }
    // order_ again from entities_, after entities_ was rebuilt or reordered.
    void reorder();
    void check_ids_ascending();
    // A kind's live entities, brought up to date when next asked after a
    // change: removed entities are dropped and entities created since are
    // looked at, rather than every entity being asked its kind again. Only a
    // change of screen (or of the order) makes the list be built afresh.
    struct Lookup {
        unsigned long long generation = ~0ull; // generation_ when last brought up to date
        unsigned long long epoch = ~0ull;      // epoch_ when last built afresh
        unsigned long long removals = 0;       // removals_ when last brought up to date
        int last_id = 0;                       // the newest entity id looked at
        std::vector<void*> members;            // the live T*s, in creation order
        std::vector<Entity*> owners;           // the same entities, as entities
    };
    // Drops a lookup's removed members.
    static void drop_removed(Lookup& l);
    // Each kind asked for gets a slot of its own, once for the process.
    static int next_lookup_slot();
    template <class T> static std::size_t lookup_slot() {
        static const int slot = next_lookup_slot();
        return std::size_t(slot);
    }
    // Whether an entity is a T (or derived from it); each entity remembers
    // the answer, so a kind is looked up by a cast only once per entity.
    template <class T> static bool is_a(const Entity& e) {
        if constexpr (std::is_base_of_v<T, Entity>) {
            return true; // every entity is one
        } else {
            const std::size_t slot = lookup_slot<T>();
            if (slot >= e.kinds_.size()) e.kinds_.resize(slot + 1, -1);
            signed char& m = e.kinds_[slot];
            if (m < 0) m = dynamic_cast<const T*>(&e) ? 1 : 0;
            return m != 0;
        }
    }
    template <class T> const Lookup& lookup() const {
        const std::size_t slot = lookup_slot<T>();
        if (slot >= lookups_.size()) lookups_.resize(slot + 1);
        Lookup& l = lookups_[slot];
        if (l.generation == generation_) return l;
        std::size_t from = 0; // the first entity of order_ to look at
        if (l.epoch != epoch_ || !ids_ascending_) {
            l.epoch = epoch_;
            l.members.clear();
            l.owners.clear();
        } else {
            if (l.removals != removals_) drop_removed(l);
            // Ids ascend along order_: the entities created since are at its end.
            from = order_.size();
            while (from > 0 && order_[from - 1]->id_ > l.last_id) --from;
        }
        for (std::size_t i = from; i < order_.size(); ++i) {
            Entity* p = order_[i];
            if (!p->dead_ && is_a<T>(*p)) {
                l.members.push_back(static_cast<T*>(p));
                l.owners.push_back(p);
            }
        }
        l.generation = generation_;
        l.removals = removals_;
        l.last_id = order_.empty() ? 0 : order_.back()->id_;
        return l;
    }
    struct KindLookup {
        std::string kind;
        unsigned long long generation = ~0ull;
        Entity* first = nullptr;
    };
    void init_entity(Entity& e, double x, double y);
    void run_create(Entity& e);
    void enter_screen(const std::string& name);
    void leave_screen();
    void sweep();
    void dispatch_pointer();
    void advance_animation();
    void draw_pass();

    Canvas* canvas_;
    NullCanvas null_canvas_;
    Audio* audio_;
    Device* device_;
    std::unique_ptr<Audio> silent_audio_;
    std::unique_ptr<Device> fixed_device_;
    Input input_;
    Random random_;
    Random fx_random_;
    double speed_owed_ = 0; // frames of play owed by a sped-up game
    Pictures pictures_;
    Draw draw_;

    std::vector<std::unique_ptr<Entity>> entities_;
    // The same entities as plain pointers, in the same order: the frame's
    // passes walk this many times a frame, and a plain pointer is far cheaper
    // to follow than an owner where nothing is inlined (the sanitized test
    // build).
    std::vector<Entity*> order_;
    bool sweep_due_ = false;    // an entity was removed since the last sweep
    bool ids_ascending_ = true; // order_'s ids ascend (find searches by halves)
    std::vector<int> pending_create_;
    std::map<std::string, std::vector<std::unique_ptr<Entity>>> suspended_;
    std::map<std::string, bool> persistent_mark_;
    std::string screen_;
    std::string next_screen_;
    int next_id_ = 100001;
    long long frame_ = 0;
    unsigned long long generation_ = 0;
    unsigned long long epoch_ = 0;    // see Lookup
    unsigned long long removals_ = 0; // entities removed, ever
    mutable std::vector<Lookup> lookups_;
    mutable std::vector<Entity*> live_; // entities(), kept
    mutable unsigned long long live_generation_ = ~0ull;
    mutable std::vector<KindLookup> kind_lookups_;
    bool quit_ = false;
    bool in_pass_ = false;
};

} // namespace eng
