// zpack: the data set's container tool.
//   zpack lzo IN OUT                                  writes a "zorlzo" file
//   zpack cat [--password-file F] PATH [ENTRY]        prints a file as the engine reads it
// Errors print a message and exit with status 1. The archive password is read
// from a file (never from the command line, where other users could see it)
// and is never printed.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/zpack/cat_command.h"
#include "tools/zpack/zorlzo_writer.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "zpack: %s\n", message.c_str());
    return 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: zpack lzo IN OUT\n"
                 "       zpack cat [--password-file FILE] PATH [ENTRY]\n"
                 "  lzo  compresses IN into the \"zorlzo\" data file OUT\n"
                 "  cat  prints a data file, a file of the folder PATH, or the entry ENTRY\n"
                 "       of the zip archive PATH, as the engine reads it\n");
    return 1;
}

int RunLzo(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) return Usage();
    std::string error;
    if (!WriteZorlzoFile(arguments[0], arguments[1], error)) return Fail(error);
    return 0;
}

int RunCat(std::vector<std::string> arguments) {
    CatRequest request;
    if (arguments.size() >= 2 && arguments[0] == "--password-file") {
        if (!ReadPasswordFile(arguments[1], request.password))
            return Fail("cannot read the password file " + arguments[1]);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty() || arguments.size() > 2 || arguments[0].rfind("--", 0) == 0) return Usage();
    request.path = arguments[0];
    if (arguments.size() == 2) request.entry = arguments[1];

    std::string content;
    std::string error;
    if (!ReadAsEngine(request, content, error)) return Fail(error);
    if (std::fwrite(content.data(), 1, content.size(), stdout) != content.size() || std::fflush(stdout) != 0)
        return Fail("cannot write the output");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    if (command == "lzo") return RunLzo(arguments);
    if (command == "cat") return RunCat(arguments);
    return Usage();
}
