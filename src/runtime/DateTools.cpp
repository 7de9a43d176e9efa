/*
 * Formats a Date as text, shifts it by milliseconds and tells the length of its month, then
 * registers these for scripts together with the unit helpers. Every function that takes a Date
 * throws on a null one before reading it, and none changes it.
 */
#include "runtime/DateTools.h"

#include <cmath>
#include <ctime>
#include <string_view>

#include "runtime/ScriptException.h"
#include "runtime/StringObj.h"

namespace runtime {

std::string DateTools::format(const Ref<Date>& d, const std::string& f) {
    if (!d) throwError("Null Object Reference");
    std::time_t secs = static_cast<std::time_t>(std::floor(d->getTime() / 1000.0));
    std::tm t{};
    localtime_r(&secs, &t);
    // Checked before strftime is called, because its behaviour is undefined for a code it does not
    // know.
    static constexpr std::string_view codes = "aAbBCdDeFHIjklmMnprRStTuwyYZ%";
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') {
            StringObj::append(out, std::string_view(f).substr(i, 1));
            continue;
        }
        if (i + 1 >= f.size()) throwError("DateTools.format: the format ends with %");
        char c = f[++i];
        // Handled apart from the list: the seconds since 1970 are already at hand and need no
        // local time.
        if (c == 's') {
            StringObj::append(out, std::to_string(static_cast<long long>(secs)));
            continue;
        }
        if (codes.find(c) == std::string_view::npos) throwError(std::string("DateTools.format: %") + c + " is not supported");
        char spec[3] = {'%', c, 0};
        char buf[128];
        // Converts one code at a time; an empty result, as %p gives in some locales, adds nothing.
        size_t n = std::strftime(buf, sizeof buf, spec, &t);
        StringObj::append(out, std::string_view(buf, n));
    }
    return out;
}

Ref<Date> DateTools::delta(const Ref<Date>& d, double ms) {
    if (!d) throwError("Null Object Reference");
    // The constructor checks the sum, so a shift out of range or by NaN throws.
    return make<Date>(d->getTime() + ms);
}

int32_t DateTools::getMonthDays(const Ref<Date>& d) {
    if (!d) throwError("Null Object Reference");
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    Date::Local l = d->local();
    // 2000 is a leap year, 1900 is not.
    bool leap = (l.year % 4 == 0 && l.year % 100 != 0) || l.year % 400 == 0;
    return l.month == 1 && leap ? 29 : days[l.month];
}

}  // namespace runtime

LUMEN_CLASS(runtime::DateTools, "DateTools", void) {
    using runtime::DateTools;
    b.staticMethod<&DateTools::format>("format");
    b.staticMethod<&DateTools::delta>("delta");
    b.staticMethod<&DateTools::getMonthDays>("getMonthDays");
    b.staticMethod<&DateTools::seconds>("seconds");
    b.staticMethod<&DateTools::minutes>("minutes");
    b.staticMethod<&DateTools::hours>("hours");
    // A day here is a fixed 24 hours, so adding one across a summer time change moves the local
    // hour.
    b.staticMethod<&DateTools::days>("days");
}
