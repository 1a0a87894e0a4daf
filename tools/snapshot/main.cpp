// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextInput.h"
#include "desktop/app/CommandLine.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/handout/Handout.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using kord::app::WindowedSession;

// What an option that takes a value needs, or null for any other argument.
const char* valueWanted(const QString& arg) {
    // The text completes the message "--out needs a directory". An option that takes a value must
    // be listed here, because the loop in main() reads the next argument without a check of its
    // own.
    if (arg == QLatin1String("--out")) {
        return "a directory";
    }
    if (arg == QLatin1String("--screen")) {
        return "WIDTHxHEIGHT";
    }
    if (arg == QLatin1String("-e")) {
        return "actions";
    }
    if (arg == QLatin1String("--handout")) {
        return "a PDF file name";
    }
    return nullptr;
}

// Goes to standard output both for --help, which succeeds, and for a call without a script, which
// ends with status 2.
void printHelp() {
    std::fputs("Usage: kordalin-snapshot [--out DIR] [--screen WxH] (SCRIPT | -e 'ACTIONS')\n"
               "       kordalin-snapshot --handout FILE.pdf\n"
               "Runs Kordalin's screens without a display on a stepped clock, performs the\n"
               "actions of SCRIPT (a file, or - for standard input) and writes pictures.\n"
               "  --out DIR       where 'shot' writes (default: the current directory)\n"
               "  --screen WxH    screen size the first windows are centred on (default "
               "1024x768)\n"
               "  --handout FILE  write the printable handout instead: every chapter's page\n"
               "                  text and the final picture of each diagram, as a PDF\n\n",
               stdout);
    std::fputs(qPrintable(WindowedSession::scriptHelp()), stdout);
    std::fputs("\nExample: kordalin-snapshot --out pics -e 'shot intro; enter; shot title; "
               "enter; press BitBtn1; press Start; advance 30000; shot chapter1'\n",
               stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    // Pictures need no display: use the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must happen before QApplication is built, since its constructor chooses the platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qtApp(argc, argv);
    // Every byte of a file name kept, also where it is not UTF-8.
    const QStringList args = kord::app::argumentsOf(argc, argv).mid(1);

    QString outDir = QStringLiteral(".");
    QSize screen(1024, 768);
    QByteArray handoutPath;
    QStringList actions;
    // Tells a missing script from an empty one: the first brings up the help, the second an error
    // message.
    bool haveScript = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            printHelp();
            return EXIT_SUCCESS;
        }
        // Has to come before the branches below, which step to args[++i]. The value itself may
        // start with a dash, so "--out -h" names a directory called -h.
        if (const char* wanted = valueWanted(arg); wanted && !hasValue) {
            std::fprintf(stderr, "kordalin-snapshot: %s needs %s\n", qPrintable(arg), wanted);
            return 2;
        }
        if (arg == QLatin1String("--out")) {
            outDir = args[++i];
        } else if (arg == QLatin1String("--screen")) {
            const QStringList parts = args[++i].split(QLatin1Char('x'));
            bool okW = false, okH = false;
            // "800x600" gives two parts. "800" gives one and leaves both flags false, so it is
            // refused although screen still holds its default. "800x" fails because its second
            // part is no number.
            if (parts.size() == 2) {
                screen = QSize(parts[0].toInt(&okW), parts[1].toInt(&okH));
            }
            if (!okW || !okH || screen.width() <= 0 || screen.height() <= 0) {
                std::fprintf(stderr, "kordalin-snapshot: --screen needs WIDTHxHEIGHT\n");
                return 2;
            }
        } else if (arg == QLatin1String("--handout")) {
            handoutPath = kord::app::argumentBytes(args[++i]);
            // An empty path means further down that no handout was asked for, so an empty name has
            // to be refused here.
            if (handoutPath.isEmpty()) {
                std::fprintf(stderr, "kordalin-snapshot: --handout needs a PDF file name\n");
                return 2;
            }
        } else if (arg == QLatin1String("-e")) {
            // Adds to the actions already gathered, so several -e options and script files run one
            // after another in the order given.
            actions += args[++i].split(QLatin1Char(';'));
            haveScript = true;
        } else if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            // A lone "-" gets this far as well and stands for standard input.
            const kord::tools::TextInput input =
                kord::tools::readTextInput(kord::app::argumentBytes(arg).toStdString());
            if (!input.error.empty()) {
                std::fprintf(stderr, "kordalin-snapshot: %s\n", input.error.c_str());
                return 2;
            }
            // A file is split at line ends only, not at semicolons. If it is the only script, the
            // action number in an error message is therefore its line number.
            actions += QString::fromUtf8(input.text).split(QLatin1Char('\n'));
            haveScript = true;
        } else {
            std::fprintf(stderr, "kordalin-snapshot: unknown option \"%s\" (see --help)\n",
                         qPrintable(WindowedSession::quoted(arg)));
            return 2;
        }
    }
    // The handout is written instead of running a session, so --out and --screen have no effect on
    // it.
    if (!handoutPath.isEmpty()) {
        if (haveScript) {
            std::fprintf(stderr, "kordalin-snapshot: --handout takes no script\n");
            return 2;
        }
        const QString error = kord::handout::writeHandout(handoutPath);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "kordalin-snapshot: %s\n", qPrintable(error));
            return 1;
        }
        return EXIT_SUCCESS;
    }
    if (!haveScript) {
        printHelp();
        return 2;
    }
    // Splitting an empty text still yields one empty entry, so the length of the list does not
    // show whether there is anything to do.
    if (std::none_of(actions.begin(), actions.end(), WindowedSession::isAction)) {
        std::fprintf(stderr, "kordalin-snapshot: the script has no actions\n");
        return 2;
    }
    // Done before the first action, so an unusable directory is reported at once and not at the
    // first picture. A directory that already exists counts as success.
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "kordalin-snapshot: cannot create \"%s\"\n",
                     qPrintable(WindowedSession::quoted(outDir)));
        return 2;
    }

    WindowedSession session(screen);
    session.limitScript();
    // Counts every entry, including empty ones: in 'enter;;tab' the Tab is action 3.
    int lineNumber = 0;
    for (const QString& action : actions) {
        ++lineNumber;
        // The first error ends the run with status 1, because later actions rely on the state the
        // earlier ones left. Mistakes in the call itself end with 2.
        const QString error = session.run(action, outDir);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "kordalin-snapshot: action %d: %s\n", lineNumber,
                         qPrintable(error));
            return 1;
        }
    }
    return EXIT_SUCCESS;
}
