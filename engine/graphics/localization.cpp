/*
 * Reads key and text pairs from a spreadsheet's table and looks them up by scanning the entries
 * from the front. Load appends, so after several loads the earliest row with a key wins. The wide
 * lookups convert what Translate answers, including a key that was not found.
 */
#include "engine/graphics/localization.h"

#include <pugixml.hpp>

namespace {

// The text of a cell: the content of its first child element (the
// spreadsheet's data element).
void CellText(const pugi::xml_node& cell, std::string& out) {
    // A cell without a child element leaves the string as it was, so the entry keeps its "Value
    // not loaded" default.
    for (pugi::xml_node data = cell.first_child(); data; data = data.next_sibling()) {
        if (data.type() != pugi::node_element) continue;
        out = data.text().get();
        return;
    }
}

}  // namespace

bool ZCLocalization::Load(const pugi::xml_document* document, int key, int value) {
    if (!document) return false;
    keyColumn = key == 0 ? 1 : key;
    valueColumn = value == 0 ? 2 : value;
    const pugi::xml_node table = document->child("Workbook").child("Worksheet").child("Table");
    if (!table) return false;
    int rowNumber = 0;
    // The first row and every element after it, whatever its name.
    for (pugi::xml_node row = table.child("Row"); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element) continue;
        Entry entry;
        // Counts row elements from 1 again in each Load, so numbers can repeat across documents.
        entry.row = ++rowNumber;
        int position = 0;
        for (const pugi::xml_node& cell : row.children()) {
            if (cell.type() != pugi::node_element) continue;
            // Only elements count, so comments between cells do not shift the columns.
            ++position;
            // Two separate tests, so one column can serve as both key and text.
            if (position == keyColumn) CellText(cell, entry.key);
            if (position == valueColumn) CellText(cell, entry.text);
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

std::string ZCLocalization::Translate(const std::string& key) const {
    for (const Entry& entry : entries) {
        if (entry.key == key) return entry.text;
    }
    return key;
}

std::wstring ZCLocalization::TranslateWide(const std::string& key) const {
    return pugi::as_wide(Translate(key));
}

std::wstring ZCLocalization::TranslateWide(const char* key) const {
    // A std::string must not be built from null, so a null key is looked up as an empty one.
    return TranslateWide(std::string(key ? key : ""));
}
