/*
 * Appends JSON text to one string as the calls arrive, with no tree in between. A stack with one
 * flag per open container decides where commas go, and a second flag marks that a key is waiting
 * for its value. The caller must balance begin and end calls and write a key before each value in
 * an object, as neither is checked.
 */
#include "bench/Json.h"

#include <cmath>
#include <cstdio>

#include "foundation/JavaText.h"

namespace hv::bench {

// A value after a key takes no comma, since the key already placed it. Two members come out as
// {"a":1,"b":2}, the comma being written by the second key.
void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    // Pushed after beforeValue, so that the comma is decided by the enclosing container.
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginList() {
    beforeValue();
    out_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endList() {
    out_ += ']';
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(const std::string& name) {
    beforeValue();
    writeString(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::number(double v) {
    // Tested before beforeValue because null() calls it too; calling it twice would add a stray
    // comma in a list.
    if (!std::isfinite(v)) return null();
    beforeValue();
    out_ += doubleToString(v);
    return *this;
}

JsonWriter& JsonWriter::number(int v) {
    beforeValue();
    out_ += std::to_string(v);
    return *this;
}

JsonWriter& JsonWriter::text(const std::string& v) {
    beforeValue();
    writeString(v);
    return *this;
}

void JsonWriter::writeString(const std::string& v) {
    out_ += '"';
    // Unsigned, so that bytes from 0x80 up do not turn negative and get escaped; UTF-8 text passes
    // through unchanged.
    for (unsigned char c : v) {
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += static_cast<char>(c);
                }
        }
    }
    out_ += '"';
}

JsonWriter& JsonWriter::boolean(bool v) {
    beforeValue();
    out_ += v ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    out_ += "null";
    return *this;
}

}  // namespace hv::bench
