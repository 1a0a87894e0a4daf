// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// gdi-replay: runs the drawing cases of a script through the rasteriser and writes each
// result as a run listing, so that a run can be compared with the GDI reference by diff.

#include "CaseScript.h"
#include "TextInput.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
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

// The longest piece of the user's input an error message repeats: a huge token must not flood
// the terminal.
constexpr std::size_t kMaxQuoted = 60;

// `text` with every run of non-blank characters longer than kMaxQuoted cut to that length, so
// that a message that quotes a token stays a line long.
std::string shortened(const std::string& text) {
    std::string out;
    std::size_t run = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\n') {
            if (run > kMaxQuoted) {
                out += "...";
            }
            run = 0;
            out += c;
        } else if (++run <= kMaxQuoted) {
            out += c;
        }
    }
    if (run > kMaxQuoted) {
        out += "...";
    }
    return out;
}

// Case names become file names in the output directory: letters, digits, '_', '-' and '.',
// not starting with '.', so that no name can reach outside it.
bool isPlainName(const std::string& name) {
    const auto allowed = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    };
    return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), allowed);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args) {
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (a.size() > 1 && a[0] == '-') {
            std::cerr << "gdi-replay: unknown option '" << shortened(a) << "'\n" << kUsage;
            return 2;
        }
    }
    if (args.empty() || args.size() > 2) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string& scriptPath = args[0];
    const kord::tools::TextInput input = kord::tools::readTextInput(scriptPath);
    if (!input.error.empty()) {
        std::cerr << "gdi-replay: " << input.error << "\n";
        return 1;
    }

    std::vector<kord::gdicase::Case> cases;
    try {
        cases = kord::gdicase::parseCases(input.text);
    } catch (const kord::gdicase::ScriptError& e) {
        std::cerr << shortened("gdi-replay: " + scriptPath + ":" + std::to_string(e.line()) + ": " +
                               e.message())
                  << "\n";
        return 1;
    }
    if (cases.empty()) {
        std::cerr << "gdi-replay: " << shortened(scriptPath) << ": no case in the file\n";
        return 1;
    }
    for (const kord::gdicase::Case& c : cases) {
        if (!isPlainName(c.name)) {
            std::cerr << "gdi-replay: " << shortened(scriptPath) << ":" << c.line << ": case name '"
                      << shortened(c.name)
                      << "' is not a plain name (letters, digits, '_', '-', '.' not first)\n";
            return 1;
        }
    }

    std::filesystem::path outDir;
    if (args.size() == 2) {
        outDir = args[1];
        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
        if (ec) {
            std::cerr << "gdi-replay: cannot create '" << shortened(outDir.string())
                      << "': " << ec.message() << "\n";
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
            std::cerr << "gdi-replay: cannot write '" << shortened(file.string()) << "'\n";
            return 1;
        }
    }
    if (!outDir.empty()) {
        std::cerr << "gdi-replay: wrote " << cases.size() << " listing(s) to " << outDir.string()
                  << "\n";
    }
    return 0;
}
