#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdio>
#include <future>
#include <string>

#include "engine/platform/app/loader.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/app/xml_check.h"

namespace {

// Prints what the box would show on one line, so the death test can match it
// whole.
void PrintBox(const char* caption, const char* text) {
    std::string flat(text);
    for (char& c : flat) {
        if (c == '\n') c = '|';
    }
    std::fprintf(stderr, "[box caption=%s text=%s]\n", caption, flat.c_str());
}

const char kExpected[] =
    "\\[box caption=data/missing\\.xml text=Ошибка загрузки \"data/missing\\.xml\"\\.\\|"
    "Файл не найден или ошибка синтаксиса\\. Например: не закрыт какой-либо узел\\]";

int gBoxes = 0;
void CountBox(const char*, const char*) { ++gBoxes; }

TEST(XmlCheck, DocumentPassesWithoutMessage) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<root/>"));
    gBoxes = 0;
    const MessageBoxFunction previous = SetMessageBoxFunction(CountBox);
    CheckXmlLoaded(&document, "data/present.xml");  // returns: nothing to report
    SetMessageBoxFunction(previous);
    EXPECT_EQ(gBoxes, 0);
}

TEST(XmlCheckDeathTest, MissingDocumentShowsTheFileAndExitsWithMinusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetMessageBoxFunction(PrintBox);
            CheckXmlLoaded(nullptr, "data/missing.xml");
        },
        testing::ExitedWithCode(255), kExpected);
}

class CheckingLoader : public ZOR::ZC_LOADER {
public:
    CheckingLoader() : ZC_LOADER(Load) {}
    void Render() override {}
    void Update() override {}

private:
    static int32_t Load(ZOR::ZC_LOADER*) {
        CheckXmlLoaded(nullptr, "data/missing.xml");
        return 1;
    }
};

// The loading thread meets missing files; the whole process must end from
// there while the main thread is still busy.
TEST(XmlCheckDeathTest, MissingDocumentOnTheLoadingThreadEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetMessageBoxFunction(PrintBox);
            CheckingLoader loader;
            loader.Start();
            // The main thread waits on something that never comes; only the
            // loading thread's exit ends the process.
            std::promise<void> never;
            never.get_future().wait();
        },
        testing::ExitedWithCode(255), kExpected);
}

}  // namespace
