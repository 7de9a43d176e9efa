#pragma once
#include <string>

#include "runtime/ClassBuilder.h"
#include "runtime/Date.h"

namespace runtime {

// DateTools for scripts: formatting and millisecond arithmetic on Date.
class DateTools : public Object {
    LUMEN_OBJECT(DateTools)
    // strftime-style codes in local time: %a %A %b %B %C %d %D %e %F %H %I %j %k %l %m %M %n
    // %p %r %R %s %S %t %T %u %w %y %Y %Z %%; any other code throws.
    static std::string format(const Ref<Date>& d, const std::string& f);
    static Ref<Date> delta(const Ref<Date>& d, double ms);
    static int32_t getMonthDays(const Ref<Date>& d);
    static double seconds(double n) { return n * 1000.0; }
    static double minutes(double n) { return n * 60000.0; }
    static double hours(double n) { return n * 3600000.0; }
    static double days(double n) { return n * 86400000.0; }

private:
    DateTools() = default;
};

}  // namespace runtime
