#include "lime/graphics/ProgramCache.h"

#include "lime/ui/Window.h"

namespace lime::graphics {

std::map<ProgramCache::Key, std::weak_ptr<Program>>& ProgramCache::entries() {
    static auto* map = new std::map<Key, std::weak_ptr<Program>>();  // outlives the shaders freed at exit
    return *map;
}

std::shared_ptr<Program> ProgramCache::get(const std::string& vertexSource, const std::string& fragmentSource) {
    auto& map = entries();
    Key key{ui::Window::contextId(), vertexSource, fragmentSource};
    auto it = map.find(key);
    if (it != map.end())
        if (auto program = it->second.lock()) return program;
    // Entries whose programs are gone are dropped as new ones come, so the map stays small.
    for (auto e = map.begin(); e != map.end();) e = e->second.expired() ? map.erase(e) : std::next(e);
    auto program = std::make_shared<Program>();
    program->build(vertexSource, fragmentSource);
    map[std::move(key)] = program;
    return program;
}

}  // namespace lime::graphics
