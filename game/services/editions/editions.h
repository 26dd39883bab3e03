#pragma once

#include <cstddef>
#include <string>

#include "engine/core/plist.h"

// Every edition of "editions.plist" (a root dictionary from edition name to
// that edition's keys) and one selected edition, a copy of one of them. One
// object serves the whole process; the service locator owns it.
class ZCEditions {
public:
    ZCEditions() = default;

    // Reads the resource, binary or XML, into the list of all editions and
    // then selects the named edition (null: no selection, true). False when
    // the resource has no bytes or does not parse: the old content stays,
    // and GetLoadError tells what was wrong for the start-up's message.
    bool Load(const char* resourceName, const char* editionName);
    // The same from bytes in memory (the parse behind Load).
    bool LoadMemory(const void* data, size_t size, const char* editionName);
    // The selected edition := a copy of that edition's dictionary. False,
    // with nothing changed, when no edition has exactly that name.
    bool Select(const char* editionName);

    const ZOR::gPlist& GetAll() const { return all_; }
    const ZOR::gPlist& GetSelected() const { return selected_; }
    // The reader's message for the last failed Load; empty after a success.
    const std::string& GetLoadError() const { return loadError_; }

private:
    ZOR::gPlist all_;
    ZOR::gPlist selected_;
    std::string loadError_;
};
