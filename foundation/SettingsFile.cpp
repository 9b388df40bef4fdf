#include "foundation/SettingsFile.h"

#include <iostream>

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"

namespace hv {

namespace {

// Field i of the split line, or the index error a missing field raises.
const std::string& field(const std::vector<std::string>& fields, size_t i) {
    if (i >= fields.size())
        throw IndexError("Index " + std::to_string(i) + " out of bounds for length " + std::to_string(fields.size()));
    return fields[i];
}

int intField(const std::vector<std::string>& fields, size_t i) { return parseInt(trim(field(fields, i))); }

std::string codeOf(const std::string& language) { return substring(toUpperAscii(language), 0, 3); }

}  // namespace

std::string SettingsFile::path() { return paths::userDir() + "Settings.dat"; }

std::string SettingsFile::buildLine(const std::string& language, const HoravelSettings& r) {
    std::string line = codeOf(language);
    auto add = [&line](const std::string& v) {
        line += ',';
        line += v;
    };
    add(r.AyanamsaName);
    add(std::to_string(r.Ayanamsa));
    add(std::to_string(r.AyanamsaBaseYear));
    add(std::to_string(r.AyanamsaPrecision));
    add(std::to_string(r.Chart));
    add(r.ClockType);
    add(std::to_string(r.PariyandharReqInYears));
    add(doubleToString(r.DasaBaseYear));
    add(std::to_string(r.FavourablePeriodInYears));
    add(std::to_string(r.GulikadiGroup));
    add(std::to_string(r.MercuryBeneficMethodForBhavaBala));
    add(std::to_string(r.SunriseMethod));
    add(std::to_string(r.PariyandharIncYear));
    add(std::to_string(r.CalendarType));
    add(std::to_string(r.BhavaType));
    return line;
}

HoravelSettings SettingsFile::parseLine(const std::string& line) {
    const std::vector<std::string> f = split(line, ",");
    HoravelSettings r;
    r.AyanamsaName = field(f, 1);
    r.Ayanamsa = intField(f, 2);
    r.AyanamsaBaseYear = intField(f, 3);
    r.AyanamsaPrecision = intField(f, 4);
    r.Chart = intField(f, 5);
    r.ClockType = field(f, 6);
    r.PariyandharReqInYears = intField(f, 7);
    r.DasaBaseYear = parseDouble(trim(field(f, 8)));
    r.FavourablePeriodInYears = intField(f, 9);
    r.GulikadiGroup = intField(f, 10);
    r.MercuryBeneficMethodForBhavaBala = intField(f, 11);
    r.SunriseMethod = intField(f, 12);
    r.PariyandharIncYear = intField(f, 13);
    r.CalendarType = intField(f, 14);
    r.BhavaType = intField(f, 15);
    return r;
}

HoravelSettings SettingsFile::readForLanguage(const std::string& language) {
    HoravelSettings record;
    const std::vector<std::string> lines = KxTextFiles::readFileIntoList(path(), 1);
    if (lines.size() < 2) return record;
    const std::string key = codeOf(language);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (substring(trim(lines[i]), 0, 3) != key) continue;
        record = parseLine(lines[i]);
    }
    return record;
}

std::string SettingsFile::readInterfaceLanguage() {
    try {
        const std::string text = KxTextFiles::Scramble(KxTextFiles::readFileFromDisk(path(), false));
        if (text.size() < 2) return "ENG";
        const std::vector<std::string> pieces = split(text, "\r\n");
        if (pieces.empty()) return "ENG";
        return pieces[0];
    } catch (...) {
        return "ENG";
    }
}

bool SettingsFile::replaceLanguageLine(const std::string& code, const std::string& line,
                                       const std::optional<std::string>& firstLine) {
    std::vector<std::string> lines = KxTextFiles::readFileIntoList(path(), 1);
    if (lines.empty()) {
        // Nothing was read: rewriting would lose the file's content (or make an empty one).
        std::cerr << "Settings.dat gave no lines; the settings of " << code << " were not saved\n";
        return false;
    }
    for (size_t i = 1; i < lines.size(); ++i)
        if (startsWith(lines[i], code)) lines[i] = line;
    if (firstLine) lines[0] = *firstLine;
    return writeLines(lines);
}

bool SettingsFile::writeLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += trim(lines[i]);
    }
    try {
        files::writeAll(path(), KxTextFiles::ScrambleLine(text));
        return true;
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
        return false;
    }
}

}  // namespace hv
