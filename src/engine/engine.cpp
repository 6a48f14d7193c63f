#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace eng {

int Engine::next_lookup_slot() {
    static int next = 0;
    return next++;
}

namespace {

class SilentAudio : public Audio {
  public:
    void play(const std::string&, bool, double, double) override {}
    void stop(const std::string&) override {}
    bool playing(const std::string&) const override { return false; }
    void set_gain(const std::string&, double, int) override {}
    double gain(const std::string&) const override { return 0; }
    void set_master(double) override {}
    void stop_all() override {}
};

class FixedDevice : public Device {
  public:
    std::string language() const override { return "en"; }
    ClockTime clock() const override { return {}; }
    void display_area(double& w, double& h) const override {
        w = Engine::canvas_width;
        h = Engine::canvas_height;
    }
    void fit_canvas(double, double, double, double, bool) override {}
    void open_url(const std::string&) override {}
};

} // namespace

Engine::Engine(PlatformParts parts)
    : canvas_(parts.canvas ? parts.canvas : &null_canvas_), audio_(parts.audio),
      device_(parts.device), draw_(canvas_, pictures_) {
    if (!audio_) {
        silent_audio_ = std::make_unique<SilentAudio>();
        audio_ = silent_audio_.get();
    }
    if (!device_) {
        fixed_device_ = std::make_unique<FixedDevice>();
        device_ = fixed_device_.get();
    }
}

Engine::~Engine() = default;

void Engine::set_canvas(Canvas* c) {
    canvas_ = c ? c : &null_canvas_;
}

void Engine::init_entity(Entity& e, double x, double y) {
    e.engine_ = this;
    e.id_ = next_id_++;
    e.x = e.xstart = x;
    e.y = e.ystart = y;
}

void Engine::run_create(Entity& e) {
    if (e.created_) return;
    e.created_ = true;
    e.create();
}

void Engine::reorder() {
    order_.clear();
    order_.reserve(entities_.size());
    for (const auto& p : entities_) order_.push_back(p.get());
    check_ids_ascending();
}

void Engine::check_ids_ascending() {
    const bool was = ids_ascending_;
    ids_ascending_ = true;
    for (std::size_t i = 1; i < order_.size() && ids_ascending_; ++i)
        ids_ascending_ = order_[i - 1]->id_ < order_[i]->id_;
    // A lookup brought up to date by ids needs them ascending since it was built.
    if (ids_ascending_ != was) lookups_rebuilt();
}

void Engine::drop_removed(Lookup& l) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < l.owners.size(); ++i)
        if (!l.owners[i]->dead_) {
            l.owners[k] = l.owners[i];
            l.members[k] = l.members[i];
            ++k;
        }
    l.owners.resize(k);
    l.members.resize(k);
}

Entity* Engine::find(int id) const {
    if (id <= 0) return nullptr;
    const std::size_t n = order_.size();
    if (ids_ascending_) {
        // Entities are kept in creation order, so their ids ascend (until a
        // suspended screen's older entities come back after newer ones).
        Entity* const* v = order_.data();
        std::size_t lo = 0, hi = n;
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (v[mid]->id_ < id)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo < n && v[lo]->id_ == id) return v[lo]->dead_ ? nullptr : v[lo];
        return nullptr;
    }
    for (Entity* p : order_)
        if (p->id_ == id) return p->dead_ ? nullptr : p;
    return nullptr;
}

Entity* Engine::first_of_kind(std::string_view kind) const {
    KindLookup* l = nullptr;
    for (auto& k : kind_lookups_)
        if (k.kind == kind) l = &k;
    if (!l) l = &kind_lookups_.emplace_back(KindLookup{std::string(kind)});
    if (l->generation != generation_) {
        l->generation = generation_;
        l->first = nullptr;
        for (Entity* p : order_)
            if (!p->dead_ && kind == p->kind()) {
                l->first = p;
                break;
            }
    }
    return l->first;
}

