// A few thousand generated programs (tools/make-hscript-programs.py) through the parser, the
// printer and the interpreter, against what they gave when the fixture was recorded: any change
// of the interpreter that alters a result, a printed text, an error's text or its position
// shows here. LUMEN_RECORD_GENERATED=1 writes the fixture from the build under test instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hscriptBase/Error.h"
#include "hscriptBase/Interp.h"
#include "hscriptBase/Parser.h"
#include "hscriptBase/Printer.h"
#include "hscriptBase/Tools.h"
#include "runtime/ArrayObj.h"
#include "runtime/ScriptException.h"

namespace {

const std::string kPrograms = LUMEN_SOURCE_DIR "/tests/hscriptBase/GeneratedPrograms.hx";
const std::string kExpected = LUMEN_SOURCE_DIR "/tests/hscriptBase/GeneratedPrograms.expected";
constexpr const char* kMark = "=== ";

// The texts between the "=== N" lines of a file, in order.
std::vector<std::string> sections(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(kMark, 0) == 0) {
            out.emplace_back();
            continue;
        }
        if (out.empty()) continue;
        out.back() += line;
        out.back() += '\n';
    }
    return out;
}

std::string describeThrown(const runtime::ScriptException& e) {
    if (const hscriptBase::Error* err = hscriptBase::errorOf(e.value()))
        return err->toString() + " @" + std::to_string(err->pmin) + "-" + std::to_string(err->pmax);
    return "value: " + runtime::toString(e.value());
}

std::string typed(const runtime::Dynamic& v) { return runtime::toString(v) + " " + hscriptBase::Tools::getType(v); }

// What the parser, the printer and a fresh interpreter make of one program.
std::string outcome(const std::string& source) {
    auto parser = runtime::make<hscriptBase::Parser>();
    hscriptBase::Tree tree;
    try {
        tree = parser->parseString(source, "gen");
    } catch (const runtime::ScriptException& e) {
        return "parse error: " + describeThrown(e) + "\n";
    }
    std::string out = "printed:\n" + hscriptBase::Printer::toString(tree.root) + "\n";
    auto interp = runtime::make<hscriptBase::Interp>();
    try {
        const runtime::Dynamic v = interp->execute(tree);
        out += "result: " + typed(v) + "\n";
        // The programs end in an array of what they computed: each with its type, for the Int/Float rule.
        if (v.isArray())
            for (const runtime::Dynamic& item : static_cast<const runtime::ArrayObj*>(v.objectPtr())->items) out += "  " + typed(item) + "\n";
    } catch (const runtime::ScriptException& e) {
        out += "thrown: " + describeThrown(e) + "\n";
    }
    return out;
}

}  // namespace

TEST(GeneratedPrograms, GiveTheRecordedResults) {
    const std::vector<std::string> programs = sections(kPrograms);
    ASSERT_GE(programs.size(), 1000u) << "no programs read from " << kPrograms;
    std::vector<std::string> outcomes;
    outcomes.reserve(programs.size());
    for (const std::string& p : programs) outcomes.push_back(outcome(p));

    if (std::getenv("LUMEN_RECORD_GENERATED")) {
        std::ofstream out(kExpected);
        for (size_t i = 0; i < outcomes.size(); ++i) out << kMark << i << '\n' << outcomes[i];
        GTEST_SKIP() << "recorded " << outcomes.size() << " outcomes in " << kExpected;
    }
    const std::vector<std::string> expected = sections(kExpected);
    ASSERT_EQ(expected.size(), programs.size()) << "the fixture does not match the programs: record it again";
    int differing = 0;
    for (size_t i = 0; i < programs.size(); ++i) {
        if (outcomes[i] == expected[i]) continue;
        if (++differing <= 10)
            ADD_FAILURE() << "program " << i << ":\n" << programs[i] << "--- recorded:\n" << expected[i] << "--- now:\n" << outcomes[i];
    }
    EXPECT_EQ(differing, 0) << "programs whose outcome changed";
}
