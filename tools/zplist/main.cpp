// zplist: converts property lists between the XML and the binary form and
// lists their content.
//   zplist to-xml IN OUT      any form in, XML out
//   zplist to-binary IN OUT   any form in, binary ("bplist00") out
//   zplist show IN            one line per key
// Any failure prints the reason and exits with status 1; nothing is written.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/binary_plist.h"
#include "engine/core/plist.h"
#include "tools/zplist/plist_listing.h"
#include "tools/zplist/xml_document_writer.h"

namespace {

// What stops a command: its message is printed as it is.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The whole file in one read, its size taken from the file system.
ZOR::gPlist Load(const std::string& path) {
    File in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) throw Failure("cannot open " + path + ": " + std::strerror(errno));
    struct stat info;
    if (fstat(fileno(in.get()), &info) != 0 || !S_ISREG(info.st_mode)) throw Failure("cannot read " + path);
    std::vector<char> bytes(static_cast<size_t>(info.st_size));
    if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size() || std::fgetc(in.get()) != EOF)
        throw Failure("cannot read " + path);
    in.reset();
    ZOR::gPlist list;
    list.LoadMemory(bytes.data(), bytes.size());
    return list;
}

// Writes beside the target and renames, so that a failed write leaves no
// half-written file under the target's name.
void Store(const std::string& path, const std::function<void(std::FILE*)>& write) {
    const std::string partial = path + ".partial";
    File out(std::fopen(partial.c_str(), "wb"), &std::fclose);
    if (!out) throw Failure("cannot create " + partial + ": " + std::strerror(errno));
    try {
        write(out.get());
    } catch (...) {
        out.reset();
        std::remove(partial.c_str());
        throw;
    }
    const bool written = std::ferror(out.get()) == 0;
    if (std::fclose(out.release()) != 0 || !written) {
        std::remove(partial.c_str());
        throw Failure("cannot write " + partial);
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(partial.c_str());
        throw Failure("cannot replace " + path + ": " + reason);
    }
}

// The binary document is built whole first: its offset table needs every
// object's place.
void WriteBinary(std::FILE* file, const ZOR::gPlist& list) {
    const std::vector<uint8_t> doc = WriteBinaryPlist(list.Entries());
    if (std::fwrite(doc.data(), 1, doc.size(), file) != doc.size()) throw Failure("cannot write the document");
}

int Usage() {
    std::cerr << "usage: zplist to-xml IN OUT | zplist to-binary IN OUT | zplist show IN\n";
    return 1;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() == 3 && args[0] == "to-xml") {
        const ZOR::gPlist list = Load(args[1]);
        Store(args[2], [&](std::FILE* file) { zplist::WriteXmlDocument(file, list.Entries()); });
    } else if (args.size() == 3 && args[0] == "to-binary") {
        const ZOR::gPlist list = Load(args[1]);
        Store(args[2], [&](std::FILE* file) { WriteBinary(file, list); });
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
