#pragma once
// Animation-file records built in code, in the short-key form the atlas exporter writes:
// sprite-map pieces, symbol instances, keyframes, layers, symbols and the whole file.
#include <optional>
#include <string>
#include <vector>

#include "animatlas/Json.h"
#include "runtime/JsonPrinter.h"

// Records name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace testatlas {

using runtime::Dynamic;
using testjson::arr;
using testjson::obj;

inline Dynamic list(const std::vector<Dynamic>& items) { return Dynamic(runtime::makeArray(items)); }

inline Dynamic matrix(double x, double y, double sx = 1, double sy = 1) {
    return arr({sx, 0.0, 0.0, 0.0, 0.0, sy, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, x, y, 0.0, 1.0});
}

// A piece of the sprite map placed at (x, y).
inline Dynamic piece(const std::string& name, double x = 0, double y = 0) { return obj({{"ASI", obj({{"N", name}, {"M3D", matrix(x, y)}})}}); }

struct Instance {
    std::string symbol;
    std::string type = "G";  // G, MC or B
    std::string loop = "LP";
    int firstFrame = 0;
    double x = 0, y = 0;
    std::string name;  // instance name
    Dynamic color;     // colour-effect record
    Dynamic filters;   // filters record
};

inline Dynamic instance(const Instance& i) {
    auto si = obj({{"SN", i.symbol}, {"IN", i.name}, {"ST", i.type}, {"LP", i.loop}, {"FF", i.firstFrame},
                   {"TRP", obj({{"x", 0}, {"y", 0}})}, {"M3D", matrix(i.x, i.y)}});
    if (!i.color.isNull()) si.anonPtr()->set("C", i.color);
    if (!i.filters.isNull()) si.anonPtr()->set("F", i.filters);
    return obj({{"SI", si}});
}

struct Key {
    int index = 0;
    int duration = 1;
    std::vector<Dynamic> elements;
    std::string label;
    Dynamic color;
    Dynamic filters;
};

inline Dynamic key(const Key& k) {
    auto f = obj({{"I", k.index}, {"DU", k.duration}, {"E", list(k.elements)}});
    if (!k.label.empty()) f.anonPtr()->set("N", k.label);
    if (!k.color.isNull()) f.anonPtr()->set("C", k.color);
    if (!k.filters.isNull()) f.anonPtr()->set("F", k.filters);
    return f;
}

inline Dynamic layer(const std::string& name, const std::vector<Dynamic>& keys) { return obj({{"LN", name}, {"FR", list(keys)}}); }

inline Dynamic symbol(const std::string& name, const std::vector<Dynamic>& layers) {
    return obj({{"SN", name}, {"TL", obj({{"L", list(layers)}})}});
}

// The whole animation file: a main symbol, the dictionary and the frame rate.
inline Dynamic animationFile(const std::vector<Dynamic>& mainLayers, const std::vector<Dynamic>& symbols, double fps = 24,
                             const std::string& mainName = "Main") {
    return obj({{"AN", obj({{"N", "main-animation"}, {"SN", mainName}, {"TL", obj({{"L", list(mainLayers)}})}})},
                {"SD", obj({{"S", list(symbols)}})},
                {"MD", obj({{"FRT", fps}})}});
}

}  // namespace testatlas
