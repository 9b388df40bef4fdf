// placegen <names file> <out folder>: the master place files TbA.acd .. TbZ.acd (each letter, even
// empty) and an empty USER/UserCities.acd, main-scrambled, lines sorted and joined with CR LF.
// One city a line in the place record form; its zone is the lower of its UTC offsets on 15 January
// and 15 July 2025, so summer time (and Ireland's negative winter saving) never counts. Cities whose
// folded name does not begin with A-Z or whose zone is none of the program's 50 are left out and
// counted. A failure goes to standard error with status 1.
#include <geonames.h>

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/kxConstants.h"

namespace {

struct City {
    std::string name, zone, longitude, latitude, country, state;
    unsigned population = 0;
};

// ASCII form of a table text: diacritics dropped, a few letters spelt out, every other character
// but letters, digits, blank and - . ( ) a blank; runs of blanks made one, ends trimmed.
std::string fold(const char* utf8) {
    QString text = QString::fromUtf8(utf8 ? utf8 : "");
    text.replace(QChar(0x259), "e").replace(QChar(0x18F), "E");  // schwa
    text.replace(QChar(0x142), "l").replace(QChar(0x141), "L");
    text.replace(QChar(0xDF), "ss");
    text.replace(QChar(0xF8), "o").replace(QChar(0xD8), "O");
    text.replace(QChar(0x111), "d").replace(QChar(0x110), "D");
    text.replace(QChar(0x131), "i");
    const QString split = text.normalized(QString::NormalizationForm_KD);
    std::string out;
    for (const QChar c : split) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        const char16_t u = c.unicode();
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                          u == ' ' || u == '-' || u == '.' || u == '(' || u == ')';
        const char ch = keep ? static_cast<char>(u) : ' ';
        if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(ch);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// "hh.mmE" / "hh.mmW" of the lower offset, or "" when that zone is not one of the program's 50.
std::string zoneOf(const char* iana) {
    const QTimeZone tz(QByteArray(iana ? iana : ""));
    if (!tz.isValid()) return "";
    const QDateTime jan(QDate(2025, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime jul(QDate(2025, 7, 15), QTime(12, 0), Qt::UTC);
    const int seconds = std::min(tz.offsetFromUtc(jan), tz.offsetFromUtc(jul));
    const int minutes = std::abs(seconds) / 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d%c", minutes / 60, minutes % 60, seconds < 0 ? 'W' : 'E');
    for (const std::string& entry : hv::kxConstants::kxTimeZone)
        if (entry.compare(0, 6, text) == 0) {
            std::string zone = text;
            zone[2] = '.';
            return zone;
        }
    return "";
}

// Degrees and minutes, the minutes rounded with carry into the degrees.
std::string angle(double value, int degreeDigits, char positive, char negative) {
    const long total = std::lround(std::fabs(value) * 60.0);
    char text[24];
    std::snprintf(text, sizeof text, "%0*ld.%02ld%c", degreeDigits, total / 60, total % 60,
                  value < 0 ? negative : positive);
    return text;
}

std::string line(const City& c, const std::string& name) {
    return "\"" + name + "\",\"" + c.zone + "\",\"" + c.longitude + "\",\"" + c.latitude + "\",\"" +
           c.country + " \",\"" + c.state + " \"";
}

int run(const std::string& namesFile, const std::string& outDir) {
    std::vector<City> cities;
    int badName = 0, badZone = 0;
    const int n = geonames_get_n_cities();
    for (int i = 0; i < n; ++i) {
        GeonamesCity* raw = geonames_get_city(i);
        if (!raw) continue;
        City c;
        c.name = upper(fold(geonames_city_get_name(raw)));
        c.zone = zoneOf(geonames_city_get_timezone(raw));
        c.longitude = angle(geonames_city_get_longitude(raw), 3, 'E', 'W');
        c.latitude = angle(geonames_city_get_latitude(raw), 2, 'N', 'S');
        c.country = fold(geonames_city_get_country(raw));
        c.state = fold(geonames_city_get_state(raw));
        if (c.state.rfind("State of ", 0) == 0) c.state.erase(0, 9);
        c.population = geonames_city_get_population(raw);
        geonames_city_free(raw);
        if (c.name.empty() || c.name[0] < 'A' || c.name[0] > 'Z') {
            ++badName;
            continue;
        }
        if (c.zone.empty()) {
            ++badZone;
            continue;
        }
        cities.push_back(std::move(c));
    }

    std::set<std::string> lines;
    int india = 0;
    for (const City& c : cities) {
        if (lines.insert(line(c, c.name)).second && c.country == "India") ++india;
    }

    // The typed names: "Typed = Table", the most populous place of that name in India.
    int added = 0;
    for (std::string entry : hv::KxTextFiles::Lines(hv::split(hv::files::readAll(namesFile), "\n"))) {
        entry = hv::trim(entry);
        if (entry.empty() || entry[0] == '#') continue;
        const auto eq = entry.find('=');
        if (eq == std::string::npos) throw std::runtime_error("bad line in " + namesFile + ": " + entry);
        const std::string typed = upper(hv::trim(entry.substr(0, eq)));
        const std::string known = upper(hv::trim(entry.substr(eq + 1)));
        const City* best = nullptr;
        for (const City& c : cities)
            if (c.name == known && c.country == "India" && (!best || c.population > best->population)) best = &c;
        if (!best) throw std::runtime_error("no place named " + known + " in India (for " + typed + ")");
        lines.insert(line(*best, typed + " (" + known + ")"));
        ++added;
    }

    std::map<char, hv::KxTextFiles::Lines> byLetter;
    for (char l = 'A'; l <= 'Z'; ++l) byLetter[l];
    for (const std::string& l : lines) byLetter[l[1]].push_back(l);  // std::set keeps them sorted
    std::filesystem::create_directories(outDir + "/USER");
    for (const auto& [letter, list] : byLetter) {
        std::string text;
        for (const std::string& l : list) text += (text.empty() ? "" : "\r\n") + l;
        hv::files::writeAll(outDir + "/Tb" + std::string(1, letter) + ".acd", hv::KxTextFiles::Scramble(text));
    }
    hv::files::writeAll(outDir + "/USER/UserCities.acd", "");
    std::cerr << "placegen: " << n << " cities in the table, " << lines.size() << " records ("
              << india << " in India, " << added << " typed names), " << badName
              << " left out for their name, " << badZone << " for their zone\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: placegen <names file> <out folder>\n";
        return 2;
    }
    try {
        return run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "placegen: " << e.what() << "\n";
        return 1;
    }
}