std::vector<Entity*> Engine::entities() const {
    // Kept like the lookups by kind: asked every frame (the pointer looks for
    // a card under it), rebuilt only after a change.
    if (live_generation_ != generation_) {
        live_generation_ = generation_;
        live_.clear();
        for (Entity* p : order_)
            if (!p->dead_) live_.push_back(p);
    }
    return live_;
}

void Engine::goto_screen(const std::string& name) {
    if (find_screen(name)) next_screen_ = name;
}

void Engine::goto_screen_now(const std::string& name) {
    if (!find_screen(name)) return;
    next_screen_.clear();
    if (!screen_.empty()) leave_screen();
    enter_screen(name);
}

void Engine::set_screen_persistent(const std::string& name, bool on) {
    persistent_mark_[name] = on;
}

bool Engine::screen_persistent(const std::string& name) const {
    auto it = persistent_mark_.find(name);
    return it != persistent_mark_.end() && it->second;
}

void Engine::leave_screen() {
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (!order_[i]->dead_) order_[i]->screen_end();
    sweep();
    std::vector<std::unique_ptr<Entity>> keep, stay;
    for (auto& p : entities_) (p->persistent ? keep : stay).push_back(std::move(p));
    entities_ = std::move(keep);
    reorder();
    lookups_rebuilt();
    entities_changed();
    if (screen_persistent(screen_)) {
        suspended_[screen_] = std::move(stay);
    } else {
        suspended_.erase(screen_);
    }
    // Entities of a screen that is not kept are freed here (stay goes out of scope).
}

void Engine::enter_screen(const std::string& name) {
    const ScreenDef* def = find_screen(name);
    screen_ = name;
    background = def ? def->background : c_black;
    auto it = suspended_.find(name);
    if (it != suspended_.end()) {
        for (auto& p : it->second) {
            order_.push_back(p.get());
            entities_.push_back(std::move(p));
        }
        suspended_.erase(it);
        check_ids_ascending();
        lookups_rebuilt();
        // One of them may have been removed while its screen was away.
        sweep_due_ = true;
        entities_changed();
        on_screen_entered();
        return;
    }
    pending_create_.clear();
    if (def && def->place) def->place(*this);
    std::vector<int> ids;
    ids.swap(pending_create_);
    for (int id : ids)
        if (Entity* e = find(id)) run_create(*e);
    if (def && def->start) def->start(*this);
    on_screen_entered();
}

void Engine::clear_all() {
    entities_.clear();
    order_.clear();
    ids_ascending_ = true;
    lookups_rebuilt();
    entities_changed();
    suspended_.clear();
    persistent_mark_.clear();
    pending_create_.clear();
    screen_.clear();
    next_screen_.clear();
}

void Engine::sweep() {
    // Most frames remove nothing.
    if (!sweep_due_) return;
    sweep_due_ = false;
    // The lookups kept by ids must not hold an entity about to be freed.
    for (Lookup& l : lookups_)
        if (l.epoch == epoch_) drop_removed(l);
    // The survivors close up in order; order_ holds the same entities in the
    // same places, so it is read instead of the owners.
    std::size_t k = 0;
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entity* e = order_[i];
        if (e->dead_) continue;
        if (k != i) {
            entities_[k] = std::move(entities_[i]); // frees a removed entity at k
            order_[k] = e;
        }
        ++k;
    }
    entities_.resize(k);
    order_.resize(k);
    // Removing entities keeps ascending ids ascending.
    if (!ids_ascending_) check_ids_ascending();
}

