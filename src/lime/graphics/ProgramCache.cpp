#include "lime/graphics/ProgramCache.h"

#include <algorithm>

#include "lime/ui/Window.h"

namespace lime::graphics {

std::map<ProgramCache::Key, std::weak_ptr<Program>>& ProgramCache::entries() {
    static auto* map = new std::map<Key, std::weak_ptr<Program>>();  // outlives the shaders freed at exit
    return *map;
}

namespace {
// Enough for a screen's own programs and the menu's between two of its visits.
constexpr size_t kKeptPrograms = 16;
}  // namespace

std::deque<std::shared_ptr<Program>>& ProgramCache::recent() {
    static auto* kept = new std::deque<std::shared_ptr<Program>>();  // a program outliving its context frees nothing
    return *kept;
}

std::shared_ptr<Program> ProgramCache::get(const std::string& vertexSource, const std::string& fragmentSource) {
    auto& map = entries();
    Key key{ui::Window::contextId(), vertexSource, fragmentSource};
    std::shared_ptr<Program> program;
    if (auto it = map.find(key); it != map.end()) program = it->second.lock();
    if (!program) {
        // Entries whose programs are gone are dropped as new ones come, so the map stays small.
        for (auto e = map.begin(); e != map.end();) e = e->second.expired() ? map.erase(e) : std::next(e);
        program = std::make_shared<Program>();
        program->build(vertexSource, fragmentSource);
        map[std::move(key)] = program;
    }
    auto& kept = recent();
    if (auto at = std::find(kept.begin(), kept.end(), program); at != kept.end()) kept.erase(at);
    kept.push_back(program);
    if (kept.size() > kKeptPrograms) kept.pop_front();
    return program;
}

}  // namespace lime::graphics
