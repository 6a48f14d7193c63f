#pragma once
// A small JSON writer for the driver's dumps: one line, keys in the order written.
#include <string>
#include <string_view>

namespace eng {

class Json {
  public:
    Json& begin_object();
    Json& end_object();
    Json& begin_array();
    Json& end_array();
    Json& key(std::string_view k);
    Json& value(double v);
    Json& value(std::string_view s);
    Json& value(const char* s) { return value(std::string_view(s)); }
    Json& value(bool b);
    Json& null();
    template <class T> Json& field(std::string_view k, const T& v) { return key(k).value(v); }
    const std::string& str() const { return out_; }

  private:
    void sep();
    std::string out_;
    bool need_comma_ = false;
};

} // namespace eng
