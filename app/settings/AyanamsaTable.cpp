/*
 * Keeps the user-defined ayanamsas as rows of text, moves them between memory and one data file,
 * and does the checks and the date preview for the entry form. Numbers are parsed only where one
 * is needed, in the preview and in the field limits, so a row may carry any text in its number
 * fields. The checks of Add and Update read the loaded rows but do not change them; altering
 * `rows` and calling save afterwards is left to the caller.
 */
#include "app/settings/AyanamsaTable.h"

#include <QByteArray>
#include <QString>
#include <cmath>

#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"

namespace hv::settings {

namespace {

// The detour through QString folds letters beyond ASCII too, so names in other scripts with upper
// and lower case also compare without regard to case.
std::string upper(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }

std::string twoDigits(int v) {
    std::string t = std::to_string(v);
    return t.size() < 2 ? std::string(2 - t.size(), '0') + t : t;
}

// The trims matter because load keeps fields exactly as read, blanks included. Joining with commas
// is unambiguous: load splits at every comma, and nameError refuses one in a new name.
std::string lineOf(const AyanamsaRow& r) { return trim(r.name) + "," + trim(r.baseYear) + "," + trim(r.precision); }

}  // namespace

std::string AyanamsaTable::path() { return kxConstants::kxAppDataPath() + "Ayanamsa.dat"; }

void AyanamsaTable::load(int* skipped) {
    // The rows go before the file is read, so when readAll throws, the table is left empty and
    // `skipped` is not written.
    rows.clear();
    int bad = 0;
    const std::vector<std::string> lines = split(files::readAll(path()), "\n");  // no empty pieces at the end
    for (const std::string& line : lines) {
        // The limit -1 keeps empty pieces at the end, so a line with a surplus trailing comma
        // yields four fields and is skipped instead of passing as three.
        const std::vector<std::string> f = split(replaceAll(line, "\"", ""), ",", -1);
        if (f.size() != 3 || trim(f[0]).empty() || trim(f[1]).empty() || trim(f[2]).empty()) {
            ++bad;
            continue;
        }
        rows.push_back({f[0], f[1], f[2]});
    }
    if (skipped) *skipped = bad;
}

std::string AyanamsaTable::save() const {
    std::string text;
    for (const AyanamsaRow& r : rows) text += "\"" + r.name + "\",\"" + r.baseYear + "\",\"" + r.precision + "\"\n";
    try {
        files::writeAll(path(), text);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// The rate is in arc seconds per year, hence the two divisions by 60. Base year 397 and rate 50 on
// 1 January 2000 give 1603.086 years, 80154.3 seconds or 22.265 degrees, shown as 22°15'54"; the
// fractions are cut off, not rounded.
std::optional<std::string> AyanamsaTable::preview(const std::string& baseYear, const std::string& precision, int month,
                                                  int day, int year) {
    int base = 0, rate = 0;
    try {
        base = parseInt(trim(baseYear));
        rate = parseInt(trim(precision));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const double years = (year - base) + month / 12.0 + day / 365.25;
    const double degrees = years * rate / 60 / 60;
    const int d = static_cast<int>(degrees);
    const double a = (degrees - d) * 60;
    int m = static_cast<int>(a);
    int s = static_cast<int>((a - m) * 60);
    if (s < 0) {
        m -= 1;
        s += 60;
    }
    return twoDigits(d) + "\xC2\xB0" + twoDigits(m) + "'" + twoDigits(s) + "\"";
}

int AyanamsaTable::monthLength(int month, int year) {
    switch (month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 2: return year % 4 == 0 ? 29 : 28;
        default: return 30;
    }
}

const std::vector<std::string>& AyanamsaTable::monthNames() {
    static const std::vector<std::string> names{"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "Decmeber"};
    return names;
}

bool AyanamsaTable::numberKey(char32_t c) { return (c >= U'0' && c <= U'9') || c == 8 || c == 10 || c == 127; }

// With limits 1 to 100, "250" becomes "100" and "0" becomes "1", while "007" is returned as typed
// because its value is in range.
std::string AyanamsaTable::limited(const std::string& text, int lo, int hi) {
    try {
        const int v = parseInt(trim(text));
        if (v > hi) return std::to_string(hi);
        if (v < lo) return std::to_string(lo);
    } catch (const std::exception&) {
    }
    return text;
}

std::string AyanamsaTable::nameError(const std::string& name) {
    bool plain = true;
    // The bytes must be unsigned: those of a multi-byte UTF-8 character are above 127 and would be
    // negative as signed chars, failing the test against 32.
    for (unsigned char c : name) plain = plain && c != ',' && c != '"' && c >= 32 && c != 127;
    // Text that is no UTF-8 would not survive the window's controls.
    const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
    if (!plain || QString::fromUtf8(bytes).toUtf8() != bytes)
        return "An ayanamsa name cannot hold a comma, a double quote or a control character";
    return "";
}

AyanamsaRow AyanamsaTable::rowOf(const std::string& name, const std::string& baseYear, const std::string& precision) {
    return {trim(name), trim(baseYear), trim(precision)};
}

std::string AyanamsaTable::addError(const std::string& name, const std::string& baseYear,
                                    const std::string& precision) const {
    if (trim(name).empty()) return "Enter a name for the ayanamsa";
    if (trim(baseYear).empty() || trim(precision).empty()) return "Enter the values !";
    if (std::string e = nameError(name); !e.empty()) return e;
    // The whole row is compared before the name alone, so an exact duplicate gets its own message
    // and a reused name with other values gets the second one.
    const std::string line = upper(lineOf(rowOf(name, baseYear, precision)));
    for (const AyanamsaRow& r : rows) {
        if (upper(lineOf(r)) == line) return "Ayanamsa already added";
        // Names compare trimmed, so a name with blanks around it is no new name.
        if (upper(trim(name)) == upper(trim(r.name))) return "Ayanamsa already exists. Please give a different name";
    }
    return "";
}

// Unlike addError, a name that is already in the table is accepted, since a row being updated
// normally keeps its name. An update that changes nothing matches its own row and is refused.
std::string AyanamsaTable::updateError(const std::string& name, const std::string& baseYear,
                                       const std::string& precision) const {
    if (trim(name).empty()) return "Enter a name for the ayanamsa";
    if (trim(baseYear).empty() || trim(precision).empty()) return "Enter the values !";
    if (std::string e = nameError(name); !e.empty()) return e;
    const std::string line = upper(lineOf(rowOf(name, baseYear, precision)));
    for (const AyanamsaRow& r : rows)
        if (upper(lineOf(r)) == line) return "Ayanamsa already added";
    return "";
}

}  // namespace hv::settings
