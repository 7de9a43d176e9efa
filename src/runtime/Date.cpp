/*
 * Turns calendar parts, a millisecond count, the system clock or a text into one stored number,
 * ms_, and reads it back as local calendar parts. The factories all end in one of the two
 * constructors, and both constructors throw on a value out of range, so no finished Date holds
 * NaN. The calendar getters and toString() go through local(), which asks the C library anew on
 * each call; nothing but ms_ is kept.
 */
#include "runtime/Date.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace runtime {
namespace {

// Days from 1970-01-01 to the first of a month (0 to 11) of the Gregorian calendar, for any
// year: years are counted from March, so that a leap day ends each, in cycles of 400 years.
int64_t daysBefore(int64_t year, int64_t month) {
    // January and February count as months 10 and 11 of the year before. For January 1970, y is
    // 1969, cycle 4, yearOfCycle 369 and dayOfYear 306, and the sum comes to day 0.
    const int64_t y = month < 2 ? year - 1 : year;
    // Division truncates toward zero, so a negative year is first lowered by 399 to round down: -1
    // gives cycle -1 and yearOfCycle 399, never a negative remainder.
    const int64_t cycle = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfCycle = y - cycle * 400;
    const int64_t dayOfYear = (153 * ((month + 10) % 12) + 2) / 5;
    return cycle * 146097 + yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear - 719468;
}

bool inRange(double ms) { return std::abs(ms) <= Date::kFarthest; }  // false for NaN

[[noreturn]] void outOfRange(const std::string& what) {
    throwError("Date out of range: " + what + " (dates reach 100,000,000 days either side of 1970)");
}

}  // namespace

Date::Date(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t min, int32_t sec) {
    // The parts carry over, counted in 64 bits so that no sum of them overflows.
    const int64_t months = int64_t(year) * 12 + month;
    // Rounds down as well, to leave a month from 0 to 11: -1 months is month 11 of year -1.
    const int64_t wholeYears = months / 12 - (months % 12 < 0 ? 1 : 0);
    const int64_t seconds = (daysBefore(wholeYears, months - wholeYears * 12) + day - 1) * 86400 + int64_t(hour) * 3600 + int64_t(min) * 60 + sec;
    // Stays NaN when the lookup below is skipped, which makes the range check fail.
    ms_ = std::numeric_limits<double>::quiet_NaN();
    // Local time is within a day of universal time: only a date near the range is looked up.
    if (std::abs(static_cast<double>(seconds)) <= kFarthest / 1000 + 86400) {
        // The same parts, each in its usual range, read as local time.
        const std::time_t universal = seconds;
        std::tm t{};
        gmtime_r(&universal, &t);
        // A negative flag leaves it to mktime to find out whether summer time applies on that
        // date.
        t.tm_isdst = -1;
        ms_ = static_cast<double>(std::mktime(&t)) * 1000.0;
    }
    // Checked again after the lookup, since the offset from universal time can move a date across
    // the limit.
    if (!inRange(ms_))
        outOfRange("new Date(" + std::to_string(year) + ", " + std::to_string(month) + ", " + std::to_string(day) + ", " + std::to_string(hour) +
                   ", " + std::to_string(min) + ", " + std::to_string(sec) + ")");
}

Date::Date(double ms) : ms_(ms) {
    if (!inRange(ms)) outOfRange(runtime::toString(Dynamic(ms)) + " ms from 1970");
}

Ref<Date> Date::now() {
    using namespace std::chrono;
    return make<Date>(static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
}

Ref<Date> Date::fromTime(double ms) { return make<Date>(ms); }

Ref<Date> Date::fromString(const std::string& s) {
    // Reads exactly n digits; a sign, a space or the end of the text makes it fail.
    auto digits = [&](size_t at, size_t n, int& out) {
        out = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    auto sep = [&](size_t at, char c) { return at < s.size() && s[at] == c; };
    // Left unset: each is read only after the && chain that fills it has succeeded.
    int y, mo, d, h, mi, se;
    // Only the shape is checked. Parts too large carry over in the constructor, so "2023-02-30"
    // becomes March 2.
    bool hasDate = s.size() >= 10 && digits(0, 4, y) && sep(4, '-') && digits(5, 2, mo) && sep(7, '-') && digits(8, 2, d);
    if (hasDate && s.size() == 10) return make<Date>(y, mo - 1, d, 0, 0, 0);
    if (hasDate && s.size() == 19 && sep(10, ' ') && digits(11, 2, h) && sep(13, ':') && digits(14, 2, mi) && sep(16, ':') && digits(17, 2, se))
        return make<Date>(y, mo - 1, d, h, mi, se);
    // No local time is involved here: "01:30:00" is 5400000 ms whatever the time zone.
    if (s.size() == 8 && digits(0, 2, h) && sep(2, ':') && digits(3, 2, mi) && sep(5, ':') && digits(6, 2, se))
        return make<Date>((h * 3600.0 + mi * 60.0 + se) * 1000.0);
    throwError("Invalid date format : " + s);
}

Date::Local Date::local() const {
    // Rounds down, not toward zero, so that -1 ms falls in the last second of 1969 (UTC) and not
    // in the first of 1970.
    std::time_t secs = static_cast<std::time_t>(std::floor(ms_ / 1000.0));
    std::tm t{};
    localtime_r(&secs, &t);
    // The values are matched to Local's fields by position, so both orders must change together.
    return {t.tm_year + 1900, t.tm_mon, t.tm_mday, t.tm_wday, t.tm_yday, t.tm_hour, t.tm_min, t.tm_sec};
}

int32_t Date::getFullYear() const { return local().year; }
int32_t Date::getMonth() const { return local().month; }
int32_t Date::getDate() const { return local().day; }
int32_t Date::getDay() const { return local().weekDay; }
int32_t Date::getHours() const { return local().hour; }
int32_t Date::getMinutes() const { return local().minute; }
int32_t Date::getSeconds() const { return local().second; }

std::string Date::toString() const {
    Local l = local();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", l.year, l.month + 1, l.day, l.hour, l.minute, l.second);
    return buf;
}

}  // namespace runtime

LUMEN_CLASS(runtime::Date, "Date", void) {
    using runtime::Date;
    // Scripts construct from all six parts; a millisecond count goes through fromTime.
    b.constructor<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>();
    b.staticMethod<&Date::now>("now");
    b.staticMethod<&Date::fromTime>("fromTime");
    b.staticMethod<&Date::fromString>("fromString");
    b.method<&Date::getTime>("getTime");
    b.method<&Date::getFullYear>("getFullYear");
    b.method<&Date::getMonth>("getMonth");
    b.method<&Date::getDate>("getDate");
    b.method<&Date::getDay>("getDay");
    b.method<&Date::getHours>("getHours");
    b.method<&Date::getMinutes>("getMinutes");
    b.method<&Date::getSeconds>("getSeconds");
    b.method<&Date::toString>("toString");
}
