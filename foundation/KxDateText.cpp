#include "foundation/KxDateText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>

#include "foundation/CalcUtil.h"
#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxListText.h"
#include "foundation/MathUtils.h"

namespace hv {

namespace {
std::string pad(int64_t value, int width) {
    return KxListText::paddingString(std::to_string(value), width, '0', true);
}
}  // namespace

std::string KxDateText::FormatDate(const Calendar& c) {
    return pad(c.get(Calendar::DATE), 2) + "-" + pad(c.get(Calendar::MONTH) + 1, 2) + "-" +
           std::to_string(c.get(Calendar::YEAR));
}

std::string KxDateText::FormatTime(const Calendar& c) {
    int hour = c.get(Calendar::HOUR);
    if (hour == 0) hour = 12;
    return pad(hour, 2) + ":" + pad(c.get(Calendar::MINUTE), 2) + ":" + pad(c.get(Calendar::SECOND), 2);
}

std::string KxDateText::FormatTime(std::string_view time) {
    std::vector<std::string> parts = split(time, ":");
    if (parts.size() < 3)
        throw IndexError("Index " + std::to_string(parts.size()) + " out of bounds for length " +
                         std::to_string(parts.size()));
    return KxListText::paddingString(parts[0], 2, '0', true) + ":" + KxListText::paddingString(parts[1], 2, '0', true) +
           ":" + KxListText::paddingString(parts[2], 2, '0', true);
}

std::string KxDateText::getHMS(double hours, int format) {
    int h = toInt(hours);
    double r = (hours - h) * 60;
    int m = toInt(r);
    int s = toInt((r - m) * 60);
    if (s < 0) m -= 1;
    if (format == 1 || format == 3) return std::to_string(h) + ":" + std::to_string(m);
    if (format == 2) {
        if (s < 0) s += 60;
        return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
    }
    return "";
}

YMD KxDateText::getHMS(double hours) {
    int h = toInt(hours);
    double r = (hours - h) * 60;
    int m = toInt(r);
    int s = toInt((r - m) * 60);
    return YMD(h, m, s);
}

std::string KxDateText::getLMTString(double hours) {
    int a = toInt(hours);
    std::string sign = "+";
    std::string body;
    if (a != 0) {
        body += std::to_string(std::abs(static_cast<int64_t>(a))) + " Hrs. ";
        sign = a < 0 ? "-" : "+";
    }
    float minutes = static_cast<float>((hours - a) * 60);
    int e = toInt(std::floor(static_cast<double>(minutes) + 0.5));
    if (e != 0) {
        body += std::to_string(std::abs(static_cast<int64_t>(e))) + " Min.";
        if (e < 0) sign = "-";
    }
    return sign + " " + body;
}

YMD KxDateText::daysBetweenYMD(const Calendar& a, const Calendar& b) {
    Calendar earlier = a.before(b) ? a : b;
    Calendar later = a.before(b) ? b : a;
    int years = later.get(Calendar::YEAR) - earlier.get(Calendar::YEAR);
    int months = later.get(Calendar::MONTH) - earlier.get(Calendar::MONTH);
    if (months < 0) {
        months += 12;
        years -= 1;
    }
    int days = later.get(Calendar::DATE) - earlier.get(Calendar::DATE);
    if (days < 0) {
        // Borrow the days of the month before the later date's month.
        later.add(Calendar::MONTH, -1);
        int monthDays = Calendar::daysInMonth(later.get(Calendar::YEAR), later.get(Calendar::MONTH) + 1);
        // An earlier day beyond the end of that month counts as its last day, so that the days
        // never come out negative (31 January to 1 March is 1 month and 1 day).
        days = later.get(Calendar::DATE) + monthDays - std::min(earlier.get(Calendar::DATE), monthDays);
        if (months - 1 < 0) {
            months += 11;
            years -= 1;
        } else {
            months -= 1;
        }
    }
    return YMD(years, months, days);
}

YMD KxDateText::GetYMD(double years) {
    int y = toInt(years);
    double r = (years - y) * 365.25;
    int m = toInt(r / 30.4375);
    int d = toInt(r - m * 30.4375 + 0.5);
    return YMD(y, m, d);
}

std::string KxDateText::DateValue(const Calendar& date) {
    return pad(date.get(Calendar::YEAR), 4) + pad(date.get(Calendar::MONTH) + 1, 2) + pad(date.get(Calendar::DATE), 2);
}

int64_t KxDateText::DateString(const Calendar& c) {
    return parseLong(pad(c.get(Calendar::YEAR), 4) + pad(c.get(Calendar::MONTH), 2) + pad(c.get(Calendar::DATE), 2) +
                     pad(c.get(Calendar::HOUR_OF_DAY), 2) + pad(c.get(Calendar::MINUTE), 2));
}

Calendar KxDateText::getDate(std::string_view text) {
    size_t blank = text.find(' ');
    if (blank == std::string_view::npos) throw IndexError("No blank in date text \"" + std::string(text) + "\"");
    std::vector<std::string> parts = split(text.substr(0, blank), "/");
    if (parts.size() < 3) throw IndexError("No month/day/year in date text \"" + std::string(text) + "\"");
    int month = parseInt(trim(parts[0]));
    int day = parseInt(trim(parts[1]));
    int year = parseInt(trim(parts[2]));
    return Calendar(year, month - 1, day, 0, 0, 0, 0);
}

Calendar& KxDateText::IncrementSeconds(Calendar& c, int64_t seconds) {
    c.setTimeInMillis(c.getTimeInMillis() + seconds * 1000);
    return c;
}

int KxDateText::julianDay(int day, int month, int year) { return CalcUtil::julianDay(day, month, year); }

int KxDateText::JulianEncodeDate(int year, int month, int day) { return CalcUtil::julianDay(day, month, year); }

double KxDateText::dbljulianDay(int day, int month, int year) {
    double b = month + 12.0 * year + 57597;
    double j = day + (365 * b + 2 * std::fmod(b, 12.0) + 7) / 12 + b / 48 - 32083;
    if (j > 2299171) j += b / 4800 - b / 1200 + 38;
    return j;
}

double KxDateText::dJulianDay(int day, int month, int year) {
    int64_t y = year, m = month;
    double j0 = 367.0 * y - static_cast<double>((7 * (y + (m + 9) / 12)) / 4) + static_cast<double>((275 * m) / 9) +
                day + 1721013.5;
    double s = 100.0 * y + m - 190002.5 < 0 ? -1.0 : 1.0;
    return j0 - 0.5 * s + 0.5;
}

YMD KxDateText::ReverseJulian(double dayNumber) {
    int64_t l = toLong(dayNumber + 0.5) + 68569;
    int64_t n = toLong(4.0 * static_cast<double>(l) / 146097.0);
    l = l - (146097 * n + 3) / 4;
    int64_t i = (4000 * (l + 1)) / 1461001;
    l = l - (1461 * i) / 4 + 31;
    int64_t j = (80 * l) / 2447;
    int64_t day = l - (2447 * j) / 80;
    int64_t k = (80 * l) / 26917;
    int64_t month = j + 2 - 12 * k;
    int64_t year = 100 * (n - 49) + i + k;
    return YMD(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}

double KxDateText::Round(double v, int n) {
    double scale = MathUtils::pow(10.0, n);
    return static_cast<double>(KxListText::round(v * scale)) / scale;
}

int KxDateText::Cint(double x) {
    int t = toInt(x);
    if (t % 2 != 0 && x - t >= 0.5) return t + 1;
    return t;
}

int KxDateText::ZodiacofALongitude(double longitude) { return toInt(longitude / 30) + 1; }

int KxDateText::getArudamValue(int mode, int value) {
    int r;
    if (mode == 1) {
        r = value % 12;
    } else {
        static std::mutex lock;
        static std::mt19937 generator(
            static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::lock_guard<std::mutex> guard(lock);
        r = std::uniform_int_distribution<int>(0, 11)(generator);
    }
    return r == 0 ? 12 : r;
}

}  // namespace hv
