// The talk files' reader: what it makes of a good file, and file:line for each fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/talks/talk_file.h"

namespace {

// Every character 18 pixels, so a row of 27 fits right of the face and 28 does not.
int Wide(const std::string& utf8) {
    // Counts each byte whose top two bits are not 10, so each UTF-8 character counts once whatever
    // its length. A three-byte character gives 18, a row of 27 ASCII letters 486 and a row of 28
    // gives 504.
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n * 18;
}

// A trailing '#' note on a talk header and a blank line between talks are both accepted. Each row
// is stored after a line feed, four tabs and a space.
TEST(TalkFile, ReadsTalksWithLabelsIndentsAndShiftJis) {
    const std::string file =
        u8"# a comment\n"
        u8"== talk 0\n"
        u8"@0\n"
        u8"ab\n"
        u8"\n"
        u8"== talk 1  # the elder\n"
        u8"@12 長老（ちょうろう）\n"
        u8"c\n"
        u8"d\n"
        u8"@89\n"
        u8"e\n";
    std::vector<TalkBlock> talks;
    std::string error;
    ASSERT_TRUE(ParseTalkFile("map_008.txt", file, Wide, &talks, &error)) << error;
    ASSERT_EQ(talks.size(), 2u);
    ASSERT_EQ(talks[0].records.size(), 1u);
    EXPECT_EQ(talks[0].records[0].face, 0);
    EXPECT_EQ(talks[0].records[0].sjis, "\n\t\t\t\t ab");
    ASSERT_EQ(talks[1].records.size(), 2u);
    EXPECT_EQ(talks[1].records[0].face, 12);
    EXPECT_EQ(talks[1].records[0].sjis.substr(0, 2), "\x92\xB7");  // 長
    // Each stored row here is 7 bytes (line feed, four tabs, space, one letter), so the last 14
    // bytes hold exactly the rows "c" and "d" after the face's name line.
    EXPECT_EQ(talks[1].records[0].sjis.substr(talks[1].records[0].sjis.size() - 14),
              "\n\t\t\t\t c\n\t\t\t\t d");
    EXPECT_EQ(talks[1].records[1].face, 89);
}

TEST(TalkFile, FaultsNameTheFileAndLine) {
    const std::string row27(27, 'x'), row28(28, 'x');
    const struct {
        const char* name;
        std::string text;
        const char* where;
    } cases[] = {
        {"face above 89", u8"== talk 0\n@90\nx\n", "m:2:"},
        {"no face", u8"== talk 0\n@ x\nx\n", "m:2:"},
        {"six rows", u8"== talk 0\n@0\n1\n2\n3\n4\n5\n6\n", "m:2:"},
        {"no rows", u8"== talk 0\n@0\n@0\nx\n", "m:2:"},
        {"too wide", u8"== talk 0\n@0\n" + row27 + "\n" + row28 + "\n", "m:4:"},
        {"text first", u8"== talk 0\nx\n", "m:2:"},
        {"record first", u8"@0\nx\n", "m:1:"},
        {"talks out of order", u8"== talk 1\n@0\nx\n== talk 0\n@0\nx\n", "m:4:"},
        {"a talk twice", u8"== talk 2\n@0\nx\n== talk 2\n@0\nx\n", "m:4:"},
        {"talk 10", u8"== talk 0\n@0\nx\n== talk 1\n@0\nx\n== talk 10\n", "m:7:"},
        {"empty talk", u8"== talk 0\n", "m:1:"},
        {"no Shift_JIS", u8"== talk 0\n@0\n\U0001F600\n", "m:3:"},
        {"control character", u8"== talk 0\n@0\na\x01\n", "m:3:"},
    };
    for (const auto& c : cases) {
        std::vector<TalkBlock> talks;
        std::string error;
        EXPECT_FALSE(ParseTalkFile("m", c.text, Wide, &talks, &error)) << c.name;
        // rfind with start position 0 can only match at index 0, so this is a prefix check on the
        // error text.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.name << ": " << error;
    }
    std::vector<TalkBlock> talks;
    std::string error;
    // A lone row of 27 parses, so the "too wide" case fails on its row of 28 and not on the row of
    // 27 before it.
    EXPECT_TRUE(ParseTalkFile("m", u8"== talk 0\n@0\n" + row27 + "\n", Wide, &talks, &error)) << error;
}

TEST(TalkFile, TheGameFontMeasuresFullWidthWiderThanHalfWidth) {
    const int full = GameFontTextWidth(u8"あいう");
    const int half = GameFontTextWidth("abc");
    EXPECT_GT(full, half);
    EXPECT_GT(half, 0);
    EXPECT_EQ(GameFontTextWidth("\t\t\t\t"), 0) << "tabs draw nothing";
}

}  // namespace
