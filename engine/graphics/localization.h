#pragma once

#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

// The table of localized texts read from "strings.xml", a spreadsheet saved
// in the XML spreadsheet format: one row per key, the key in one cell and
// its text in another. Lookups go by key and answer UTF-8 or wide text; a
// key without a row answers itself, so untranslated keys show as written.
class ZCLocalization {
public:
    static constexpr const char* kNotLoaded = "Value not loaded";

    struct Entry {
        int row = 0;  // from 1
        std::string key = kNotLoaded;
        std::string text = kNotLoaded;
    };

    ZCLocalization() = default;

    // Appends one entry per row of the first table of the first worksheet.
    // Cells are counted by position (1, 2, ...); a column of 0 becomes 1 for
    // the key and 2 for the text. False when the document holds no table.
    bool Load(const pugi::xml_document* document, int keyColumn, int valueColumn);

    // The text of the first row whose key equals the given one byte for byte,
    // or the key itself.
    std::string Translate(const std::string& key) const;
    // The same converted from UTF-8 to wide text.
    std::wstring TranslateWide(const std::string& key) const;
    std::wstring TranslateWide(const char* key) const;

    const std::vector<Entry>& GetEntries() const { return entries; }
    size_t GetCount() const { return entries.size(); }

private:
    std::vector<Entry> entries;
    int keyColumn = 1;
    int valueColumn = 2;
};
