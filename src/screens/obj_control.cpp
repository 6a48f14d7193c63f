/*
 * Fits the canvas to the window and paints the scrolling scenery. canvas_fit does the arithmetic
 * alone and scale_canvas hands its result to the device; backdrop_set_act fills the layers that
 * step moves and draw_backdrop paints. The layers belong to the game rather than to obj_control,
 * so other objects can change them between frames, as obj_cinematics does. create sets scroll
 * speeds by screen, and step also carries out the paid retry.
 */
#include "screens/obj_control.h"

#include <algorithm>
#include <cmath>
#include <string>

CanvasFit canvas_fit(double base_w, double base_h, double cur_w, double cur_h) {
    CanvasFit f;
    // A size of zero or less gives no usable aspect, so the base size is returned, with negative
    // values raised to 0.
    if (base_w <= 0 || base_h <= 0 || cur_w <= 0 || cur_h <= 0) {
        f.window_w = f.surface_w = std::max(0.0, base_w);
        f.window_h = f.surface_h = std::max(0.0, base_h);
        return f;
    }
    double aspect = base_w / base_h;
    // Asks what height the full width would need. For a 960 by 1280 base, an area of 1920 by 1080
    // would need 2560, so height decides and the window becomes 810 by 1080.
    if (cur_w / aspect > cur_h) {
        // Wider than the canvas: fitted by its height.
        f.window_w = cur_h * aspect;
        f.window_h = cur_h;
    } else {
        // Taller (or the same shape): fitted by its width.
        f.window_w = cur_w;
        f.window_h = cur_w / aspect;
    }
    // A window area of 1200 by 1600 still gets a 960 by 1280 surface. Window and base share one
    // aspect, so both caps take effect together.
    f.surface_w = std::min(f.window_w, base_w);
    f.surface_h = std::min(f.window_h, base_h);
    return f;
}

void scale_canvas(Game& g, double base_w, double base_h, double cur_w, double cur_h, bool centre) {
    CanvasFit f = canvas_fit(base_w, base_h, cur_w, cur_h);
    g.device().fit_canvas(f.surface_w, f.surface_h, f.window_w, f.window_h, centre);
}

void backdrop_set_act(Game& g, int act) {
    act = std::clamp(act, 0, 3);
    // Layers from 5 up and the horizontal positions stay as they were.
    for (int i = 0; i < 5; ++i) {
        auto& l = g.backdrop.layers[std::size_t(i)];
        l.picture = g.pictures().number("spr_bg" + std::to_string(act) + "_" + std::to_string(i));
        l.visible = true;
        l.alpha = 1;
        l.y = 0;
        // A layer whose picture is not found keeps its former scale.
        if (const eng::Picture* p = g.pictures().by_number(l.picture)) {
            l.xscale = eng::Engine::canvas_width / p->width;
            l.yscale = eng::Engine::canvas_height / p->height;
        }
    }
}

void draw_backdrop(Game& g) {
    // No backdrop set yet: the screen's own background colour shows.
    bool any = false;
    for (const auto& l : g.backdrop.layers)
        any = any || (l.visible && g.pictures().by_number(l.picture));
    if (!any) return;
    eng::Draw& d = g.draw();
    d.colour = g.backdrop.colour;
    d.alpha = 1;
    d.rectangle(0, 0, 960, 1280, false);
    for (const auto& l : g.backdrop.layers) {
        if (!l.visible || l.alpha <= 0) continue;
        const eng::Picture* p = g.pictures().by_number(l.picture);
        if (!p) continue;
        double w = p->width * std::abs(l.xscale), h = p->height * std::abs(l.yscale);
        // This also guards the loops below, which would not advance with a width or height of 0.
        if (w < 1 || h < 1) continue;
        // Pictures are drawn by their top left here, whatever their origin.
        double ox = p->xorig * l.xscale, oy = p->yorig * l.yscale;
        double x0 = l.htiled ? std::fmod(l.x, w) : l.x, y0 = l.vtiled ? std::fmod(l.y, h) : l.y;
        // Tiling has to start at or before the edge: with w 960 and x 130 the first tile goes to
        // -830 and the next to 130. fmod keeps the sign, so a negative offset already starts
        // there.
        if (l.htiled && x0 > 0) x0 -= w;
        if (l.vtiled && y0 > 0) y0 -= h;
        for (double y = y0; y < 1280; y += h) {
            for (double x = x0; x < 960; x += w) {
                d.sprite_ext(l.picture, 0, x + ox, y + oy, l.xscale, l.yscale, 0, eng::c_white,
                             l.alpha);
                if (!l.htiled) break;
            }
            if (!l.vtiled) break;
        }
    }
}

