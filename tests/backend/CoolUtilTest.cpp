#include "backend/CoolUtil.h"

#include "backend/TempTree.h"
#include "runtime/Values.h"

using backend::CoolUtil;
using runtime::Dynamic;

namespace {

std::string shown(const runtime::Ref<runtime::ArrayObj>& a) { return runtime::toString(Dynamic(a)); }

TEST(CoolUtil, TextBecomesTrimmedLines) {
    EXPECT_EQ(shown(CoolUtil::listFromString("  one \r\ntwo\r\n three\r\n\r\n\n")), "[one,two,three]");
    EXPECT_EQ(CoolUtil::listFromString("").get()->length(), 1);
    EXPECT_EQ(shown(CoolUtil::listFromString("a\n\nb")), "[a,,b]");
}

TEST(CoolUtil, NumberHelpers) {
    EXPECT_EQ(CoolUtil::floorDecimal(12.3456, 2), 12.34);
    EXPECT_EQ(CoolUtil::floorDecimal(-1.234, 1), -1.3);
    EXPECT_EQ(CoolUtil::floorDecimal(0.999, 2), 0.99);
    EXPECT_EQ(CoolUtil::floorDecimal(7.9, 0), 7);
    EXPECT_EQ(CoolUtil::quantize(2.5, 1), 3);
    EXPECT_EQ(CoolUtil::quantize(-2.5, 1), -2);
    EXPECT_EQ(shown(CoolUtil::numberArray(3)), "[0,1,2]");
    EXPECT_EQ(shown(CoolUtil::numberArray(3, 3)), "[]");
    EXPECT_EQ(shown(CoolUtil::numberArray(1, 5)), "[]");
    EXPECT_EQ(CoolUtil::capitalize("HELLO WORLD"), "Hello world");
    EXPECT_EQ(CoolUtil::capitalize(""), "");
}

TEST(CoolUtil, OnlyWebAddressesOpen) {
    const std::pair<const char*, const char*> cases[] = {
        {"example.org/page", "https://example.org/page"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://example.org", "HTTPS://example.org"},
        {"C:/Windows", "https://C:/Windows"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.org", nullptr},
        {"xdg:x", nullptr},
    };
    for (const auto& [in, out] : cases) {
        auto address = CoolUtil::browserAddress(in);
        if (out)
            EXPECT_EQ(address, out) << in;
        else
            EXPECT_EQ(address, std::nullopt) << in;
    }
}

class CoolUtilFiles : public TempTree {};

TEST_F(CoolUtilFiles, ALibraryPrefixIsDroppedAndAMissingFileIsEmpty) {
    write("assets/shared/data/a.txt", "x\ny\n");
    EXPECT_EQ(shown(CoolUtil::coolTextFile("shared:assets/shared/data/a.txt")), "[x,y]");
    EXPECT_EQ(shown(CoolUtil::coolTextFile("nothing.txt")), "[]");
}

TEST_F(CoolUtilFiles, OpenFolderRefusesWhatIsNoFolder) {
    testing::internal::CaptureStdout();
    CoolUtil::openFolder("missing/");
    write("plain.txt", "");
    CoolUtil::openFolder("plain.txt");
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Refused to open " + (root_ / "missing").string() + ": not an existing folder"), std::string::npos) << log;
    EXPECT_NE(log.find("plain.txt: not an existing folder"), std::string::npos) << log;
}

}  // namespace
