#pragma once
// The birth-data record: one line of 19 comma-separated fields that holds the entry form's content
// (the birth-data file's whole text, and what carries the form across a change of clock type).
// Writing reads a snapshot of the form; reading is two steps, parse and apply, so that a record
// that does not parse changes nothing on the form. Texts are UTF-8 bytes as the form holds them.
#include <optional>
#include <string>

namespace hv {

// What the record takes from the form: list selections by index or by item text.
struct FormSnapshot {
    std::string name;          // the name field as typed (untrimmed)
    bool male = true;
    std::string yearItem;      // the selected year item
    int monthIndex = 0;        // 0 to 11
    int dayIndex = 0;          // 0 to 30
    int hourIndex = 0;         // index in the hour list
    int hourCount = 12;        // 12 or 24 items
    int minuteIndex = 0;
    int secondIndex = 0;
    bool am = true;
    std::string place;
    std::string zoneItem;      // the selected time-zone item, "05:30E  Indian Standard Time"
    std::string longDegreeItem, longMinuteItem;
    bool east = true;
    std::string latDegreeItem, latMinuteItem;
    bool north = true;
    int correctionIndex = 0;   // 0 to 3
    std::string correctionItem;
};

// A record read back: every value the form takes, checked before anything is applied.
struct ParsedRecord {
    std::string name;          // field 3 + " " + field 16 trimmed
    bool male = true;
    std::string yearItem;
    int monthIndex = 0;
    std::string dayItem;       // two digits
    int hour = 0;              // 0 to 11 (12 read as 0); 12 is added for a 24-hour list and PM
    int minute = 0;
    int second = 0;
    std::optional<bool> am;    // AM, PM, or neither (the options stay)
    std::string place;
    std::string zoneKey;       // "HH:MM" + side, looked for inside the zone items
    int longDegree = 0, longMinute = 0;
    bool east = true;
    int latDegree = 0, latMinute = 0;
    bool north = true;
    std::optional<std::string> correctionItem;  // only with 18 or more fields
};

// The form as the record fills it, in the order of the calls (the window, or a model in tests).
class FormTarget {
public:
    virtual ~FormTarget() = default;
    virtual void setName(const std::string& name) = 0;
    virtual void setMale(bool male) = 0;
    virtual void selectYear(const std::string& item) = 0;
    virtual void setMonthIndex(int index) = 0;
    virtual void selectDay(const std::string& item) = 0;
    virtual void setMinuteIndex(int index) = 0;
    virtual void setSecondIndex(int index) = 0;
    virtual void setAm(bool am) = 0;
    virtual bool isPm() const = 0;
    virtual int hourCount() const = 0;
    virtual void setHourIndex(int index) = 0;
    virtual void setPlace(const std::string& place) = 0;
    // Selects the first zone item holding the key; none leaves the selection.
    virtual void selectZoneContaining(const std::string& key) = 0;
    virtual void setLongitude(int degreeIndex, int minuteIndex, bool east) = 0;
    virtual void setLatitude(int degreeIndex, int minuteIndex, bool north) = 0;
    virtual void selectCorrection(const std::string& item) = 0;
};

class FormRecord {
public:
    // The record of the form's content. A "," or a double quote in the name or the place is left
    // out, since the fields are not escaped and either would break the record.
    static std::string write(const FormSnapshot& form);
    // The record with every ' and " removed, parsed; none when it has fewer than 16 fields or a
    // field is not of its form.
    static std::optional<ParsedRecord> parse(const std::string& record);
    // Fills the form in the record's order: name, gender, year, month, day, minute, second, AM/PM,
    // hour, place, zone, longitude, latitude, correction.
    static void apply(const ParsedRecord& record, FormTarget& form);
    // Both steps; false (and the form untouched) when the record does not parse.
    static bool load(const std::string& record, FormTarget& form);
    // The record without its ' and " characters.
    static std::string unquoted(const std::string& record);
};

}  // namespace hv
