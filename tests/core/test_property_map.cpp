/*
 * Checks that a property value keeps its integer, unsigned, float, text and point forms in step,
 * and that a map of such values reports changes to a callback. ExpectForms compares all the forms
 * of a value at once, while ChangeLog hooks itself into a map and collects what is reported. The
 * map tests then cover what counts as a change, how stored values stay bound to the map holding
 * them through copies and moves, key order, and loading from XML.
 */
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/property_map.h"

namespace {

// Expected forms of one value. The tests fill it by position, so the field order matters: {3, 3,
// 3.5f, "3.5 x", 3.5f, 0} is int, unsigned, float, text, then the point's x and y.
struct Forms {
    int32_t asInt;
    uint32_t asUInt;
    float asFloat;
    std::string text;
    float x, y;
};

// Floats are compared exactly, which works because the expected values, such as 0.5 and 3.5, have
// exact float forms.
void ExpectForms(const ZCPropertyValue& v, const Forms& f) {
    EXPECT_EQ(v.GetInt(), f.asInt);
    EXPECT_EQ(v.GetUInt(), f.asUInt);
    EXPECT_EQ(v.GetFloat(), f.asFloat);
    EXPECT_EQ(v.GetString(), f.text);
    EXPECT_EQ(v.pointForm.x, f.x);
    EXPECT_EQ(v.pointForm.y, f.y);
}

TEST(PropertyValue, SetStringKeepsFormsInStep) {
    struct Case {
        std::string text;
        Forms forms;
    };
    // Numbers are read from the front of the text, so "3.5 x" gives 3 and 3.5. The point form
    // needs two parts: "0.5" alone leaves it at 0, 0, while the unreadable second part of "3.5 x"
    // becomes 0.
    const Case cases[] = {
        {"12 34", {12, 12, 12.0f, "12 34", 12, 34}},
        {"abc", {0, 0, 0.0f, "abc", 0, 0}},
        {"0.5", {0, 0, 0.5f, "0.5", 0, 0}},
        {"-1", {-1, 4294967295u, -1.0f, "-1", 0, 0}},
        {"3.5 x", {3, 3, 3.5f, "3.5 x", 3.5f, 0}},
        {"", {0, 0, 0.0f, "", 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("'" + test.text + "'");
        ZCPropertyValue v;
        v.SetPoint(ZS_VECTOR2(9, 9));  // every form is replaced, not merged
        v.SetString(test.text);
        ExpectForms(v, test.forms);
    }
}

TEST(PropertyValue, OtherSetters) {
    ZCPropertyValue v;
    v.SetPoint(ZS_VECTOR2(1.5f, 2.0f));
    // SetPoint zeroes the number forms, although SetString with the same text would read 1 from
    // it.
    ExpectForms(v, {0, 0, 0.0f, "1.500 2.000", 1.5f, 2.0f});

    v.SetInt(-1);  // the float form goes through unsigned
    // 4294967295 has no exact float form and rounds to 4294967296, whereas SetString("-1") gives
    // -1.0f.
    ExpectForms(v, {-1, 4294967295u, 4294967296.0f, "-1", 0, 0});
    v.SetInt(7);
    ExpectForms(v, {7, 7, 7.0f, "7", 0, 0});

    v.SetBool(true);
    ExpectForms(v, {1, 1, 1.0f, "1", 0, 0});
    EXPECT_TRUE(v.GetBool());
    v.SetBool(false);
    ExpectForms(v, {0, 0, 0.0f, "0", 0, 0});
    EXPECT_FALSE(v.GetBool());
}

// Records every change a map reports.
struct ChangeLog {
    std::vector<std::pair<std::string, std::string>> changes;  // key, text form

    // Static, so that it fits a plain function pointer; the log's address travels as the integer
    // user value and is cast back here.
    static void Record(intptr_t self, const std::string& key, ZCPropertyValue* value) {
        reinterpret_cast<ChangeLog*>(self)->changes.emplace_back(key, value->GetString());
    }
    // The map holds the bare address of this log, so the log must stay in place while the map can
    // still report to it.
    void Watch(ZCPropertyMap& map) {
        map.changeUserValue = reinterpret_cast<intptr_t>(this);
        map.changeCallback = &ChangeLog::Record;
    }
};

using Changes = std::vector<std::pair<std::string, std::string>>;

TEST(PropertyMap, ReportsChangesButNotInsertionsOrBools) {
    ZCPropertyMap map;
    ChangeLog log;
    log.Watch(map);

    map.SetInt("b", 1);
    map.SetString("a", "x");
    map.SetPoint("c", ZS_VECTOR2(1, 2));
    map.SetBool("d", true);
    EXPECT_TRUE(log.changes.empty());

    map.SetInt("b", 2);
    map.SetString("a", "y");
    map.SetPoint("c", ZS_VECTOR2(3, 4));
    map.SetBool("d", false);
    // SetBool stays silent even when it overwrites a value that SetInt stored.
    map.SetBool("b", true);
    // Entries follow the order of the calls, not the key order, and carry the text after the
    // change.
    EXPECT_EQ(log.changes, (Changes{{"b", "2"}, {"a", "y"}, {"c", "3.000 4.000"}}));
    EXPECT_FALSE(map.Get("d").GetBool());
    EXPECT_TRUE(map.Get("b").GetBool());
}

TEST(PropertyMap, StoredValuesAreBoundToTheirMap) {
    ZCPropertyMap map;
    ChangeLog log;
    log.Watch(map);
    map.SetInt("k", 1);
    const ZCPropertyValue& stored = map.Get("k");
    EXPECT_EQ(stored.callbackUserValue, reinterpret_cast<intptr_t>(&map));
    EXPECT_EQ(stored.callback, &ZCPropertyMap::OnValueChanged);

    // A copy taken out of the map is not in it: its sets report nothing.
    ZCPropertyValue copy = stored;
    copy.SetInt(5);
    EXPECT_TRUE(log.changes.empty());
    EXPECT_EQ(map.Get("k").GetInt(), 1);
}

TEST(PropertyMap, AbsentKeyAndClear) {
    ZCPropertyMap map;
    EXPECT_FALSE(map.Has("none"));
    ExpectForms(map.Get("none"), {0, 0, 0.0f, "", 0, 0});
    map.SetString("k", "12 34");
    EXPECT_TRUE(map.Has("k"));
    EXPECT_EQ(map.Get("k").pointForm.y, 34.0f);
    map.Clear();
    EXPECT_FALSE(map.Has("k"));
}

TEST(PropertyMap, KeysOrderedByteWise) {
    ZCPropertyMap map;
    // Bytes compare as unsigned: B is 0x42, _ is 0x5F, a is 0x61, and 0xC3 comes last. A signed
    // comparison would put 0xC3 first.
    for (const char* key : {"b", "B", "\xC3\xA9", "a", "_"}) map.SetInt(key, 1);
    std::vector<std::string> keys;
    for (const auto& entry : map.GetEntries()) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "_", "a", "b", "\xC3\xA9"}));
}

