#pragma once
// The place files and their search, without windows: the master letter files TbA.acd .. TbZ.acd
// and the user's USER/UserCities.acd below one place folder, main-scrambled, one record a line.
// The search and the place check parse each file once and keep it while it stays unchanged
// (app/PlaceIndex). Every row a search gives keeps the file and the exact line it came from, so
// that Edit and Delete change that line in that file only. A missing file is empty; a file that
// could not be read is reported and never rewritten; a line of fewer than six fields is skipped.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// The fields of a record line: every double quote removed, split at ",", trailing empties dropped.
std::vector<std::string> placeFields(std::string_view line);
// The record line of six fields; country and state each get one blank inside their quotes.
std::string placeRecordLine(const std::string& name, const std::string& zone, const std::string& longitude,
                            const std::string& latitude, const std::string& country, const std::string& state);
// The six cells trimmed and joined by "#", every "**" removed; the empty row gives "#####".
std::string placeRowText(const std::array<std::string, 6>& cells);
// "076.16E" as "076°16' E", "09.58N" as "09°58' N"; any other text unchanged.
std::string placeAngleShown(const std::string& field);

// The web place search: page + "/search.html?q=" + the place form-encoded (UTF-8) + "&country=".
std::string placeSearchAddress(const std::string& page, const std::string& place);

// One row of a search: the cells as the table shows them (" Kochi", " India"; a user place's name
// ends in "**") and where the line lies.
struct PlaceHit {
    std::array<std::string, 6> cells;
    bool user = false;
    std::string file;
    std::string line;
    std::string text() const { return placeRowText(cells); }
};

struct PlaceSearch {
    enum Pass { NoKey, Prefix, Sound, NotFound };
    Pass pass = NoKey;
    std::string key;  // trimmed, lower-cased
    std::vector<PlaceHit> rows;
    std::string error;  // a file that could not be read (the search went on without it)
};

class PlaceFiles {
public:
    // The place folder, with or without its final "/".
    explicit PlaceFiles(std::string folder);

    // The letter file of an initial (case folded); "" for one outside A-Z.
    std::string letterFile(char initial) const;
    std::string userFile() const;

    // Prefix pass over the names, then the sound-alike pass (name cut before its first "(").
    PlaceSearch search(std::string_view text) const;

    // The place check of the Generate road; data[1] has its ":" turned into "." first.
    enum class Check { Blank, Exact, SameName, NoName };
    Check check(std::array<std::string, 4>& data, std::string* error = nullptr) const;
    // The question that Generate asks for SameName and NoName.
    static std::string checkQuestion(Check result, const std::string& typed);
    // The Generate road's check: 1 when the place may be used (found, or the user declined the
    // search), -1 when the user asked for the search, 0 for a blank name; a read failure is shown
    // first and then counts as a place that does not match.
    int placeExistsInDb(std::array<std::string, 4>& data) const;

    // Add appends to the user file; replace and remove change the hit's line in the hit's file.
    enum class Change { Done, NotFound, Failed };
    struct Outcome {
        Change change = Change::Failed;
        std::string error;
    };
    Outcome add(const std::string& line) const;
    Outcome replace(const PlaceHit& hit, const std::string& line) const;
    Outcome remove(const PlaceHit& hit) const;

private:
    struct Lines {
        std::vector<std::string> lines;
        bool ok = true;
        std::string error;
    };
    Lines read(const std::string& path) const;
    Outcome change(const PlaceHit& hit, const std::string* line) const;
    static Outcome write(const std::string& path, std::vector<std::string> lines);
    std::string folder_;
};

}  // namespace hv
