// Construction, the defines file, loading and running, the registry and the end of a script.
#include "tea/ScriptHost.h"

#include <time.h>

#include <cmath>
#include <cstdint>
#include <sstream>

#include "hscriptBase/RingBreaker.h"
#include "macro/Macro.h"
#include "runtime/File.h"
#include "runtime/FileSystem.h"
#include "runtime/Log.h"
#include "runtime/RegularFile.h"
#include "runtime/StringTools.h"
#include "runtime/Sys.h"
#include "runtime/Values.h"
#include "tea/backend/ScriptHostException.h"
#include "tea/backend/ScriptHostVer.h"
#include "tea/backend/crypto/Base32.h"

namespace tea {

using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::MapObj;
using runtime::Ref;
using tea::backend::ScriptHostException;

const std::string ScriptHost::IGNORE_RETURN = "#0IGNORE#0RETURN#0VALUE#0";
const std::string ScriptHost::STOP_RETURN = "#1STOP#1RETURN#1VALUE#1";
Dynamic ScriptHost::VERSION = Dynamic(backend::ScriptHostVer::make(7, 7, 0));
Dynamic ScriptHost::defaultTypeCheck = Dynamic(true);
// Null means no default was chosen: `construct` then leaves debugTraces false.
Dynamic ScriptHost::defaultDebug;
Ref<MapObj> ScriptHost::globalVariables = runtime::makeMap(MapObj::Flavor::String);
Ref<MapObj> ScriptHost::global = runtime::makeMap(MapObj::Flavor::String);
int32_t ScriptHost::IDCount = 0;
std::optional<std::unordered_map<std::string, std::string>> ScriptHost::defines;

namespace {

std::string timeText(double seconds) { return runtime::toString(Dynamic(seconds)); }

// The argument may be a whole source text, so one of 4096 bytes or more is taken as source without
// asking the file system.
bool isFile(const std::string& path) {
    return path.size() < 4096 && runtime::RegularFile::is(path);
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

ScriptHost::ScriptHost(const std::string& scriptPath, bool preset, bool startExecute) { construct(scriptPath, preset, startExecute); }

// The order matters. The host must be active and have its interpreter before the preset and the
// global variables, since `setVariable` stores nothing without them. The globals come after the
// preset, so a global named like a preset class replaces it, and both are in place before the
// script's top level runs.
void ScriptHost::construct(const std::string& scriptPath, bool doPreset, bool startExecute) {
    packagePath.clear();
    script.clear();
    scriptFile.clear();
    traces = debugTraces = false;
    active = true;
    notAllowedClasses = runtime::makeArray();
    lastReportedCallTime = lastReportedTime = -1;
    typeCheck = false;
    ID = Dynamic();
    const double start = now();
    if (!defines) readDefines();
    if (!defaultTypeCheck.isNull()) typeCheck = runtime::isTrue(defaultTypeCheck);
    if (!defaultDebug.isNull()) debugTraces = runtime::isTrue(defaultDebug);
    interp = runtime::make<hscriptBase::Interp>();
    interp->setScr(Dynamic(this));
    parser = runtime::make<hscriptBase::Parser>();
    if (doPreset) preset();
    for (const Dynamic& key : globalVariables->keys())
        if (!key.isNull()) setVariable(key, globalVariables->get(key));
    // `execute` keeps parse and run errors itself, so what arrives here comes from loading, such
    // as a failed read. The host stays usable and a time of -1 marks the failure.
    try {
        doFile(scriptPath);
        if (startExecute) execute();
        lastReportedTime = now() - start;
        if (debugTraces && !scriptPath.empty())
            LUMEN_LOG(lastReportedTime == 0 ? std::string("ScriptHost instance created instantly (0s)")
                                            : "ScriptHost instance created in " + timeText(lastReportedTime) + "s");
    } catch (const std::exception&) {
        lastReportedTime = -1;
    }
}

double ScriptHost::now() {
    // The coarse clock, in whole milliseconds: every hook call reads the time twice, and the
    // precise clock (20 to 30 ns a read on a virtual machine) cost more than an empty hook.
    // Its step is the kernel's tick, 1 to 4 ms.
    timespec t;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    // The nanoseconds are cut to whole milliseconds before the division: 12 s and 345678901 ns
    // give 12345, then 12.345 seconds. A short run can therefore measure exactly 0, which the log
    // reports as instant.
    return static_cast<double>(static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000) / 1000;
}

void ScriptHost::readDefines() {
    defines.emplace();
    // The parser gets a pointer to the map held inside the optional, so the map must exist first,
    // and the pointer has to be renewed or cleared whenever the optional is emplaced again or
    // reset.
    hscriptBase::Parser::defines = &*defines;
    const std::string path = macro::Macro::get_definePath();
    if (isFile(path)) {
        try {
            const std::string decoded = backend::crypto::Base32().decodeString(runtime::File::getContent(path));
            // Removed once its text is decoded, so the file serves one process; a later one finds
            // the defaults unless the file is written again.
            std::remove(path.c_str());
            std::istringstream lines(decoded);
            for (std::string line; std::getline(lines, line);) {
                line = runtime::StringTools::trim(line);
                const size_t bar = line.find('|');
                // A line "debug" defines debug as "1" and "fps|60" defines fps as "60". A line
                // with two bars or more, such as "a|b|c", is skipped.
                if (bar == std::string::npos)
                    (*defines)[line] = "1";
                else if (line.find('|', bar + 1) == std::string::npos)
                    (*defines)[line.substr(0, bar)] = line.substr(bar + 1);
            }
            // A final line feed leaves an empty last line, which getline does not give.
            if (!decoded.empty() && decoded.back() == '\n') (*defines)[""] = "1";
            // A decoded file replaces the defaults below; they are not added to it.
            return;
        } catch (const std::exception& e) {
            // A file that does not decode is kept, and scripts get the defaults.
            LUMEN_LOG("the HScript defines file " + path + " does not decode: " + e.what());
            // Emptied in place and not reset, because the parser already points at this map.
            defines->clear();
        }
    }
    for (const char* name : {"true", "haxe", "sys"}) (*defines)[name] = "1";
}

bool ScriptHost::isBlank(const std::string& s) {
    const auto blank = [](char c) { return c == '\n' || c == '\r' || c == '\t'; };
    // "\t" and "\r\n" are blank, "\n\t" is not. An empty text is not blank either, so callers test
    // for it separately.
    return (s.size() == 1 && blank(s[0])) || (s.size() == 2 && blank(s[0]) && s[1] == '\n');
}

void ScriptHost::registerAs(const std::string& key) { global->set(Dynamic(key), Dynamic(this)); }

// Entries are matched by the host they hold, not by key, so a script registered under both its
// number and its path loses both.
void ScriptHost::dropRegistryEntries() {
    for (const Dynamic& key : global->keys())
        if (global->get(key).objectPtr() == this) global->remove(key);
}

// Loads and registers without parsing or running; `execute` does that. An empty or blank argument
// keeps the source and file the host already has, but still registers it.
void ScriptHost::doFile(const std::string& scriptPath) {
    parsingException = Dynamic();
    if (_destroyed) return;
    const bool sourceless = scriptPath.empty() || isBlank(scriptPath);
    if (!sourceless) {
        if (isFile(scriptPath)) {
            scriptFile = scriptPath;
            script = runtime::File::getContent(scriptPath);
        } else {
            scriptFile.clear();
            script = scriptPath;
        }
    }
    if (!scriptFile.empty()) {
        // The path is the key, so a second host for the same file takes over the entry of the
        // first.
        registerAs(scriptFile);
        return;
    }
    // A script with no file is registered by number: a whole source text is no key.
    if (ID.isNull()) ID = Dynamic(++IDCount);
    registerAs(runtime::toString(ID));
}

std::string ScriptHost::parseOrigin(const std::string& origin) const {
    if (!origin.empty()) return origin;
    if (customOrigin && !customOrigin->empty()) return *customOrigin;
    return "ScriptHost";
}

// Parses and runs a text or a file at once. The answer is the host itself even when the script
// fails, so a caller has to look at `parsingException`; null means the host was destroyed or
// inactive.
Dynamic ScriptHost::doString(const std::string& string, const std::string& origin) {
    if (_destroyed || !active) return Dynamic();
    if (string.empty() || isBlank(string)) return Dynamic(this);
    parsingException = Dynamic();
    const double start = now();
    try {
        std::string source = string;
        std::string name = origin;
        if (isFile(string)) {
            scriptFile = string;
            name = string;
            source = runtime::File::getContent(string);
        }
        // The name stays on the host, so later runs report under it too.
        if (!name.empty()) set_customOrigin(Dynamic(name));
        const std::string parserOrigin = parseOrigin(name);
        if (!active || !interp) return Dynamic();
        // Drops the locals an earlier run left. The variables stay, so the new source can use what
        // the earlier one defined.
        resetInterp();
        try {
            script = source;
            if (!scriptFile.empty()) {
                // The host may be registered under a number or an older path; those entries go
                // first, which leaves it under this path alone.
                dropRegistryEntries();
                registerAs(scriptFile);
            } else if (ID.isNull()) {
                ID = Dynamic(++IDCount);
                registerAs(runtime::toString(ID));
            }
            // Parse errors and run errors end in the same handler. It also empties `script`, so a
            // later `execute` does nothing, whereas a failure inside `execute` keeps the source
            // for another try.
            returnValue = interp->execute(parser->parseString(script, parserOrigin));
        } catch (const std::exception& e) {
            script.clear();
            parsingException = ScriptHostException::fromCaught(e);
            returnValue = Dynamic();
        }
        // A script that failed to parse or run is timed as well; -1 is left for errors outside the
        // inner block, such as reading the file.
        lastReportedTime = now() - start;
        if (debugTraces)
            LUMEN_LOG(lastReportedTime == 0 ? std::string("ScriptHost instance created instantly (0s)")
                                            : "ScriptHost instance created in " + timeText(lastReportedTime) + "s");
    } catch (const std::exception&) {
        lastReportedTime = -1;
    }
    return Dynamic(this);
}

// Runs the source that `doFile` stored. Errors are reported under the custom origin if there is
// one, else the file path, else the fixed name.
void ScriptHost::execute() {
    if (_destroyed || !interp || !active) return;
    std::string name = "ScriptHost";
    if (customOrigin && !customOrigin->empty())
        name = *customOrigin;
    else if (!scriptFile.empty())
        name = scriptFile;
    if (script.empty()) return;
    resetInterp();
    try {
        returnValue = interp->execute(parser->parseString(script, name));
    } catch (const std::exception& e) {
        parsingException = ScriptHostException::fromCaught(e);
        returnValue = Dynamic();
    }
}

void ScriptHost::destroy() {
    if (_destroyed) return;
    // Destroyed from inside its own call: the call finishes on what it holds, and the host is
    // torn down after it (the work holds the host until then).
    if (interp && interp->busy()) {
        // Turned off at once, so calls made before the teardown are answered as not active.
        active = false;
        interp->whenIdle([self = Ref<ScriptHost>(this)] { self->destroy(); });
        return;
    }
    // What the script holds, gathered before it lets go, so the rings in it can be broken after.
    hscriptBase::RingBreaker rings;
    if (interp) rings.addHeldBy(*interp);
    rings.add(returnValue);
    // `clear`, `resetInterp` and `set_customOrigin` return early on a destroyed host, and the last
    // one needs the parser, so they run before the parser is dropped and the flag is set.
    dropRegistryEntries();
    clear();
    resetInterp();
    set_customOrigin(Dynamic());
    // Script functions that outlive the script fail cleanly through the interpreter's handle.
    parser = nullptr;
    interp = nullptr;
    script.clear();
    scriptFile.clear();
    notAllowedClasses = nullptr;
    ID = Dynamic();
    parsingException = Dynamic();
    returnValue = Dynamic();
    active = false;
    lastReportedCallTime = lastReportedTime = -1;
    _destroyed = true;
    // Runs last, after the host has given up its own references to the interpreter and the return
    // value.
    rings.addSuspects();
    rings.breakRings();
}

std::string ScriptHost::toString() const {
    if (_destroyed) return "null";
    return scriptFile.empty() ? "[ScriptHost ScriptHost]" : scriptFile;
}

// Builds and runs a host for each matching entry directly in the folder. A missing folder gives an
// empty list.
Ref<ArrayObj> ScriptHost::listScripts(const std::string& path, const Dynamic& extensions) {
    std::string folder = path;
    if (!endsWith(folder, "/")) folder += "/";
    std::vector<std::string> suffixes;
    if (ArrayObj* list = extensions.arrayPtr())
        for (const Dynamic& e : list->items) suffixes.push_back(runtime::toString(e));
    // Null, an empty list or anything that is not an array falls back to "hx".
    if (suffixes.empty()) suffixes = {"hx"};
    auto found = runtime::makeArray();
    if (!runtime::FileSystem::exists(folder) || !runtime::FileSystem::isDirectory(folder)) return found;
    const Ref<ArrayObj> names = runtime::FileSystem::readDirectory(folder);
    for (const Dynamic& entry : names->items) {
        const std::string name = runtime::toString(entry);
        for (const std::string& suffix : suffixes) {
            if (!endsWith(name, suffix)) continue;
            if (runtime::FileSystem::exists(folder + name)) found->items.emplace_back(runtime::make<ScriptHost>(folder + name, true, true));
            // One match is enough: with the suffixes "hx" and ".hx", "a.hx" would otherwise be
            // loaded and run twice.
            break;
        }
    }
    return found;
}

// Reaches the registered hosts as well as later ones. Here just a true boolean turns tracing on,
// so null turns it off for live hosts.
Dynamic ScriptHost::set_defaultDebug(const Dynamic& value) {
    for (const Dynamic& d : global->values())
        if (auto* host = d.as<ScriptHost>()) host->debugTraces = value.isBool() && value.boolValue();
    defaultDebug = value;
    return value;
}

Dynamic ScriptHost::set_defaultTypeCheck(const Dynamic& value) {
    for (const Dynamic& d : global->values())
        if (auto* host = d.as<ScriptHost>()) host->typeCheck = value.isBool() && value.boolValue();
    defaultTypeCheck = value;
    return value;
}

// The hosts go before the registry is replaced, because `destroy` finds their entries through
// `global`.
void ScriptHost::resetStatics() {
    // A copy: each destroy takes its entries out of the registry.
    const std::vector<Dynamic> hosts = global->values();
    for (const Dynamic& d : hosts)
        if (auto* host = d.as<ScriptHost>()) host->destroy();
    global = runtime::makeMap(MapObj::Flavor::String);
    globalVariables = runtime::makeMap(MapObj::Flavor::String);
    defaultTypeCheck = Dynamic(true);
    defaultDebug = Dynamic();
    IDCount = 0;
    // Read again by the next script; the parser lets go of them first.
    hscriptBase::Parser::defines = nullptr;
    defines.reset();
}

}  // namespace tea
