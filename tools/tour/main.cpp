// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FilmRecorder.h"
#include "SurfaceFile.h"
#include "TextInput.h"
#include "draw/Surface.h"
#include "io/MessageText.h"
#include "io/OutputFile.h"
#include "session/SteppedSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using kord::session::SteppedSession;

// Plays a script of actions through a stepped session and leaves the results as files. The
// arguments are checked first, then the script is split into lines, and these are either expanded
// and printed as a plan or run one after another until one fails. During the run the session calls
// back for the pictures of a shot, which also marks the film. Exit status 2 means that nothing was
// run, 1 that an action or the writing of the plan or film failed.
void printHelp() {
    std::fputs("Usage: kordalin-tour [--out DIR] [--film FILE] SCRIPT | --plan SCRIPT\n"
               "Runs Kordalin's screens on the portable core alone (no window, no font engine)\n"
               "on a stepped clock and performs the actions of SCRIPT (a file, or - for\n"
               "standard input). A 'shot NAME' writes NAME.txt (caption, position and every\n"
               "control) and NAME-surface.ppm (the drawing surface, if the window has one).\n"
               "  --out DIR   where 'shot' writes (default: the current directory)\n"
               "  --film FILE also write every picture the surfaces pass through: after each\n"
               "              change, the program's time and a digest of the surface, and\n"
               "              a line 'shot NAME' for each shot\n"
               "  --plan      print the plain actions SCRIPT performs, one a line, each\n"
               "              chapter's walk in place of 'chapters', and do nothing else\n\n",
               stdout);
    std::fputs(SteppedSession::scriptHelp().c_str(), stdout);
}

// The drawing surface of the active window as a portable pixmap next to the state dump.
SteppedSession::ShotPictures surfacePicture(const SteppedSession& session) {
    // Without a surface the shot gets no picture from here.
    const kord::draw::Surface* surface = session.activeSurface();
    if (!surface) {
        return {};
    }
    return {{{"-surface.ppm", kord::tools::portablePixmap(surface->buffer())}}, {}};
}

} // namespace

int main(int argc, char* argv[]) {
    std::string outDir = ".";
    std::string script;
    std::string filmPath;
    bool planOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return EXIT_SUCCESS;
        }
        if (arg == "--out") {
            if (i + 1 == argc) {
                std::fputs("kordalin-tour: --out needs a directory\n", stderr);
                return 2;
            }
            // The increment consumes the value, so the loop doesn't take it for the script.
            outDir = argv[++i];
        } else if (arg == "--film") {
            if (i + 1 == argc) {
                std::fputs("kordalin-tour: --film needs a file\n", stderr);
                return 2;
            }
            filmPath = argv[++i];
        } else if (arg == "--plan") {
            // A lone "-" passes as a script name despite its dash. A second name falls through to
            // the error, since `script` is no longer empty.
            planOnly = true;
        } else if (script.empty() && (!arg.starts_with('-') || arg == "-")) {
            script = arg;
        } else {
            std::fprintf(stderr, "kordalin-tour: unexpected argument \"%s\" (see --help)\n",
                         kord::io::quoted(arg).c_str());
            return 2;
        }
    }
    if (script.empty()) {
        printHelp();
        return 2;
    }
    const kord::tools::TextInput input = kord::tools::readTextInput(script);
    if (!input.error.empty()) {
        std::fprintf(stderr, "kordalin-tour: %s\n", input.error.c_str());
        return 2;
    }
    std::vector<std::string> actions;
    std::istringstream lines(input.text);
    for (std::string line; std::getline(lines, line);) {
        // Blank and non-action lines are kept too, so that an index plus one is the line number in
        // the script, as the failure message below reports it.
        actions.push_back(line);
    }
    // Also true for an empty list, so an empty input ends here as well.
    if (std::none_of(actions.begin(), actions.end(),
                     [](const std::string& line) { return SteppedSession::isAction(line); })) {
        std::fputs("kordalin-tour: the script has no actions\n", stderr);
        return 2;
    }
    if (planOnly) {
        for (const std::string& action : actions) {
            for (const std::string& step : SteppedSession::plan(action)) {
                std::printf("%s\n", step.c_str());
            }
        }
        // Output is buffered, so a full disk may show only at the flush; ferror catches a write
        // that failed earlier.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fputs("kordalin-tour: cannot write the plan to standard output\n", stderr);
            return 1;
        }
        return EXIT_SUCCESS;
    }
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    // The return value of create_directories is no test, as it is false for a directory that
    // already exists.
    if (error || !std::filesystem::is_directory(outDir)) {
        std::fprintf(stderr, "kordalin-tour: cannot create \"%s\"\n",
                     kord::io::quoted(outDir).c_str());
        return 2;
    }

    // Film and session need each other: the session takes the film when constructed, while the
    // film reads the session's clock. The lambda captures this pointer by reference and so sees
    // the later assignment; no frame may be recorded before it. The film is declared first so that
    // it outlives the session.
    kord::timing::Clock* clock = nullptr;
    kord::tools::FilmRecorder film{[&clock] { return clock->now(); }};
    SteppedSession session({}, filmPath.empty() ? nullptr : &film);
    clock = &session.clock();
    // The mark goes in before the picture is made, so a shot's line follows the frames recorded up
    // to then. Without --film the marks still collect but are never written.
    session.setPictureEncoder([&](std::string_view name) {
        film.mark("shot " + std::string(name));
        return surfacePicture(session);
    });
    session.limitScript();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // An empty string means success.
        const std::string failure = session.run(actions[i], outDir);
        if (!failure.empty()) {
            std::fprintf(stderr, "kordalin-tour: action %zu: %s\n", i + 1, failure.c_str());
            return 1;
        }
    }
    if (!filmPath.empty()) {
        // Reached only when every action succeeded, so a failed run leaves no new film file.
        if (const std::string error = kord::io::writeFile(filmPath, film.film()); !error.empty()) {
            std::fprintf(stderr, "kordalin-tour: cannot write \"%s\": %s\n",
                         kord::io::quoted(filmPath).c_str(), error.c_str());
            return 1;
        }
    }
    return EXIT_SUCCESS;
}
