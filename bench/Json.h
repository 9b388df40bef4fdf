#pragma once
// A small writer of JSON text: objects, lists, numbers (shortest round trip; NaN and the
// infinities as null), texts with escapes, booleans and null.
#include <string>
#include <vector>

namespace hv::bench {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginList();
    JsonWriter& endList();
    JsonWriter& key(const std::string& name);
    JsonWriter& number(double v);
    JsonWriter& number(int v);
    JsonWriter& text(const std::string& v);
    JsonWriter& boolean(bool v);
    JsonWriter& null();

    const std::string& str() const { return out_; }

private:
    void beforeValue();
    void writeString(const std::string& v);

    std::string out_;
    std::vector<bool> first_;  // per open container: no element written yet
    bool afterKey_ = false;
};

}  // namespace hv::bench
