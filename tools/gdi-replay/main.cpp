// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// gdi-replay: runs the drawing cases of a script through the rasteriser and writes each
// result as a run listing, so that a run can be compared with the GDI reference by diff.

#include "CaseScript.h"
#include "TextInput.h"
#include "io/MessageText.h"
#include "io/OutputFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Reads a script, replays its cases one after another and writes each bitmap's listing to a file
// of its own or to standard output. The whole script is parsed and all case names are checked
// before the output folder is created or anything is drawn, so a bad script produces no listings.
// Drawing and writing then alternate, so a failure there leaves the listings of earlier cases in
// place. The exit status is 2 for wrong usage, 1 for a failure and 0 for success.
constexpr const char* kUsage = "usage: gdi-replay CASES.txt [OUTDIR]\n"
                               "\n"
                               "Runs every case of CASES.txt on a fresh bitmap and writes its\n"
                               "listing ('# NAME WxH' and one 'y x0-x1 RRGGBB' line per run of\n"
                               "non-white pixels) to OUTDIR/NAME.txt, or all listings to\n"
                               "standard output when no OUTDIR is given.\n"
                               "\n"
                               "  -h, --help   show this text\n";

// `text` made printable, with every run of non-blank characters longer than kMaxQuoted cut to
// that length, so that a message that quotes a token stays a line long.
std::string shortened(const std::string& text) {
    std::string out;
    std::size_t run = 0;
    for (const char c : kord::io::printable(text)) {
        if (c == ' ' || c == '\n') {
            // The dots are added once, when the run ends. A run of kMaxQuoted + 5 characters keeps
            // its first kMaxQuoted and gets `...` in place of the other five.
            if (run > kord::io::kMaxQuoted) {
                out += "...";
            }
            run = 0;
            out += c;
        } else if (++run <= kord::io::kMaxQuoted) {
            out += c;
        }
    }
    // A run that reaches the end of the text meets no blank in the loop, so its dots are added
    // here.
    if (run > kord::io::kMaxQuoted) {
        out += "...";
    }
    return out;
}

// Case names become file names in the output directory: letters, digits, '_', '-' and '.',
// not starting with '.', so that no name can reach outside it.
bool isPlainName(const std::string& name) {
    // The parameter is unsigned char because std::isalnum is undefined for negative values, which
    // a plain char can hold for bytes above 127.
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
        // A lone `-` is not an option: it passes as the script path, and readTextInput takes it
        // for standard input.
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
        // The whole line is shortened, path included, since e.message() may quote a very long
        // token from the script.
        std::cerr << shortened("gdi-replay: " + scriptPath + ":" + std::to_string(e.line()) + ": " +
                               e.message())
                  << "\n";
        return 1;
    }
    if (cases.empty()) {
        std::cerr << "gdi-replay: " << shortened(scriptPath) << ": no case in the file\n";
        return 1;
    }
    // A separate pass over all the names, so that a bad name in the last case is reported before
    // the first one has written a file.
    for (const kord::gdicase::Case& c : cases) {
        if (!isPlainName(c.name)) {
            std::cerr << "gdi-replay: " << shortened(scriptPath) << ":" << c.line << ": case name '"
                      << shortened(c.name)
                      << "' is not a plain name (letters, digits, '_', '-', '.' not first)\n";
            return 1;
        }
    }

    // An empty path stands for standard output in the rest of the function.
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
    std::size_t written = 0;
    for (const kord::gdicase::Case& c : cases) {
        // Cannot wrap: a listing longer than the remaining room ends the program below, so
        // `written` never exceeds kMaxListingBytes.
        const std::size_t room = kord::gdicase::kMaxListingBytes - written;
        const std::string listing =
            kord::gdicase::formatListing(c.name, kord::gdicase::runCase(c), room);
        // formatListing stops once it has passed `room`, so a greater size means the listing was
        // cut. It must be refused before it is written, or a partial listing would look complete.
        if (listing.size() > room) {
            std::cerr << "gdi-replay: " << shortened(scriptPath) << ":" << c.line
                      << ": the listings would hold more than " << kord::gdicase::kMaxListingBytes
                      << " bytes in all\n";
            return 1;
        }
        written += listing.size();
        if (outDir.empty()) {
            std::cout << listing;
            continue;
        }
        const std::string file = (outDir / (c.name + ".txt")).string();
        if (const std::string error = kord::io::writeFile(file, listing); !error.empty()) {
            std::cerr << "gdi-replay: cannot write '" << shortened(file) << "': " << error << "\n";
            return 1;
        }
    }
    if (outDir.empty()) {
        // Output is buffered and the stream remembers earlier failures, so this one test after the
        // flush also covers the writes in the loop, for example on a full disk.
        if (!std::cout.flush()) {
            std::cerr << "gdi-replay: cannot write the listings to standard output\n";
            return 1;
        }
        return 0;
    }
    // Goes to standard error, as the program's other messages do, and appears only when the
    // listings went to files.
    std::cerr << "gdi-replay: wrote " << cases.size() << " listing(s) to "
              << shortened(outDir.string()) << "\n";
    return 0;
}
