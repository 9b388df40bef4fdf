#include "app/PlaceFiles.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/PlaceIndex.h"
#include "app/RefinedSoundex.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"

namespace hv {

namespace {

std::string withoutAll(std::string text, std::string_view piece) {
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
    return text;
}

// The row of a listed line, added to rows.
void addHit(const PlaceIndex& file, const PlaceIndex::Record& r, std::vector<PlaceHit>& rows) {
    PlaceHit& hit = rows.emplace_back();
    for (std::size_t i = 0; i < r.cells.size(); ++i) hit.cells[i] = file.text(r.cells[i]);
    hit.user = file.user();
    hit.file = file.path();
    hit.line = file.text(r.line);
}

// The search list: the listed lines of the letter file and the user file merged in sort-key
// order, a letter line before a user line of the same key (the order of one stable sort of both).
template <typename Visit>
void inListOrder(const PlaceIndex& master, const PlaceIndex& user, Visit visit) {
    const auto& a = master.listed();
    const auto& b = user.listed();
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (j < b.size() && (i == a.size() || user.text(b[j]->sortKey) < master.text(a[i]->sortKey)))
            visit(user, *b[j++]);
        else
            visit(master, *a[i++]);
    }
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
    std::string masterError, userError;
    const auto master = PlaceIndex::of(letterFile(result.key[0]), false, masterError);
    const auto user = PlaceIndex::of(userFile(), true, userError);
    result.error = masterError.empty() ? userError : masterError;

    // Rows are counted first, so that the list is made once at its size.
    std::size_t count = 0;
    const std::string_view key = result.key;
    inListOrder(*master, *user,
                [&](const PlaceIndex& f, const PlaceIndex::Record& r) { count += f.text(r.name).starts_with(key); });
    if (count) {
        result.rows.reserve(count);
        inListOrder(*master, *user, [&](const PlaceIndex& f, const PlaceIndex::Record& r) {
            if (f.text(r.name).starts_with(key)) addHit(f, r, result.rows);
        });
        result.pass = PlaceSearch::Prefix;
        return result;
    }
    const std::string code = refinedSoundex(result.key);
    inListOrder(*master, *user, [&](const PlaceIndex& f, const PlaceIndex::Record& r) {
        if (f.text(r.sound) == code) addHit(f, r, result.rows);
    });
    result.pass = result.rows.empty() ? PlaceSearch::NotFound : PlaceSearch::Sound;
    return result;
}

PlaceFiles::Check PlaceFiles::check(std::array<std::string, 4>& data, std::string* error) const {
    std::replace(data[1].begin(), data[1].end(), ':', '.');
    const std::string key = toLowerAscii(trim(data[0]));
    if (key.empty()) return Check::Blank;
    bool sameName = false;
    for (const auto& [path, user] : {std::pair{letterFile(key[0]), false}, std::pair{userFile(), true}}) {
        std::string failure;
        const auto file = PlaceIndex::of(path, user, failure);
        if (!failure.empty() && error && error->empty()) *error = failure;
        for (const PlaceIndex::Record& r : file->records()) {
            if (file->text(r.name) != key) continue;
            if (r.fields >= 4 && file->text(r.cells[1]) == data[1] && file->text(r.cells[2]) == data[2] &&
                file->text(r.cells[3]) == data[3])
                return Check::Exact;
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
