/*
 * Pins a string splitter and an in-place character replacement with tables of small texts. The
 * splitter returns a new list or adds to one the caller holds, and its flag decides whether parts
 * keep their delimiter. The replacement changes the string it is given, in a narrow and a wide
 * form.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/string_utils.h"

namespace {

using Parts = std::deque<std::string>;

TEST(SplitString, Table) {
    struct Case {
        std::string text;
        char delimiter;
        bool drop;
        Parts parts;
    };
    // A delimiter closes a part, so one at the end opens no further part: "a " gives one, while a
    // leading or doubled delimiter leaves an empty part.
    const Case cases[] = {
        {"a b", ' ', true, {"a", "b"}},
        {"a  b", ' ', true, {"a", "", "b"}},
        {" a", ' ', true, {"", "a"}},
        {"a ", ' ', true, {"a"}},
        {"", ' ', true, {}},
        {" ", ' ', true, {""}},
        {"abc", ' ', true, {"abc"}},
        {"a b", ' ', false, {"a ", "b"}},
        {"data/share/main/", '/', false, {"data/", "share/", "main/"}},
        {"10 20 30", ' ', true, {"10", "20", "30"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("'" + test.text + "' drop=" + std::to_string(test.drop));
        EXPECT_EQ(SplitString(test.text, test.delimiter, test.drop), test.parts);
    }
}

TEST(SplitString, IntoAppends) {
    // The entry already in the list must stay in front; a caller that reuses a list has to clear
    // it first.
    Parts list = {"x"};
    SplitStringInto("a b", ' ', list, true);
    EXPECT_EQ(list, (Parts{"x", "a", "b"}));
}

TEST(ReplaceAll, Table) {
    struct Case {
        std::string text;
        char needle;
        std::string replacement;
        std::string result;
    };
    const Case cases[] = {
        {"data\\share\\main\\a.png", '\\', "/", "data/share/main/a.png"},
        {"data/share main", '/', " ", "data share main"},
        {"none", '/', "x", "none"},
        {"//", '/', "", ""},
        {"a/b/", '/', "//", "a//b//"},  // the replacement holds the needle and the call still ends
        {"/", '/', "/x/", "/x/"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        // The rows are const and the replacement edits its argument, so each case works on a copy.
        std::string text = test.text;
        ReplaceAll(text, test.needle, test.replacement);
        EXPECT_EQ(text, test.result);
    }
}

TEST(ReplaceAll, WideTwin) {
    std::wstring text = L"C:\\Games\\Cards\\";
    ReplaceAllW(text, L'\\', L"/");
    EXPECT_EQ(text, L"C:/Games/Cards/");
    ReplaceAllW(text, L'/', L"//");
    EXPECT_EQ(text, L"C://Games//Cards//");
}

}  // namespace