void obj_control::create() {
    depth = 1e9; // behind everything
    basew = curw = eng::Engine::canvas_width;
    baseh = curh = eng::Engine::canvas_height;
    const std::string& room = game().screen();
    // obj_cinematics places the layers itself on this screen and zeroes their speeds.
    if (room == "rm_cinematic") return;
    auto& ls = game().backdrop.layers;
    if (room == "rm_logo") {
        ls[1].hspeed = -0.2;
        ls[2].hspeed = -0.6;
    } else {
        // Higher layers are nearer and move faster, which gives the scenery depth.
        ls[1].hspeed = -0.4;
        ls[2].hspeed = -0.6;
        ls[3].hspeed = -0.8;
        ls[4].hspeed = -1;
    }
}

void obj_control::step() {
    // Refit when the window's usable area changed (a resize, fullscreen).
    double aw = 0, ah = 0;
    game().device().display_area(aw, ah);
    if (aw > 0 && ah > 0 && (aw != curw || ah != curh)) {
        curw = std::min(basew, aw);
        curh = std::min(baseh, ah);
        scale_canvas(game(), basew, baseh, curw, curh, true);
    }
    for (auto& l : game().backdrop.layers) {
        l.x += l.hspeed;
        l.y += l.vspeed;
        // Kept small so long sessions do not lose precision; tiling hides the wrap.
        if (l.picture < 0) continue; // an unused layer
        if (const eng::Picture* p = game().pictures().by_number(l.picture)) {
            double w = p->width * std::abs(l.xscale), h = p->height * std::abs(l.yscale);
            if (l.htiled && w >= 1) l.x = std::fmod(l.x, w);
            if (l.vtiled && h >= 1) l.y = std::fmod(l.y, h);
        }
    }
    // A paid retry from the pause menu comes back through the level to the map.
    if (game().screen() == "rm_play" && gs().resuicide > 0.5) {
        // Cleared before leaving so that one request is carried out once. Dropping the persistent
        // mark keeps the abandoned level from being resumed.
        gs().resuicide = 0;
        game().set_screen_persistent("rm_play", false);
        game().goto_screen("rm_levels");
    }
}

void obj_control::draw() {
    // The level draws its own scenery (obj_levelback) over the whole screen.
    if (game().screen() != "rm_play") draw_backdrop(game());
    if (game().screen() == "rm_info" && infoalpha > 0) {
        int pic = game().pictures().number(gs().skillsinfo > 0.5 ? "b_infobak" : "b_infobak2");
        // Stretches the picture over the whole canvas. Drawing it at its scaled origin puts its
        // top left corner at 0, 0, and the alpha is capped at 1.
        if (const eng::Picture* p = game().pictures().by_number(pic))
            game().draw().sprite_ext(pic, 0, p->xorig * 960 / p->width, p->yorig * 1280 / p->height,
                                     960 / p->width, 1280 / p->height, 0, eng::c_white,
                                     std::min(1.0, infoalpha));
    }
}

void obj_control::fields(eng::FieldSink& out) const {
    out.num("basew", basew);
    out.num("baseh", baseh);
    out.num("curw", curw);
    out.num("curh", curh);
}
