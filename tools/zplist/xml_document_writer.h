#pragma once

#include <cstdio>
#include <string>

#include "engine/core/variant_value.h"

namespace zplist {

// Writes a property list's whole XML document straight to a file, in the
// layout the property list's XML save gives through a document tree (an XML
// declaration, "plist" with its version, one element a line indented by
// tabs), without building the tree or the text in memory first. Raises
// PlistError for a value the XML form cannot hold (an empty value, a text or
// key with a NUL byte); what was written up to there stays in the file, so
// callers write to a scratch file. Raises std::runtime_error when the file
// cannot be written.
void WriteXmlDocument(std::FILE* file, const PlistDict& root);

// The same document as text, for tests and small lists.
std::string XmlDocumentText(const PlistDict& root);

}  // namespace zplist
