/*
 * Both fakes write to a log they hold only by reference, so one log shows the order of calls
 * across several scripts and must outlive their use. A call is logged first, then onCall runs, and
 * only then is the answer looked up, so onCall can still change the tables for the call in
 * progress. The Lua fake hands back the bare answer, while the HScript fake wraps it in a record
 * that also tells whether the call succeeded.
 */
#pragma once
// Two small script kinds that stand in for the Lua and HScript hosts: each records the hooks
// it receives in a shared log and answers from a table.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lumenlua/LuaHookTarget.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/AnonObj.h"
#include "tea/HScriptHookTarget.h"

using HookLog = std::vector<std::string>;

class FakeLua : public lumenlua::LuaHookTarget {
public:
    FakeLua(const std::string& name, HookLog& log) : log_(log) { scriptName = name; }

    std::map<std::string, runtime::Dynamic> answers;  // a missing hook answers Function_Continue
    std::map<std::string, runtime::Dynamic> vars;
    std::string closesOn;                             // the hook during which it stops itself
    std::function<void()> onCall;                     // runs inside every call
    runtime::Ref<runtime::ArrayObj> lastArgs;
    bool stopped = false;

    runtime::Dynamic call(const std::string& func, const runtime::Ref<runtime::ArrayObj>& args) override {
        log_.push_back(scriptName + ":" + func);
        lastArgs = args;
        if (onCall) onCall();
        // Set before the answer is returned, so the caller gets a reply from a script that already
        // counts as closed.
        if (func == closesOn) closed = true;
        auto it = answers.find(func);
        return it != answers.end() ? it->second : runtime::Dynamic(lumenlua::LuaUtils::Function_Continue);
    }
    void set(const std::string& variable, const runtime::Dynamic& data) override { vars[variable] = data; }
    void stop() override {
        log_.push_back(scriptName + ":stop");
        // closed is the base class's flag; stopped is the fake's own and stays false when closesOn
        // does the closing.
        stopped = closed = true;
    }

private:
    HookLog& log_;
};

class FakeHScript : public tea::HScriptHookTarget {
public:
    FakeHScript(const std::string& file, HookLog& log) : log_(log) { origin = file; }

    std::map<std::string, runtime::Dynamic> functions;  // defined hooks and what they return
    std::map<std::string, std::string> failures;        // defined hooks that throw this message
    std::map<std::string, runtime::Dynamic> vars;
    std::function<void()> onCall;                       // runs inside every call
    bool destroyed = false;

    // A hook listed only in failures exists too, so a caller that asks first still reaches the
    // failing answer.
    bool exists(const std::string& name) override { return functions.count(name) || failures.count(name); }
    runtime::Dynamic call(const std::string& func, const runtime::Ref<runtime::ArrayObj>&) override {
        log_.push_back(origin + ":" + func);
        if (onCall) onCall();
        auto record = runtime::makeAnon();
        record->set(runtime::Symbol("calledFunction"), runtime::Dynamic(func));
        auto exceptions = runtime::makeArray();
        // Checked first, so a name in both tables fails. The error travels inside the record,
        // without a C++ exception, and returnValue is left unset.
        if (auto f = failures.find(func); f != failures.end()) {
            auto error = runtime::makeAnon();
            error->set(runtime::Symbol("message"), runtime::Dynamic(f->second));
            exceptions->items.emplace_back(error);
            record->set(runtime::Symbol("succeeded"), false);
        } else {
            // An undefined hook also gives succeeded as false, but with an empty exceptions list,
            // which tells it from a failure.
            record->set(runtime::Symbol("succeeded"), functions.count(func) != 0);
            record->set(runtime::Symbol("returnValue"), functions.count(func) ? functions[func] : runtime::Dynamic());
        }
        record->set(runtime::Symbol("exceptions"), runtime::Dynamic(exceptions));
        return runtime::Dynamic(record);
    }
    void set(const std::string& name, const runtime::Dynamic& value) override { vars[name] = value; }
    void destroy() override {
        log_.push_back(origin + ":destroy");
        destroyed = true;
    }

private:
    HookLog& log_;
};
