#pragma once
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

// The fonts and asset libraries the platform must know before anything is drawn.
class ManifestResources : public runtime::Object {
    LUMEN_OBJECT(ManifestResources)

    static std::string rootPath;  // always ends with "/"
    static runtime::Ref<runtime::ArrayObj> preloadLibraries;     // libraries already loaded
    static runtime::Ref<runtime::ArrayObj> preloadLibraryNames;  // libraries still to load

    // `config` may carry "rootPath"; no other field is read.
    static void init(const runtime::Dynamic& config = {});
};
