#pragma once
// Runs HScript texts through the real parser and a fresh interpreter.
#include <gtest/gtest.h>

#include <string>

#include "hscriptBase/Error.h"
#include "hscriptBase/Interp.h"
#include "hscriptBase/Parser.h"
#include "hscriptBase/Tools.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

class InterpTest : public ::testing::Test {
protected:
    runtime::Ref<hscriptBase::Interp> interp = runtime::make<hscriptBase::Interp>();
    runtime::Ref<hscriptBase::Parser> parser = runtime::make<hscriptBase::Parser>();

    runtime::Dynamic run(const std::string& source) { return interp->execute(parser->parseString(source, "test")); }
    std::string text(const std::string& source) { return runtime::toString(run(source)); }
    // The text form of the value, then a blank and its type name: "2 Int".
    std::string typed(const std::string& source) {
        runtime::Dynamic v = run(source);
        return runtime::toString(v) + " " + hscriptBase::Tools::getType(v);
    }
    // What the run threw: an error record's message (without the position), or the value's text.
    std::string thrown(const std::string& source) {
        try {
            run(source);
        } catch (const runtime::ScriptException& e) {
            if (hscriptBase::Error* err = hscriptBase::errorOf(e.value())) return err->e.message();
            return "value: " + runtime::toString(e.value());
        }
        return "(nothing thrown)";
    }
    hscriptBase::Error* thrownError(const std::string& source) {
        try {
            run(source);
        } catch (const runtime::ScriptException& e) {
            lastThrown = e.value();
            return hscriptBase::errorOf(lastThrown);
        }
        return nullptr;
    }
    runtime::Dynamic lastThrown;
};

struct Case {
    const char* source;
    const char* expected;
};