// A copied or moved map rebinds its values: it reports to its own callback,
// and neither map reaches the other (nor a destroyed one).
TEST(PropertyMap, CopiesAndMovesReportOnlyTheirOwnChanges) {
    ChangeLog sourceLog, copyLog, assignedLog, movedLog;
    auto source = std::make_unique<ZCPropertyMap>();
    sourceLog.Watch(*source);
    source->SetInt("n", 1);

    ZCPropertyMap copy(*source);
    copyLog.Watch(copy);
    ZCPropertyMap assigned;
    assigned.SetInt("old", 0);
    assigned = *source;
    // Watching starts after the assignment, so this log is in force whatever callback the
    // assignment brought along.
    assignedLog.Watch(assigned);

    copy.SetInt("n", 2);
    assigned.SetInt("n", 3);
    EXPECT_TRUE(sourceLog.changes.empty());
    EXPECT_EQ(copyLog.changes, (Changes{{"n", "2"}}));
    EXPECT_EQ(assignedLog.changes, (Changes{{"n", "3"}}));
    EXPECT_FALSE(assigned.Has("old"));
    EXPECT_EQ(source->Get("n").GetInt(), 1);

    ZCPropertyMap moved(std::move(*source));
    // The source is destroyed before the next set, so a value still bound to its old address would
    // show up here.
    source.reset();
    movedLog.Watch(moved);
    moved.SetInt("n", 4);
    EXPECT_EQ(movedLog.changes, (Changes{{"n", "4"}}));

    ZCPropertyMap moveAssigned;
    // This map is never watched itself; its change reaches movedLog because callback and user
    // value move with the contents.
    moveAssigned = std::move(moved);
    moveAssigned.SetInt("n", 5);  // the moved-from callback came along
    EXPECT_EQ(movedLog.changes, (Changes{{"n", "4"}, {"n", "5"}}));
    EXPECT_EQ(moveAssigned.Get("n").callbackUserValue, reinterpret_cast<intptr_t>(&moveAssigned));
}

