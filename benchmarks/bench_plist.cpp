// Reading and writing a nested property list of about 10,000 entries in both
// forms; with libplist installed, the same documents through it for
// comparison.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/binary_plist.h"
#include "engine/core/plist.h"

#ifdef ZOR_HAVE_LIBPLIST
#include <plist/plist.h>
#endif

namespace {

using ZOR::gAny;

// 100 packs of 20 levels, five entries per level: 10,000 leaf entries under
// 2,100 dictionaries and arrays.
ZOR::gPlist MakeList() {
    // Built from the inside out: each finished container is moved into its parent, so no subtree
    // is copied on the way up.
    PlistArray packs;
    for (int p = 0; p < 100; ++p) {
        PlistArray levels;
        for (int l = 0; l < 20; ++l) {
            PlistDict level;
            // Unique across the list, since a pack has fewer than 100 levels: pack 3, level 7 gets
            // 307.
            level["id"] = gAny(p * 100 + l, AnyIntToText);
            level["name"] = gAny(std::string("level_") + std::to_string(l));
            level["score"] = gAny(l * 1375, AnyIntToText);
            level["time"] = gAny(12.5 + l);
            // True for levels 0, 3, 6 up to 18, seven of the twenty. With the fields above, each
            // level mixes integers, text, a real number and a boolean.
            level["done"] = gAny(l % 3 == 0);
            levels.push_back(gAny(std::move(level)));
        }
        PlistDict pack;
        pack["name"] = gAny(std::string("pack_") + std::to_string(p));
        pack["levels"] = gAny(std::move(levels));
        packs.push_back(gAny(std::move(pack)));
    }
    PlistDict root;
    root["packs"] = gAny(std::move(packs));
    // The list is filled by writing the tree in binary form and loading it back, so every
    // benchmark here depends on that round trip. The bytes are local and gone after the return, so
    // the loaded list must not point into them.
    const std::vector<uint8_t> doc = WriteBinaryPlist(root);
    ZOR::gPlist list;
    list.LoadMemory(doc.data(), doc.size());
    return list;
}

// Built once, at the first call. The benchmarks call this and the two document getters outside
// their loops, so the building is not timed.
const ZOR::gPlist& List() {
    static const ZOR::gPlist list = MakeList();
    return list;
}

// Builds a complete pugixml tree, prints it to a stream and copies the text out. XmlWrite times
// all three steps, not just the conversion of the entries.
std::string XmlText(const ZOR::gPlist& list) {
    pugi::xml_document doc;
    list.SaveXml(doc.append_child("plist"));
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

const std::vector<uint8_t>& BinaryDoc() {
    static const std::vector<uint8_t> doc = WriteBinaryPlist(List().Entries());
    return doc;
}

const std::string& XmlDoc() {
    static const std::string doc = XmlText(List());
    return doc;
}

void BinaryRead(benchmark::State& state) {
    const auto& doc = BinaryDoc();
    for (auto _ : state) {
        // A new list per pass, so the load never meets old entries and the list's destruction is
        // timed as well.
        ZOR::gPlist list;
        list.LoadMemory(doc.data(), doc.size());
        benchmark::DoNotOptimize(list);
    }
    // Total bytes over all passes, from which the library derives the rate: 200 passes over
    // 400,000 bytes count as 80,000,000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

void BinaryWrite(benchmark::State& state) {
    const auto& list = List();
    for (auto _ : state) benchmark::DoNotOptimize(WriteBinaryPlist(list.Entries()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BinaryDoc().size()));
}

void XmlRead(benchmark::State& state) {
    const auto& doc = XmlDoc();
    for (auto _ : state) {
        ZOR::gPlist list;
        // The same call as for the binary form; it gets no hint, so the form has to be told from
        // the bytes themselves.
        list.LoadMemory(doc.data(), doc.size());
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

void XmlWrite(benchmark::State& state) {
    const auto& list = List();
    for (auto _ : state) benchmark::DoNotOptimize(XmlText(list));
    // Counted in bytes of XML text. The same list has a different size in each form, so compare
    // the two forms by time per pass rather than by bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * XmlDoc().size()));
}

BENCHMARK(BinaryRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BinaryWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(XmlRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(XmlWrite)->Unit(benchmark::kMicrosecond);

#ifdef ZOR_HAVE_LIBPLIST

// libplist on the very same documents.
plist_t LibplistFromBinary() {
    // The caller owns the returned tree and must release it with plist_free.
    plist_t root = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(BinaryDoc().data()), static_cast<uint32_t>(BinaryDoc().size()),
                   &root);
    return root;
}

void LibplistBinaryRead(benchmark::State& state) {
    const auto& doc = BinaryDoc();
    for (auto _ : state) {
        plist_t root = nullptr;
        plist_from_bin(reinterpret_cast<const char*>(doc.data()), static_cast<uint32_t>(doc.size()), &root);
        if (root == nullptr) state.SkipWithError("libplist refused the document");
        // Freed inside the loop, so the time covers building and releasing the tree, as it does
        // for the list in BinaryRead.
        plist_free(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

void LibplistBinaryWrite(benchmark::State& state) {
    // Parsed once before the loop, so only the writing is timed.
    plist_t root = LibplistFromBinary();
    for (auto _ : state) {
        char* out = nullptr;
        uint32_t length = 0;
        plist_to_bin(root, &out, &length);
        benchmark::DoNotOptimize(out);
        // libplist allocates a new buffer at every call, so it has to be released in every pass.
        plist_to_bin_free(out);
    }
    plist_free(root);
    // Uses the size of the shared document, not libplist's own output length, so the rate has the
    // same base as in BinaryWrite.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BinaryDoc().size()));
}

void LibplistXmlRead(benchmark::State& state) {
    const auto& doc = XmlDoc();
    for (auto _ : state) {
        plist_t root = nullptr;
        plist_from_xml(doc.data(), static_cast<uint32_t>(doc.size()), &root);
        if (root == nullptr) state.SkipWithError("libplist refused the document");
        plist_free(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

void LibplistXmlWrite(benchmark::State& state) {
    // The tree comes from the binary document here too; both forms hold the same entries, so the
    // XML writer gets the same content.
    plist_t root = LibplistFromBinary();
    for (auto _ : state) {
        char* out = nullptr;
        uint32_t length = 0;
        plist_to_xml(root, &out, &length);
        benchmark::DoNotOptimize(out);
        plist_to_xml_free(out);
    }
    plist_free(root);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * XmlDoc().size()));
}

BENCHMARK(LibplistBinaryRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(LibplistBinaryWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(LibplistXmlRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(LibplistXmlWrite)->Unit(benchmark::kMicrosecond);

#endif

}  // namespace

BENCHMARK_MAIN();
