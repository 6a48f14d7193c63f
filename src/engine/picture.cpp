/*
 * Fills the picture registry from an ini table and answers lookups by name, number and tag. The
 * pictures sit in one list, and the two maps and the dense table hold positions in it, so they
 * must change together with it. A returned pointer aims into that list and may dangle once another
 * picture is added.
 */
#include "engine/picture.h"

#include <algorithm>
#include <sstream>

#include "engine/ini.h"

namespace eng {

bool Picture::has_tag(std::string_view t) const {
    return std::find(tags.begin(), tags.end(), t) != tags.end();
}

namespace {

void read_pair(const IniFile& f, const std::string& sec, const char* key, double& a, double& b) {
    std::string v = f.read_string(sec, key, "");
    if (v.empty()) return;
    std::replace(v.begin(), v.end(), ',', ' ');
    std::istringstream in(v);
    double x = a, y = b;
    // Both numbers must parse before either is stored, so "64" alone leaves the defaults and
    // "64,32" sets both.
    if (in >> x >> y) {
        a = x;
        b = y;
    }
}

} // namespace

void Pictures::load(const IniFile& table) {
    // This first pass finds the start for automatic numbers: given 5 and 1200 it is 1201, and with
    // none of 1000 or more it stays 1000.
    int next = 1000;
    for (const auto& sec : table.section_names())
        next = std::max(next, int(table.read_real(sec, "number", -1)) + 1);
    for (const auto& sec : table.section_names()) {
        if (sec.empty()) continue;
        Picture p;
        p.name = sec;
        p.number = int(table.read_real(sec, "number", -1));
        if (p.number < 0) p.number = next++;
        read_pair(table, sec, "size", p.width, p.height);
        // The origin defaults to the centre of the size just read, so the size has to come first.
        p.xorig = p.width / 2;
        p.yorig = p.height / 2;
        read_pair(table, sec, "origin", p.xorig, p.yorig);
        p.speed = table.read_real(sec, "speed", 1);
        std::istringstream tags(table.read_string(sec, "tags", ""));
        for (std::string t; tags >> t;) p.tags.push_back(t);
        for (int i = 0; i < 64; ++i) {
            std::string key = "frame" + std::to_string(i);
            // Frames must be numbered from 0 without a gap, as the first missing key ends the
            // list.
            if (!table.key_exists(sec, key)) break;
            p.frames.push_back(table.read_string(sec, key, ""));
        }
        add(std::move(p));
    }
}

void Pictures::add(Picture p) {
    auto it = by_name_.find(p.name);
    if (it != by_name_.end()) {
        // A repeated name keeps its list position, so positions held elsewhere stay right. The old
        // number is dropped before the new one is entered, and the dense table is then rebuilt
        // from the map.
        by_number_.erase(list_[it->second].number);
        by_number_[p.number] = it->second;
        list_[it->second] = std::move(p);
        index_numbers();
        return;
    }
    by_name_[p.name] = list_.size();
    by_number_[p.number] = list_.size();
    if (p.number >= 0 && p.number < dense_limit) {
        if (std::size_t(p.number) >= dense_.size()) dense_.resize(std::size_t(p.number) + 1, -1);
        dense_[std::size_t(p.number)] = int(list_.size());
    }
    list_.push_back(std::move(p));
}

const Picture* Pictures::by_number(int n) const {
    // Asked for every entity every frame (its hit box): small numbers, which
    // every card and picture has, are found by index.
    if (n >= 0 && std::size_t(n) < dense_.size()) {
        // A gap in the table means no such picture, so the map needs no second look.
        int i = dense_[std::size_t(n)];
        return i < 0 ? nullptr : &list_[std::size_t(i)];
    }
    auto it = by_number_.find(n);
    return it == by_number_.end() ? nullptr : &list_[it->second];
}

void Pictures::index_numbers() {
    dense_.clear();
    for (const auto& [n, i] : by_number_)
        if (n >= 0 && n < dense_limit) {
            if (std::size_t(n) >= dense_.size()) dense_.resize(std::size_t(n) + 1, -1);
            dense_[std::size_t(n)] = int(i);
        }
}

const Picture* Pictures::by_name(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : &list_[it->second];
}

int Pictures::number(std::string_view name) const {
    const Picture* p = by_name(name);
    return p ? p->number : -1;
}

std::string Pictures::name(int number) const {
    const Picture* p = by_number(number);
    return p ? p->name : std::string();
}

std::vector<int> Pictures::tagged(std::string_view tag) const {
    std::vector<int> out;
    for (const auto& p : list_)
        if (p.has_tag(tag)) out.push_back(p.number);
    return out;
}

} // namespace eng