TEST(PropertyMap, LoadXml) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<params>
        <!-- any tag, document order -->
        <p key="time" value="0.5"/>
        <item key="on" value="true"/>
        <x key="off" value="false"/>
        <p key="shout" value="TRUE"/>
        <p key="cap" value="True"/>
        <p key="pos" value="10 20"/>
        <p key="time" value="2"/>
        <p value="no key"/>
        <p key="no value"/>
        text between
        <p key="nested" value="1"><p key="inner" value="2"/></p>
    </params>)"));
    ZCPropertyMap map;
    map.LoadXml(doc.child("params"));

    ExpectForms(map.Get("time"), {2, 2, 2.0f, "2", 0, 0});  // the later element assigns
    EXPECT_TRUE(map.Get("on").GetBool());
    // The word "true" is stored as a bool, so its text form becomes "1" and the original word is
    // not kept.
    EXPECT_EQ(map.Get("on").GetString(), "1");
    EXPECT_TRUE(map.Has("off"));
    EXPECT_FALSE(map.Get("off").GetBool());
    // Only the lower-case word is taken as a bool; "TRUE" stays plain text, whose number forms are
    // 0.
    ExpectForms(map.Get("shout"), {0, 0, 0.0f, "TRUE", 0, 0});
    EXPECT_FALSE(map.Get("cap").GetBool());
    EXPECT_EQ(map.Get("pos").pointForm.y, 20.0f);
    // A missing key attribute reads as an empty string, which is a usable key.
    EXPECT_EQ(map.Get("").GetString(), "no key");
    EXPECT_TRUE(map.Has("no value"));
    EXPECT_EQ(map.Get("no value").GetString(), "");
    EXPECT_TRUE(map.Has("nested"));
    EXPECT_FALSE(map.Has("inner"));  // only the node's own children
    // Ten child elements give nine entries, because "time" occurs twice.
    EXPECT_EQ(map.GetEntries().size(), 9u);
}

TEST(PropertyMap, LoadXmlFirstValue) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<p><e key="time" value="0.5"/></p>)"));
    ZCPropertyMap map;
    ChangeLog log;
    log.Watch(map);
    map.LoadXml(doc.child("p"));
    ExpectForms(map.Get("time"), {0, 0, 0.5f, "0.5", 0, 0});
    map.LoadXml(doc.child("p"));  // loading again assigns, and reports it
    // The first load inserts and is silent. The second is reported although the value is equal, so
    // a report means an assignment, not a difference.
    EXPECT_EQ(log.changes, (Changes{{"time", "0.5"}}));
}

}  // namespace
