/*
 * Checks how the string manager picks a language and which text it returns for a key. A stored
 * number above 0 wins; otherwise the system's language name decides, and names without a match
 * give English.
 */
#include <gtest/gtest.h>

#include "assets/StringResMgr.h"

namespace {

// The stored number is not limited to the known languages: 9 comes back as 9, while -2 is treated
// like 0.
TEST(StringResMgr, ChoosesTheLanguage) {
    struct Case {
        const char* system;
        int32_t stored;
        int32_t expected;
    };
    const Case cases[] = {
        {"Korean", 0, StringLanguage::lang_kr},
        {"Korean", 3, StringLanguage::lang_CnTw},
        {"Korean", -2, StringLanguage::lang_kr},
        {"Chinese", 0, StringLanguage::lang_English},
        {"ChineseSimplified", 0, StringLanguage::lang_CnZh},
        {"Thai", 0, StringLanguage::lang_th},
        {"German", 0, StringLanguage::lang_English},
        {"German", 9, 9},
    };
    for (const auto& c : cases) EXPECT_EQ(StringResMgr::ChooseLanguage(c.system, c.stored), c.expected) << c.system;
}

TEST(StringResMgr, TextsByLanguage) {
    StringResMgr s("English", 0);
    StringUnit u;
    u.en = "Hello {0}";
    u.zh = "你好";
    u.tw = "妳好";
    u.kr = "";
    s.stringSS.TryAdd("hi", u);
    StringUnit v;
    v.en = "b";
    v.zh = "乙";
    s.stringSS.TryAdd("b", v);
    EXPECT_EQ(s.GetMutiText("hi"), "Hello {0}");
    EXPECT_EQ(s.GetMutiText("nope"), "Text :  nope  do not exist");
    s.CurrentLanguage(StringLanguage::lang_CnZh);
    EXPECT_EQ(s.GetMutiText("hi"), "你好");
    EXPECT_EQ(s.GetAllText(), "你好乙");
    s.CurrentLanguage(StringLanguage::lang_kr);
    EXPECT_EQ(s.GetMutiText("hi"), "");  // empty stays empty
    // No unit has a Korean text, and the joined text then uses English, although the single lookup
    // above keeps the empty string.
    EXPECT_EQ(s.GetAllText(), "Hello {0}b");
    // Language 9 is accepted but has no text of its own, so lookups answer in English.
    s.CurrentLanguage(9);
    EXPECT_EQ(s.GetMutiText("hi"), "Hello {0}");
    EXPECT_EQ(&StringResMgr::Current(), &s);
}

}  // namespace
