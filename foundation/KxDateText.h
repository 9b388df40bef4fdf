#pragma once
// Members of the utility object KXUtils (see KXUtils.h): dates, times and hour values as the texts
// and small records the report prints, day-number conversions and small numeric operations.
// They keep no state, so they are static; the utility object stores the result of
// daysBetweenYMD in its field Date (KXUtils.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Calendar.h"
#include "foundation/ValueRecords.h"

namespace hv {

class KxDateText {
public:
    // dd-MM-yyyy (the year unpadded).
    static std::string FormatDate(const Calendar& c);
    // hh:mm:ss on the 12-hour clock without an AM/PM mark; the hour after noon and after
    // midnight shows as 12.
    static std::string FormatTime(const Calendar& c);
    // The first three ":"-separated parts, each padded to two digits ("7:5:3" gives 07:05:03);
    // fewer parts raise IndexError.
    static std::string FormatTime(std::string_view time);
    // Hours as text: format 1 and 3 "h:m", format 2 "h:m:s", each without leading zeros; any
    // other format gives the empty text.
    static std::string getHMS(double hours, int format);
    // Whole hours, minutes and seconds of an hour value, each by truncation (y, m, d).
    static YMD getHMS(double hours);
    // The signed local-mean-time difference: "+ 5 Hrs. 30 Min.", "- 15 Min.", "+ ".
    static std::string getLMTString(double hours);
    // Years, months and days from the earlier to the later moment, with borrows; the order of the
    // arguments does not matter and neither is changed.
    static YMD daysBetweenYMD(const Calendar& a, const Calendar& b);
    static YMD daysBetween(const Calendar& a, const Calendar& b) { return daysBetweenYMD(a, b); }
    // Years as whole years, months of 30.4375 days and days (dasa balance form).
    static YMD GetYMD(double years);
    // yyyyMMdd.
    static std::string DateValue(const Calendar& date);
    // yyyy, the stored month (0-11) as two digits, dd, HH and mm read as one number. The text is
    // twelve digits, so it is returned as a 64-bit integer.
    static int64_t DateString(const Calendar& c);
    // A "M/d/yyyy ..." text (up to its first blank) as that day at 00:00:00 in the default zone;
    // a text without a blank or without two "/" raises IndexError, bad numbers NumberFormatError.
    static Calendar getDate(std::string_view text);
    // Moves the calendar forward by seconds and returns it.
    static Calendar& IncrementSeconds(Calendar& c, int64_t seconds);

    // Julian day numbers (at noon) of a civil date, as CalcUtil::julianDay.
    static int julianDay(int day, int month, int year);
    static int JulianEncodeDate(int year, int month, int day);
    // The same steps in double arithmetic without truncating divisions.
    static double dbljulianDay(int day, int month, int year);
    // The Julian day at 0 h of the date (exact for 1801 to 2099): 2000-01-01 gives 2451544.5.
    static double dJulianDay(int day, int month, int year);
    // The Gregorian date of a Julian day number.
    static YMD ReverseJulian(double dayNumber);
    static YMD FnCRevJulien(double dayNumber) { return ReverseJulian(dayNumber); }

    // floor(v * 10^n + 0.5) / 10^n.
    static double Round(double v, int n);
    // Truncation toward zero, then an odd result with a fraction of at least one half goes up:
    // halves go to the even neighbour (12.5 gives 12, 37.5 gives 38).
    static int Cint(double x);
    // Sign 1 to 12 of a longitude.
    static int ZodiacofALongitude(double longitude);
    // Mode 1: value modulo 12; other modes: a random number 0 to 11; 0 becomes 12.
    static int getArudamValue(int mode, int value);
};

}  // namespace hv
