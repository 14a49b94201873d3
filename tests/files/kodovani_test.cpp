#include "files/io/Kodovani.h"

#include <gtest/gtest.h>

using namespace velorin;

TEST(Kodovani, Utf8ToWindows1250)
{
    struct {
        std::string utf8, cp;
    } pripady[] = {
        {"abc;1/2", "abc;1/2"},
        {"Příliš žluťoučký kůň", "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
        {"€ §", "\x80 \xA7"},
        {"x中y", "x?y"},                  // not in the code page
        {"a\xC3" "b", "a?b"},             // a lead byte without its continuation
        {"a\x80\x80" "b", "a?b"},         // stray continuation bytes
        {"end\xE2\x82", "end?"},          // a sequence cut at the end
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Utf8NaCp1250(p.utf8), p.cp) << p.utf8;
}

TEST(Kodovani, Windows1250ToUtf8)
{
    EXPECT_EQ(Cp1250NaUtf8("P\xF8\xEDli\x9A \x80"), "Příliš €");
    EXPECT_EQ(Cp1250NaUtf8("a\x81" "b\x98"), "a?b?");  // bytes the code page leaves undefined
    EXPECT_EQ(Cp1250NaUtf8(""), "");
}
