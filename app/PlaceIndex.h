#pragma once
// One place file parsed for the search and the place check: read and unscrambled once per process
// and kept while the file keeps its size, modification time and identity (foundation's
// ResourceCache), so a line added, edited or deleted through the place database window, or a file
// replaced from outside, is seen by the next search. Every text a search or a check needs of a
// line is made once when the file is read and kept in one buffer, so a search only compares and
// copies.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class PlaceIndex {
public:
    // A piece of the index's buffer.
    struct Span {
        std::uint32_t at = 0, size = 0;
    };
    // One non-empty line of the file, trimmed.
    struct Record {
        Span line;
        Span name;       // the name field without quotes, trimmed, lower-cased
        int fields = 0;  // placeFields(line).size()
        // 1..3: the raw zone, longitude and latitude fields, for a line of four fields or more.
        // 0, 4, 5 (only for a listed line): the place row's name cell (" Kochi", a user place's
        // ending in "**"), country and state cells (" India", " ....").
        std::array<Span, 6> cells;
        Span sortKey;  // the line, or for a user line the marked line ("NAME"**,...)
        Span sound;    // the Refined Soundex code of the name cut before its first "("
    };

    // The parsed text of a file (already unscrambled); user marks the user place file's lines.
    PlaceIndex(std::string path, bool user, std::string content);
    PlaceIndex(const PlaceIndex&) = delete;
    PlaceIndex& operator=(const PlaceIndex&) = delete;

    // The kept index of the file, read again when its stamp changed. A missing file (or path "")
    // gives an empty index; so does a file that could not be read, or one of 256 MiB or more (the
    // index's offsets are 32 bits), with its reason in error; it is tried again next time.
    static std::shared_ptr<const PlaceIndex> of(const std::string& path, bool user, std::string& error);

    const std::string& path() const { return path_; }
    bool user() const { return user_; }
    std::string_view text(Span s) const { return std::string_view(buffer_).substr(s.at, s.size); }
    // Every line, in file order.
    const std::vector<Record>& records() const { return records_; }
    // The lines a search lists (six fields or more), in list order: sorted by their sort key, lines
    // of one key in file order.
    const std::vector<const Record*>& listed() const { return listed_; }

private:
    // The pieces appended to the buffer as one text; none of them may lie in the buffer.
    Span keep(std::initializer_list<std::string_view> pieces);
    void add(Span line);

    std::string path_;
    bool user_;
    std::string buffer_;  // the file's text, then every derived text
    std::vector<Record> records_;
    std::vector<const Record*> listed_;
};

}  // namespace hv
