/*
 * Looks a file up by exact, case-sensitive name, adding nothing.
 */
#include "engine/core/repository.h"

ZCResourceEntry* ZCRepository::Find(const std::string& fileName) const {
    const auto found = entries.find(fileName);
    return found == entries.end() ? nullptr : found->second.get();
}
