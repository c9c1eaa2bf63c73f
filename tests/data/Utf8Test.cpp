#include <gtest/gtest.h>

#include <string>

#include "data/Utf8.h"

namespace {

TEST(Utf8Test, OnlyWellFormedTextIsValid) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"Player One", true},
        {"名前 éàü 🎮", true},
        {"\xF4\x8F\xBF\xBF", true},       // U+10FFFF
        {"\x80", false},                  // a continuation byte alone
        {"\xC3", false},                  // cut short
        {"\xE5\x90", false},              // cut short
        {"\xC0\xAF", false},              // overlong '/'
        {"\xE0\x80\xAF", false},          // overlong '/'
        {"\xED\xA0\x80", false},          // a surrogate
        {"\xF4\x90\x80\x80", false},      // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},  // five bytes
        {"P\x99\x9E\x86\x9Ar One", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
}

}  // namespace
