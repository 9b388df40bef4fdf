#include "app/PlaceFiles.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/RefinedSoundex.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxListText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"

namespace hv {

namespace {

std::string withoutAll(std::string text, std::string_view piece) {
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
    return text;
}

std::string shownWords(const std::string& field) {
    const std::string trimmed = trim(field);
    return trimmed.empty() ? " ...." : " " + KxListText::UpperCaseWords(toLowerAscii(trimmed));
}

// The name field of a line, marked with "**" for a user line; empty when the line has fewer than
// six fields.
struct Entry {
    std::string sortKey;  // the line as the search list sorts it (user lines marked)
    std::vector<std::string> fields;
    const std::string* file;
    std::string line;
    bool user;
};

PlaceHit hitOf(const Entry& e) {
    PlaceHit hit;
    hit.cells[0] = " " + KxListText::UpperCaseWords(toLowerAscii(trim(e.fields[0]))) + (e.user ? "**" : "");
    hit.cells[1] = e.fields[1];
    hit.cells[2] = e.fields[2];
    hit.cells[3] = e.fields[3];
    hit.cells[4] = shownWords(e.fields[4]);
    hit.cells[5] = shownWords(e.fields[5]);
    hit.user = e.user;
    hit.file = *e.file;
    hit.line = e.line;
    return hit;
}

}  // namespace

std::vector<std::string> placeFields(std::string_view line) { return split(withoutAll(std::string(line), "\""), ","); }

std::string placeRecordLine(const std::string& name, const std::string& zone, const std::string& longitude,
                            const std::string& latitude, const std::string& country, const std::string& state) {
    return "\"" + toUpperAscii(name) + "\",\"" + zone + "\",\"" + longitude + "\",\"" + latitude + "\",\"" + country +
           " \",\"" + state + " \"";
}

std::string placeRowText(const std::array<std::string, 6>& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? "#" : "") + trim(cells[i]);
    return withoutAll(text, "**");
}

std::string placeAngleShown(const std::string& field) {
    const auto dot = field.find('.');
    if (dot == std::string::npos || field.size() != dot + 4) return field;
    return field.substr(0, dot) + "\u00B0" + field.substr(dot + 1, 2) + "' " + field.substr(dot + 3);
}

std::string placeSearchAddress(const std::string& page, const std::string& place) {
    static const char* kHex = "0123456789ABCDEF";
    std::string query;
    for (const unsigned char c : place) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
            c == '*' || c == '_')
            query += static_cast<char>(c);
        else if (c == ' ')
            query += '+';
        else
            query += {'%', kHex[c >> 4], kHex[c & 15]};
    }
    return page + "/search.html?q=" + query + "&country=";
}

PlaceFiles::PlaceFiles(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

std::string PlaceFiles::letterFile(char initial) const {
    if (initial >= 'a' && initial <= 'z') initial = static_cast<char>(initial - 'a' + 'A');
    if (initial < 'A' || initial > 'Z') return "";
    return folder_ + "Tb" + std::string(1, initial) + ".acd";
}

std::string PlaceFiles::userFile() const { return folder_ + "USER/UserCities.acd"; }

PlaceFiles::Lines PlaceFiles::read(const std::string& path) const {
    Lines result;
    if (path.empty()) return result;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return result;
    try {
        const std::string text = KxTextFiles::Scramble(files::readAll(path));
        for (const std::string& line : split(text, "\n")) {
            std::string trimmed = trim(line);
            if (!trimmed.empty()) result.lines.push_back(std::move(trimmed));
        }
    } catch (const std::exception& e) {
        result.ok = false;
        result.error = e.what();
        result.lines.clear();
    }
    return result;
}

PlaceSearch PlaceFiles::search(std::string_view text) const {
    PlaceSearch result;
    result.key = toLowerAscii(trim(text));
    if (result.key.empty()) return result;
    const std::string master = letterFile(result.key[0]);
    const std::string user = userFile();
    const Lines masterLines = read(master);
    const Lines userLines = read(user);
    for (const Lines* l : {&masterLines, &userLines})
        if (!l->ok && result.error.empty()) result.error = l->error;

    std::vector<Entry> entries;
    auto take = [&](const Lines& lines, const std::string& file, bool marked) {
        for (const std::string& line : lines.lines) {
            Entry e{line, {}, &file, line, marked};
            if (marked) {
                const auto comma = line.find(',');
                if (comma == std::string::npos) continue;
                e.sortKey = line.substr(0, comma) + "**" + line.substr(comma);
            }
            e.fields = placeFields(line);
            if (e.fields.size() < 6) continue;
            entries.push_back(std::move(e));
        }
    };
    take(masterLines, master, false);
    take(userLines, user, true);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.sortKey < b.sortKey; });

    for (const Entry& e : entries)
        if (toLowerAscii(trim(e.fields[0])).starts_with(result.key)) result.rows.push_back(hitOf(e));
    if (!result.rows.empty()) {
        result.pass = PlaceSearch::Prefix;
        return result;
    }
    const std::string code = refinedSoundex(result.key);
    for (const Entry& e : entries) {
        std::string name = trim(e.fields[0]);
        if (const auto bracket = name.find('('); bracket != std::string::npos) name = trim(name.substr(0, bracket));
        if (refinedSoundex(name) == code) result.rows.push_back(hitOf(e));
    }
    result.pass = result.rows.empty() ? PlaceSearch::NotFound : PlaceSearch::Sound;
    return result;
}

