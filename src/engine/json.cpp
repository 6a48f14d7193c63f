/*
 * Builds JSON text by appending to one string as the calls arrive. A single flag, set after a
 * finished value or a closed container, makes the next item write its comma first, so no stack of
 * open containers is kept. Nesting is left to the caller, who must pair each begin with its end
 * and write a key before each object member.
 */
#include "engine/json.h"

#include <cstdio>

#include "engine/ini.h"

namespace eng {

void Json::sep() {
    if (need_comma_) out_ += ',';
    need_comma_ = false;
}

Json& Json::begin_object() {
    sep();
    out_ += '{';
    return *this;
}
Json& Json::end_object() {
    out_ += '}';
    need_comma_ = true;
    return *this;
}
Json& Json::begin_array() {
    sep();
    out_ += '[';
    return *this;
}
Json& Json::end_array() {
    out_ += ']';
    need_comma_ = true;
    return *this;
}
Json& Json::key(std::string_view k) {
    // The string writer supplies comma, quotes and escapes; the flag is then cleared so no comma
    // lands between colon and value.
    value(k);
    out_ += ':';
    need_comma_ = false;
    return *this;
}
Json& Json::value(double v) {
    sep();
    out_ += format_real(v);
    need_comma_ = true;
    return *this;
}
Json& Json::value(bool b) {
    sep();
    out_ += b ? "true" : "false";
    need_comma_ = true;
    return *this;
}
Json& Json::null() {
    sep();
    out_ += "null";
    need_comma_ = true;
    return *this;
}
Json& Json::value(std::string_view s) {
    sep();
    out_ += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out_ += "\\\"";
            break;
        case '\\':
            out_ += "\\\\";
            break;
        case '\n':
            out_ += "\\n";
            break;
        case '\r':
            out_ += "\\r";
            break;
        case '\t':
            out_ += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out_ += buf;
            } else {
                out_ += char(c);
            }
        }
    }
    out_ += '"';
    need_comma_ = true;
    return *this;
}

} // namespace eng
