/*
 * Checks the lookup of a single value by section and key, first in text held in memory and then in
 * a file on disk. One sample text serves both and packs in the awkward forms: a byte order mark,
 * stray blanks, repeated keys and a repeated section. Whatever cannot be found has to come back as
 * the caller's default, and a long result is cut to a fixed length.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/update/ini_reader.h"

namespace qw {
namespace {

constexpr const char* kVersionFile =
    "\xEF\xBB\xBF; served by the maker's web site\r\n"
    "[Other]\r\n"
    "Version=9.9.9\r\n"
    "\r\n"
    "[ qw date calculator ]\r\n"
    "  version =  3.5.170  \r\n"
    "Release=01.02.2011\r\n"
    "Size\t=\t1,2 MB\r\n"
    "Info=Fixes = and ; inside values\r\n"
    "Empty=\r\n"
    "# a comment line\r\n"
    "Version=4.0\r\n"
    "[QW Date Calculator]\r\n"
    "Extra=from a second section of the same name\n";

TEST(ReadIniValue, ReadsTheRulesOfTheClassicReader) {
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"QW Date Calculator", "Version", "3.5.170"},  // names without case, blanks trimmed
        {"QW DATE CALCULATOR", "VERSION", "3.5.170"},  // first key of that name wins
        {"QW Date Calculator", "Release", "01.02.2011"},
        {"QW Date Calculator", "Size", "1,2 MB"},  // tabs around key and value
        {"QW Date Calculator", "Info", "Fixes = and ; inside values"},
        {"QW Date Calculator", "Empty", ""},  // present but empty: not the default
        {"QW Date Calculator", "Missing", "<default>"},
        {"QW Date Calculator", "Extra", "<default>"},  // only the first section counts
        {"Other", "Version", "9.9.9"},
        {"Nowhere", "Version", "<default>"},
    };
    for (const auto& c : cases) {
        // "<default>" occurs nowhere in the sample, so a key that is present but empty can be told
        // from a missing one.
        EXPECT_EQ(ReadIniValue(kVersionFile, c.section, c.key, "<default>"), c.expected)
            << c.section << " / " << c.key;
    }
}

TEST(ReadIniValue, TextThatIsNoIniFileGivesTheDefault) {
    const char* texts[] = {
        "",
        "<html><head><title>404 Not Found</title></head><body>Version=1</body></html>",
        "Version=3.6\n",        // a key outside every section
        "[QW Date Calculator",  // header without its bracket, nothing after it
        "\n\n\r\n",
    };
    for (const char* text : texts) {
        EXPECT_EQ(ReadIniValue(text, "QW Date Calculator", "Version", ""), "") << text;
    }
}

TEST(ReadIniValue, LongValuesAreCutTo1023CharactersWithoutSplittingALetter) {
    const std::string plain = "[S]\nK=" + std::string(1500, 'x') + "\n";
    EXPECT_EQ(ReadIniValue(plain, "S", "K", ""), std::string(1023, 'x'));

    // 1022 ASCII letters and then "ä" (two bytes): the cut must not leave half of it.
    const std::string umlaut = "[S]\nK=" + std::string(1022, 'a') + "\xC3\xA4" + "tail\n";
    // Cutting at byte 1023 would keep the first byte of the "ä" alone, so the whole letter is
    // dropped and 1022 bytes remain.
    EXPECT_EQ(ReadIniValue(umlaut, "S", "K", ""), std::string(1022, 'a'));

    // The limit applies to the default as well.
    EXPECT_EQ(ReadIniValue("", "S", "K", std::string(2000, 'd')), std::string(1023, 'd'));
}

TEST(ReadIniFileValue, ReadsAFileAndFallsBackWhenItIsMissing) {
    const std::string path = ::testing::TempDir() + "qw_ini_reader_test.inf";
    {
        // Binary mode keeps the mixed line ends as written, and the end of the block closes the
        // stream so that the text is on disk before it is read.
        std::ofstream out(path, std::ios::binary);
        out << kVersionFile;
    }
    EXPECT_EQ(ReadIniFileValue(path, "QW Date Calculator", "Version", ""), "3.5.170");
    std::remove(path.c_str());
    // The same path is now gone, which must give the default just as the empty path does.
    EXPECT_EQ(ReadIniFileValue(path, "QW Date Calculator", "Version", "none"), "none");
    EXPECT_EQ(ReadIniFileValue("", "QW Date Calculator", "Version", "none"), "none");
}

}  // namespace
}  // namespace qw
