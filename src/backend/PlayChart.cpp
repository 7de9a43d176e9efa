/*
 * Turns both ways a chart can fail, an exception from the loader or a fault found by the check,
 * into the same kind of result, so callers test one value.
 */
#include "backend/PlayChart.h"

#include <exception>

#include "backend/ChartCheck.h"
#include "backend/Song.h"
#include "runtime/Log.h"

namespace backend {

PlayChart PlayChart::load(const std::string& file, const std::string& folder) {
    PlayChart result;
    try {
        result.chart = Song::loadFromJson(file, folder);
        if (auto fault = ChartCheck::problem(result.chart)) return refused(*fault);
    } catch (const std::exception& e) {
        return refused(e.what());
    }
    return result;
}

PlayChart PlayChart::refused(const std::string& reason) {
    LUMEN_LOG("ERROR! " + reason);
    static const std::string missing = "[file_contents,assets/data/";
    std::string message = reason;
    // "[file_contents,assets/data/duel/duel-hard.json]" becomes "Missing file:
    // duel/duel-hard.json"; the extra 1 drops the closing bracket.
    if (message.rfind(missing, 0) == 0) message = "Missing file: " + message.substr(missing.size(), message.size() - missing.size() - 1);
    PlayChart result;
    result.error = "ERROR WHILE LOADING CHART:\n" + message;
    return result;
}

}  // namespace backend
