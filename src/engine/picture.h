#pragma once
// The picture registry: every picture has a name ("spr_card"), a number (a
// card's number is its picture's number), a size and origin, frames and tags.
// How a frame looks is a short description read from data/pictures.ini
// (emoji glyphs, painted shapes); the engine keeps it as text and the
// platform's painter turns it into pixels once.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class IniFile;

struct Picture {
    std::string name;
    int number = -1;
    double width = 64, height = 64;
    double xorig = 32, yorig = 32;
    std::vector<std::string> frames; // one description per frame
    std::vector<std::string> tags;
    double speed = 1; // default animation frames per game frame
    bool has_tag(std::string_view t) const;
    int frame_count() const { return frames.empty() ? 1 : int(frames.size()); }
};

class Pictures {
  public:
    // Loads every section of the picture table. Sections without a number get
    // numbers above every given one, in file order.
    void load(const IniFile& table);
    void add(Picture p);

    const Picture* by_number(int n) const;
    const Picture* by_name(std::string_view name) const;
    int number(std::string_view name) const; // -1 when unknown
    std::string name(int number) const;      // "" when unknown
    // Picture numbers carrying the tag, in table order.
    std::vector<int> tagged(std::string_view tag) const;
    const std::vector<Picture>& all() const { return list_; }

  private:
    std::vector<Picture> list_;
    std::unordered_map<std::string, std::size_t> by_name_;
    std::unordered_map<int, std::size_t> by_number_;
    // by_number_ again as a table for numbers below dense_limit (-1: none).
    static constexpr int dense_limit = 65536;
    std::vector<int> dense_;
    void index_numbers();
};

} // namespace eng
