#pragma once

#include <string>

namespace pugi {
class xml_document;
}

// The guard that every loader of a required XML file calls right after
// fetching the document: without a document (missing file or not well-formed)
// the program tells the user which file failed and ends with exit code -1.
void CheckXmlLoaded(const pugi::xml_document* document, const std::string& path);