PlaceFiles::Check PlaceFiles::check(std::array<std::string, 4>& data, std::string* error) const {
    std::replace(data[1].begin(), data[1].end(), ':', '.');
    const std::string key = toLowerAscii(trim(data[0]));
    if (key.empty()) return Check::Blank;
    bool sameName = false;
    for (const std::string& path : {letterFile(key[0]), userFile()}) {
        const Lines lines = read(path);
        if (!lines.ok && error && error->empty()) *error = lines.error;
        for (const std::string& line : lines.lines) {
            const std::vector<std::string> f = placeFields(line);
            if (f.empty() || toLowerAscii(trim(f[0])) != key) continue;
            if (f.size() >= 4 && f[1] == data[1] && f[2] == data[2] && f[3] == data[3]) return Check::Exact;
            sameName = true;
        }
    }
    return sameName ? Check::SameName : Check::NoName;
}

std::string PlaceFiles::checkQuestion(Check result, const std::string& typed) {
    const std::string first = result == Check::SameName ? "The Place data you entered does not match with the Database."
                                                        : "The Place data you entered is not in the Database.";
    return first + "\nDo you want to Search places starting with \"" + typed + "\" in the Database?";
}

int PlaceFiles::placeExistsInDb(std::array<std::string, 4>& data) const {
    std::string error;
    Check result = check(data, &error);
    if (result == Check::Blank) return 0;
    if (!error.empty()) {
        Messages::showErrorMessage(error);
        if (result == Check::NoName) result = Check::SameName;
    }
    if (result == Check::Exact) return 1;
    return Messages::showQuestionMessage(checkQuestion(result, data[0])) ? -1 : 1;
}

PlaceFiles::Outcome PlaceFiles::write(const std::string& path, std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + trim(line);
    try {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        files::writeAll(path, KxTextFiles::Scramble(text));
    } catch (const std::exception& e) {
        return {Change::Failed, e.what()};
    }
    return {Change::Done, ""};
}

PlaceFiles::Outcome PlaceFiles::add(const std::string& line) const {
    Lines current = read(userFile());
    if (!current.ok) return {Change::Failed, current.error};
    current.lines.push_back(line);
    return write(userFile(), std::move(current.lines));
}

PlaceFiles::Outcome PlaceFiles::change(const PlaceHit& hit, const std::string* line) const {
    if (hit.file != userFile() && hit.file != letterFile(hit.file.empty() ? 0 : hit.file[hit.file.size() - 5]))
        return {Change::NotFound, ""};
    Lines current = read(hit.file);
    if (!current.ok) return {Change::Failed, current.error};
    const auto at = std::find(current.lines.begin(), current.lines.end(), hit.line);
    if (at == current.lines.end()) return {Change::NotFound, ""};
    if (line && *line == *at) return {Change::Done, ""};
    if (line)
        *at = *line;
    else
        current.lines.erase(at);
    return write(hit.file, std::move(current.lines));
}

PlaceFiles::Outcome PlaceFiles::replace(const PlaceHit& hit, const std::string& line) const { return change(hit, &line); }

PlaceFiles::Outcome PlaceFiles::remove(const PlaceHit& hit) const { return change(hit, nullptr); }

}  // namespace hv
