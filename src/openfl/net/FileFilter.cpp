/*
 * Splits a filter's semicolon-separated patterns into bare extensions and registers the class for
 * scripts.
 */
#include "openfl/net/FileFilter.h"

namespace openfl::net {

std::vector<std::string> FileFilter::extensions() const {
    std::vector<std::string> out;
    size_t start = 0;
    // The bound includes size(), so a trailing semicolon gives one last empty piece, dropped
    // below. For "json;" start goes 0, 5, 6 and the loop ends.
    while (start <= extension.size()) {
        size_t end = extension.find(';', start);
        if (end == std::string::npos) end = extension.size();
        std::string ext = extension.substr(start, end - start);
        while (!ext.empty() && (ext.front() == '*' || ext.front() == '.' || ext.front() == ' ')) ext.erase(0, 1);
        while (!ext.empty() && ext.back() == ' ') ext.pop_back();
        // A pattern made only of stars and dots, such as "*.*", strips to nothing and adds no
        // extension.
        if (!ext.empty()) out.push_back(ext);
        start = end + 1;
    }
    return out;
}

}  // namespace openfl::net

LUMEN_CLASS(openfl::net::FileFilter, "openfl.net.FileFilter", void) {
    using openfl::net::FileFilter;
    b.constructor<std::string, std::string, runtime::Dynamic>({std::string(), std::string(), nullptr});
    b.var<&FileFilter::description>("description");
    b.var<&FileFilter::extension>("extension");
    b.var<&FileFilter::macType>("macType");
}
