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

// One line of the search list. The sort key is the line itself for a master line and the marked
// line ("NAME"**,...) for a user line; the name is lower-cased, trimmed, without quotes.
struct Entry {
    std::string_view sortKey;
    std::string_view line;
    const std::string* file;
    bool user;
    std::string name;
};

std::string nameOf(std::string_view line) {
    std::string name;
    for (const char c : line.substr(0, line.find(','))) {
        if (c == '"') continue;
        name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return trim(name);
}

// The row of a line, added to rows; nothing for a line of fewer than six fields.
void addHit(const Entry& e, std::vector<PlaceHit>& rows) {
    const std::vector<std::string> f = placeFields(e.line);
    if (f.size() < 6) return;
    PlaceHit& hit = rows.emplace_back();
    hit.cells[0] = " " + KxListText::UpperCaseWords(e.name) + (e.user ? "**" : "");
    hit.cells[1] = f[1];
    hit.cells[2] = f[2];
    hit.cells[3] = f[3];
    hit.cells[4] = shownWords(f[4]);
    hit.cells[5] = shownWords(f[5]);
    hit.user = e.user;
    hit.file = *e.file;
    hit.line = std::string(e.line);
}

}  // namespace

std::vector<std::string> placeFields(std::string_view line) {
    std::vector<std::string> fields;
    fields.reserve(6);
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        const std::string_view piece = line.substr(start, comma == std::string_view::npos ? line.size() - start : comma - start);
        std::string& field = fields.emplace_back();
        field.reserve(piece.size());
        for (const char c : piece)
            if (c != '"') field += c;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Trailing empty fields are dropped; a text without a comma stays one field, even empty.
    if (fields.size() > 1)
        while (!fields.empty() && fields.back().empty()) fields.pop_back();
    return fields;
}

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

    std::vector<std::string> marked;
    marked.reserve(userLines.lines.size());
    std::vector<Entry> entries;
    entries.reserve(masterLines.lines.size() + userLines.lines.size());
    for (const std::string& line : masterLines.lines) entries.push_back({line, line, &master, false, nameOf(line)});
    for (const std::string& line : userLines.lines) {
        const auto comma = line.find(',');
        if (comma == std::string::npos) continue;
        marked.push_back(line.substr(0, comma) + "**" + line.substr(comma));
        entries.push_back({marked.back(), line, &user, true, nameOf(line)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.sortKey < b.sortKey; });

    result.rows.reserve(entries.size());
    for (const Entry& e : entries)
        if (e.name.starts_with(result.key)) addHit(e, result.rows);
    if (!result.rows.empty()) {
        result.pass = PlaceSearch::Prefix;
        return result;
    }
    const std::string code = refinedSoundex(result.key);
    for (const Entry& e : entries) {
        std::string_view name = e.name;
        if (const auto bracket = name.find('('); bracket != std::string_view::npos) name = name.substr(0, bracket);
        if (refinedSoundex(name) == code) addHit(e, result.rows);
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
