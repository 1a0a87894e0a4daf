// gdi-replay: runs the drawing cases of a script through the rasteriser and writes each
// result as a run listing, so that a run can be compared with the GDI reference by diff.

#include "CaseScript.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr const char* kUsage = "usage: gdi-replay CASES.txt [OUTDIR]\n"
                               "\n"
                               "Runs every case of CASES.txt on a fresh bitmap and writes its\n"
                               "listing ('# NAME WxH' and one 'y x0-x1 RRGGBB' line per run of\n"
                               "non-white pixels) to OUTDIR/NAME.txt, or all listings to\n"
                               "standard output when no OUTDIR is given.\n"
                               "\n"
                               "  -h, --help   show this text\n";

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args) {
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (a.size() > 1 && a[0] == '-') {
            std::cerr << "gdi-replay: unknown option '" << a << "'\n" << kUsage;
            return 2;
        }
    }
    if (args.empty() || args.size() > 2) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string& scriptPath = args[0];
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        std::cerr << "gdi-replay: cannot open '" << scriptPath << "'\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    std::vector<kord::gdicase::Case> cases;
    try {
        cases = kord::gdicase::parseCases(text.str());
    } catch (const kord::gdicase::ScriptError& e) {
        std::cerr << "gdi-replay: " << scriptPath << ":" << e.line() << ": " << e.message() << "\n";
        return 1;
    }

    std::filesystem::path outDir;
    if (args.size() == 2) {
        outDir = args[1];
        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
        if (ec) {
            std::cerr << "gdi-replay: cannot create '" << outDir.string() << "': " << ec.message()
                      << "\n";
            return 1;
        }
    }
    for (const kord::gdicase::Case& c : cases) {
        const std::string listing = kord::gdicase::formatListing(c.name, kord::gdicase::runCase(c));
        if (outDir.empty()) {
            std::cout << listing;
            continue;
        }
        const std::filesystem::path file = outDir / (c.name + ".txt");
        std::ofstream out(file, std::ios::binary);
        out << listing;
        if (!out) {
            std::cerr << "gdi-replay: cannot write '" << file.string() << "'\n";
            return 1;
        }
    }
    if (!outDir.empty()) {
        std::cerr << "gdi-replay: wrote " << cases.size() << " listing(s) to " << outDir.string()
                  << "\n";
    }
    return 0;
}
