// zplist: converts property lists between the XML and the binary form and
// lists their content.
//   zplist to-xml IN OUT      any form in, XML out
//   zplist to-binary IN OUT   any form in, binary ("bplist00") out
//   zplist show IN            one line per key
// Any failure prints the reason and exits with status 1; nothing is written.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/binary_plist.h"
#include "engine/core/plist.h"
#include "tools/zplist/plist_listing.h"

namespace {

// What stops a command: its message is printed as it is.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

ZOR::gPlist Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure("cannot open " + path + ": " + std::strerror(errno));
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Failure("cannot read " + path);
    ZOR::gPlist list;
    list.LoadMemory(bytes.data(), bytes.size());
    return list;
}

// Writes beside the target and renames, so that a failed write leaves no
// half-written file under the target's name.
void Store(const std::string& path, const std::string& bytes) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) throw Failure("cannot create " + partial + ": " + std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(partial.c_str());
            throw Failure("cannot write " + partial);
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(partial.c_str());
        throw Failure("cannot replace " + path + ": " + reason);
    }
}

std::string XmlDocument(const ZOR::gPlist& list) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    list.SaveXml(doc.append_child("plist"));
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default | pugi::format_no_declaration);
    return out.str();
}

std::string BinaryDocument(const ZOR::gPlist& list) {
    const std::vector<uint8_t> doc = WriteBinaryPlist(list.Entries());
    return std::string(doc.begin(), doc.end());
}

int Usage() {
    std::cerr << "usage: zplist to-xml IN OUT | zplist to-binary IN OUT | zplist show IN\n";
    return 1;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() == 3 && args[0] == "to-xml") {
        Store(args[2], XmlDocument(Load(args[1])));
    } else if (args.size() == 3 && args[0] == "to-binary") {
        Store(args[2], BinaryDocument(Load(args[1])));
    } else if (args.size() == 2 && args[0] == "show") {
        zplist::ListDict(std::cout, Load(args[1]).Entries());
    } else {
        return Usage();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "zplist: " << e.what() << '\n';
        return 1;
    }
}
