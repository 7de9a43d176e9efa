#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace runtime {

// A point in time for scripts, held as milliseconds since 1970-01-01 UTC; the getters and
// the text form read it in local time. Dates reach kFarthest either side of 1970 (the years
// -271821 to 275760), where the C library's local time holds: making one beyond, or from
// NaN, is a script error.
class Date : public Object {
    LUMEN_OBJECT(Date)
    static constexpr double kFarthest = 8.64e15;  // milliseconds: 100,000,000 days

    // Local time; month counts from 0. Out-of-range parts carry over (month 12 is next January).
    Date(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t min, int32_t sec);
    explicit Date(double ms);

    static Ref<Date> now();
    static Ref<Date> fromTime(double ms);
    // "YYYY-MM-DD hh:mm:ss" or "YYYY-MM-DD" in local time, or "hh:mm:ss" as a time since
    // 1970-01-01 00:00:00 UTC; anything else throws "Invalid date format : " + text.
    static Ref<Date> fromString(const std::string& s);

    double getTime() const { return ms_; }
    int32_t getFullYear() const;
    int32_t getMonth() const;  // 0 to 11
    int32_t getDate() const;   // day of the month, 1 to 31
    int32_t getDay() const;    // day of the week, 0 (Sunday) to 6
    int32_t getHours() const;
    int32_t getMinutes() const;
    int32_t getSeconds() const;
    // "YYYY-MM-DD hh:mm:ss"
    std::string toString() const;

    // The broken-down local time (a struct tm) this date names.
    struct Local;
    Local local() const;

private:
    double ms_;
};

struct Date::Local {
    int year, month, day, weekDay, yearDay, hour, minute, second;
};

}  // namespace runtime