void Engine::dispatch_pointer() {
    const double px = input_.x(), py = input_.y();
    // Each pass walks only the entities that existed when it started.
    std::size_t n = order_.size();
    for (std::size_t i = 0; i < n && i < order_.size(); ++i) {
        Entity& e = *order_[i];
        if (e.dead_) continue;
        bool over = e.hit(px, py);
        if (over != e.hover_) {
            e.hover_ = over;
            if (over)
                e.entered();
            else
                e.left();
        }
    }
    auto each = [&](auto&& fn) {
        std::size_t m = order_.size();
        for (std::size_t i = 0; i < m && i < order_.size(); ++i) {
            Entity& e = *order_[i];
            if (!e.dead_) fn(e);
        }
    };
    if (input_.pressed()) {
        each([&](Entity& e) {
            if (e.hit(px, py)) e.pressed();
        });
        each([](Entity& e) { e.global_pressed(); });
    }
    if (input_.released()) {
        each([&](Entity& e) {
            if (e.hit(px, py)) e.released();
        });
        each([](Entity& e) { e.global_released(); });
    }
    if (input_.pressed(Button::secondary)) each([](Entity& e) { e.global_rpressed(); });
}

void Engine::advance_animation() {
    std::size_t n = order_.size();
    for (std::size_t i = 0; i < n && i < order_.size(); ++i) {
        Entity& e = *order_[i];
        if (e.dead_ || e.frame_speed == 0 || e.picture < 0) continue;
        const Picture* pic = pictures_.by_number(e.picture);
        int frames = pic ? pic->frame_count() : 1;
        e.frame += e.frame_speed;
        if (e.frame >= frames) {
            e.frame -= frames * std::floor(e.frame / frames);
            e.animation_end();
        } else if (e.frame < 0) {
            e.frame += frames;
            e.animation_end();
        }
    }
}

void Engine::draw_pass() {
    std::vector<Entity*> order;
    order.reserve(order_.size());
    for (Entity* p : order_)
        if (!p->dead_ && p->visible) order.push_back(p);
    std::stable_sort(order.begin(), order.end(),
                     [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
    canvas_->begin_frame(background);
    for (Entity* e : order)
        if (!e->dead_) {
            draw_.reset();
            e->draw();
        }
    for (Entity* e : order)
        if (!e->dead_) {
            draw_.reset();
            e->draw_overlay();
        }
    canvas_->end_frame();
}

void Engine::frame() {
    speed_owed_ += std::clamp(frame_speed(), 1.0, 4.0);
    int n = std::max(1, int(std::floor(speed_owed_ + 1e-9)));
    speed_owed_ = std::max(0.0, speed_owed_ - n);
    for (int i = 0; i < n && !quit_; ++i) run_frame(i == n - 1);
}

void Engine::run_frame(bool draw) {
    input_.latch();
    std::size_t n = order_.size();
    for (std::size_t i = 0; i < n && i < order_.size(); ++i) {
        Entity* e = order_[i];
        if (!e->dead_) e->step();
    }
    n = order_.size();
    for (std::size_t i = 0; i < n && i < order_.size(); ++i) {
        // The entity stays in memory until the sweep, even when a timer
        // handler removes it or creates others.
        Entity* e = order_[i];
        if (e->dead_) continue;
        // Only a timer's own handler can remove the entity in this loop.
        int* left = e->timers.data();
        for (int t = 0; t < Entity::timer_count; ++t) {
            if (left[t] > 0 && --left[t] == 0) {
                left[t] = -1;
                e->timer(t);
                if (e->dead_) break;
            }
        }
    }
    dispatch_pointer();
    advance_animation();
    // Headless frames, the window's catch-up frames and the frames a sped-up
    // game runs between two shown ones show nothing: their draw handlers are
    // not run at all (a screenshot draws with render()).
    if (draw && canvas_->visible()) draw_pass();
    sweep();
    if (!next_screen_.empty()) {
        std::string to = next_screen_;
        next_screen_.clear();
        leave_screen();
        enter_screen(to);
    }
    ++frame_;
}

void Engine::end_game() {
    std::size_t n = order_.size();
    for (std::size_t i = 0; i < n && i < order_.size(); ++i)
        if (!order_[i]->dead_) order_[i]->game_end();
    quit_ = true;
}

} // namespace eng
