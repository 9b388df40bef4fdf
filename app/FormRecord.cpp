/*
 * Turns the form's state into a one-line, comma-separated record and back. Loading goes through
 * parse, which gives a full ParsedRecord or nothing, and only then through apply, so a rejected
 * record leaves the form untouched. Both directions share the field positions and the signs: "-"
 * stands for an east longitude and an E zone, but "+" for a north latitude, so a change in write
 * needs its counterpart in parse.
 */
#include "app/FormRecord.h"

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxListText.h"

namespace hv {

namespace {

std::string pad(std::string_view s, int width) { return KxListText::paddingString(s, width, '0', true); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// A text field's value without the characters that would break the record.
std::string fieldText(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ',' && c != '"') out += c;
    return out;
}

// Characters of a UTF-8 text (continuation bytes are not counted).
int characterCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The limits are inclusive. A value outside them throws, and the catch in parse turns that into an
// empty result.
int number(const std::string& s, int low, int high) {
    const int v = parseInt(trim(s));
    if (v < low || v > high) throw NumberFormatError("Value " + s + " is out of range");
    return v;
}

// Degrees from the second character up to the first ".", minutes after it.
void coordinate(const std::string& field, int maxDegree, int& degree, int& minute) {
    const int dot = indexOf(field, ".");
    if (dot < 0) throw NumberFormatError("Coordinate " + field + " has no \".\"");
    // Index 0 holds the sign, which parse examines itself: "-077.35" gives 77 degrees and 35
    // minutes.
    degree = number(substring(field, 1, dot), 0, maxDegree);
    minute = number(substring(field, dot + 1), 0, 59);
}

}  // namespace

std::string FormRecord::write(const FormSnapshot& f) {
    const std::string name = fieldText(f.name);
    int hour = f.hourIndex;
    std::string half;
    // On a 24-hour list the half follows from the hour, and f.am is ignored: index 13 becomes hour
    // 1 with PM, index 0 stays 0 with AM. On a 12-hour list the index is already 0 to 11.
    if (f.hourCount == 24) {
        half = hour < 12 ? "AM" : "PM";
        if (hour >= 12) hour -= 12;
    } else {
        half = f.am ? "AM" : "PM";
    }
    // The next line reads zone[5], so a shorter item is replaced by six blanks.
    const std::string zone = f.zoneItem.size() >= 6 ? f.zoneItem : std::string(6, ' ');
    // "05:30E" becomes "-05.30".
    const std::string zoneField = std::string(zone[5] == 'E' ? "-" : "+") + replaceAll(zone.substr(0, 5), ":", ".");
    const std::string lon = std::string(f.east ? "-" : "+") + pad(trim(f.longDegreeItem), 3) + "." + pad(trim(f.longMinuteItem), 2);
    const std::string lat = std::string(f.north ? "+" : "-") + pad(trim(f.latDegreeItem), 2) + "." + pad(trim(f.latMinuteItem), 2);
    const std::string time = pad(std::to_string(hour), 2) + "." + pad(std::to_string(f.minuteIndex), 2) + "." +
                             pad(std::to_string(f.secondIndex), 2);
    std::string r;
    r += quoted("R3") + "," + quoted("1001") + "," + quoted(trim(name)) + "," + quoted(f.male ? "MALE" : "FEMALE");
    // Indexes go out counted from 1 and without padding; parse subtracts 1 from the month and pads
    // the day to match the two-digit list items.
    r += "," + quoted(f.yearItem) + "," + quoted(std::to_string(f.monthIndex + 1)) + "," + quoted(std::to_string(f.dayIndex + 1));
    r += "," + quoted(time) + "," + quoted(half) + "," + quoted(trim(fieldText(f.place))) + "," + quoted(zoneField);
    r += "," + quoted(lon) + "," + quoted(lat) + "," + quoted("KAN") + "," + std::to_string(characterCount(name));
    r += "," + quoted("") + "," + quoted("") + "," + quoted(f.correctionItem);
    // War Time, index 3, gets the same number as Summer time, 1. The item's text in the field
    // before keeps the two apart, and parse reads that text, not the number.
    r += "," + std::to_string(f.correctionIndex == 3 ? 1 : f.correctionIndex);
    return r;
}

std::string FormRecord::unquoted(const std::string& record) {
    std::string out;
    for (char c : record)
        if (c != '\'' && c != '"') out += c;
    return out;
}

std::optional<ParsedRecord> FormRecord::parse(const std::string& record) {
    // With the quotes gone, each comma separates fields; that holds for names and places because
    // write drops commas from both.
    const std::vector<std::string> f = split(unquoted(record), ",");
    // Field 15 is the last one read without a further test, hence 16; the correction item in field
    // 17 is optional.
    if (f.size() < 16) return std::nullopt;
    try {
        ParsedRecord p;
        p.name = f[2] + " " + trim(f[15]);
        p.male = trim(f[3]) == "MALE";
        p.yearItem = trim(f[4]);
        p.monthIndex = number(f[5], 1, 12) - 1;
        p.dayItem = pad(trim(f[6]), 2);
        const std::string& time = f[7];
        const int first = indexOf(time, "."), last = lastIndexOf(time, ".");
        if (first < 0 || first == last) throw NumberFormatError("Time " + time + " is not hh.mm.ss");
        // Both 0 and 12 are accepted and give 0, the index of the "12" item on a 12-hour list.
        p.hour = number(substring(time, 0, first), 0, 12) % 12;
        p.minute = number(substring(time, first + 1, last), 0, 59);
        p.second = number(substring(time, last + 1), 0, 59);
        const std::string half = trim(f[8]);
        // With neither word the half stays unset, and apply then leaves the form's own choice
        // alone.
        if (half == "AM") p.am = true;
        else if (half == "PM") p.am = false;
        p.place = trim(f[9]);
        const std::string& zone = f[10];
        // Undoes the zone field of write: "-05.30" gives "05:30E", the text by which apply finds
        // the list item.
        p.zoneKey = substring(zone, 1, 3) + ":" + substring(zone, 4, 6) + (startsWith(zone, "-") ? "E" : "W");
        coordinate(f[11], 179, p.longDegree, p.longMinute);
        p.east = contains(f[11], "-");
        coordinate(f[12], 89, p.latDegree, p.latMinute);
        p.north = !contains(f[12], "-");
        if (f.size() >= 18) p.correctionItem = trim(f[17]);
        return p;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void FormRecord::apply(const ParsedRecord& p, FormTarget& form) {
    form.setName(p.name);
    form.setMale(p.male);
    // Year and month go in before the day, because the length of the day list depends on both.
    form.selectYear(p.yearItem);
    form.setMonthIndex(p.monthIndex);
    form.selectDay(p.dayItem);
    form.setMinuteIndex(p.minute);
    form.setSecondIndex(p.second);
    if (p.am) form.setAm(*p.am);
    // Must follow setAm, since isPm is asked here: hour 1 with PM becomes index 13 on a 24-hour
    // list and stays 1 on a 12-hour list.
    form.setHourIndex(form.hourCount() == 24 && form.isPm() ? p.hour + 12 : p.hour);
    form.setPlace(p.place);
    form.selectZoneContaining(p.zoneKey);
    form.setLongitude(p.longDegree, p.longMinute, p.east);
    form.setLatitude(p.latDegree, p.latMinute, p.north);
    if (p.correctionItem) form.selectCorrection(*p.correctionItem);
}

bool FormRecord::load(const std::string& record, FormTarget& form) {
    const std::optional<ParsedRecord> p = parse(record);
    if (!p) return false;
    apply(*p, form);
    return true;
}

}  // namespace hv
