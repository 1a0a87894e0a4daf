// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "draw/Utf8.h"
#include "io/MessageText.h"
#include "screens/ChapterRegistry.h"
#include "screens/TeachingControls.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kord::app {

namespace {

// One option as the help lists it; a description runs on over several lines at "\n".
struct OptionHelp {
    // helpText() pads the names to a fixed width, so they must stay at most 16 characters long to
    // keep the descriptions aligned; the longest, "--handout FILE", has 14. "{last chapter}" in a
    // description is replaced by the number of registered chapters before it is printed.
    const char* names;
    const char* description;
};

constexpr std::array<OptionHelp, 6> kOptionHelp{{
    {"-h, --help", "Show this help and end."},
    {"-v, --version", "Show the program's version and end."},
    {"--chapter N",
     "Open chapter N (1 to {last chapter}) at once, without the intro and title screens;\n"
     "closing the chapter shows the menu, as if it had been opened from there."},
    {"--scale N", "Show every window N times as large (N from 1 to 4), each pixel of a\n"
                  "diagram as an exact N x N block, whatever scaling the screen asks for."},
    {"--speed S", "Run the animations at speed S: 1 (as made), 0.5 (half) or 0.25 (a\n"
                  "quarter); the keys 1, 2 and 4 change it while the program runs."},
    {"--handout FILE", "Write a printable handout (PDF) of every chapter's text and final\n"
                       "diagrams to FILE (- for standard output) and end, without opening a\n"
                       "window or needing a display."},
}};

// Counted from the left edge: two blanks of indent, then 16 characters for the names.
constexpr int kDescriptionColumn = 18;

// The number of the last chapter, as the help and the errors name it.
int lastChapter() {
    return static_cast<int>(screens::registeredChapters().size());
}

// Four times 800 x 600 still fits a 5K screen.
constexpr int kLargestScale = 4;

// The longest piece of the user's input that a message repeats: a huge value must not turn the
// one line of an error into a page.
constexpr qsizetype kMaxQuoted = 60;

QString quotedValue(const QString& value) {
    // The size counts UTF-16 units, so the result has at most 63 of them, the three dots included.
    return value.size() <= kMaxQuoted ? value : value.left(kMaxQuoted) + QStringLiteral("...");
}

// Qt's parser quotes the offending argument whole.
QString withShortQuotes(const QString& message) {
    static const QRegularExpression quote(QStringLiteral("'([^']*)'"));
    QString result;
    qsizetype done = 0;
    // Each round copies the text up to and including the opening quote, then the shortened value.
    // `done` stops before the closing quote, which the next round or the final mid() copies, so
    // the quotes stay in place. A message without quotes comes back unchanged.
    for (const QRegularExpressionMatch& match : quote.globalMatch(message)) {
        result += message.mid(done, match.capturedStart(1) - done);
        result += quotedValue(match.captured(1));
        done = match.capturedEnd(1);
    }
    return result + message.mid(done);
}

// The error in one line that shows every character of a bad value, also a control character
// or a byte that is not UTF-8.
CommandLine failure(const QString& error) {
    CommandLine result;
    result.request = CommandLine::Request::Error;
    // argumentBytes() first turns escaped bytes back into what was typed. Converted straight to
    // UTF-8, their lone surrogates would be replaced, and the message could not show the bad byte.
    result.error = QString::fromStdString(io::printable(argumentBytes(error).toStdString()));
    return result;
}

// `text` as a whole number from `low` to `high`: digits only (leading zeros allowed), no sign,
// no blanks.
std::optional<int> wholeNumber(const QString& text, int low, int high) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        // Stopping at high + 1 keeps a long run of digits from overflowing and still fails the
        // range check below. With high = 4, "9999" gives 5 after the first digit, then min(59, 5)
        // = 5 each time, and is refused; "003" gives 3.
        value = std::min(value * 10 + (c.unicode() - '0'), static_cast<long long>(high) + 1);
    }
    if (value < low || value > high) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// A byte that is not part of valid UTF-8 travels as a lone low surrogate, which valid UTF-8
// never decodes to, so that argumentBytes() can give the byte back.
constexpr char16_t kEscapedByteBase = 0xDC00;

bool isEscapedByte(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    // A low surrogate after a high one is the second half of a character beyond U+FFFF, which was
    // typed as valid UTF-8 and must not be taken for a byte.
    const bool lowSurrogateOfPair = i > 0 && text[i - 1].isHighSurrogate();
    // A byte below 0x80 is valid UTF-8 by itself and needs no escape, so the range is 0xDC80 to
    // 0xDCFF.
    return c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF && !lowSurrogateOfPair;
}

// The value of a numeric option given at most once, or the reason it cannot be used.
struct NumberOption {
    // Empty with an empty `error` when the option was not given, which is no failure.
    std::optional<int> value;
    QString error;
};

NumberOption numberOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                          const char* meaning, int low, int high) {
    const QStringList values = parser.values(option);
    const QString name = QStringLiteral("--") + option.names().constFirst();
    if (values.isEmpty()) {
        return {};
    }
    if (values.size() > 1) {
        return {std::nullopt, QStringLiteral("%1 is given more than once.").arg(name)};
    }
    const std::optional<int> value = wholeNumber(values.constFirst(), low, high);
    if (!value) {
        // The user's text is filled in last, because each arg() replaces the lowest place marker
        // left in the string: a value such as "%3" put in earlier would be overwritten by a later
        // number.
        return {std::nullopt, QStringLiteral("%1 needs %2 from %3 to %4, not '%5'.")
                                  .arg(name, QLatin1String(meaning))
                                  .arg(low)
                                  .arg(high)
                                  .arg(quotedValue(values.constFirst()))};
    }
    return {value, {}};
}

} // namespace

// Converts one UTF-8 sequence at a time, because converting the whole argument at once would
// replace invalid bytes and lose them. The byte 0xE4 on its own, "ä" in Latin-1, becomes the unit
// 0xDCE4.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string_view bytes(argv[i]);
        QString argument;
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t length = draw::utf8SequenceLength(bytes.substr(at));
            if (length == 0) {
                argument += QChar(static_cast<char16_t>(kEscapedByteBase +
                                                        static_cast<unsigned char>(bytes[at])));
                // Only one byte is skipped, so that a valid sequence right after a bad byte is
                // still decoded as a character.
                ++at;
                continue;
            }
            argument += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
            at += length;
        }
        arguments += argument;
    }
    return arguments;
}

QByteArray argumentBytes(const QString& argument) {
    QByteArray bytes;
    qsizetype runStart = 0;
    // Runs one step past the end so that the text after the last escaped byte is written too. For
    // "a", 0xDCE4, "b", i = 1 writes "a" and the byte 0xE4, and i = 3 writes "b".
    for (qsizetype i = 0; i <= argument.size(); ++i) {
        if (i < argument.size() && !isEscapedByte(argument, i)) {
            continue;
        }
        bytes += QStringView(argument).mid(runStart, i - runStart).toUtf8();
        if (i < argument.size()) {
            bytes += static_cast<char>(argument[i].unicode() - kEscapedByteBase);
        }
        runStart = i + 1;
    }
    return bytes;
}

// The checks run in order and the first failure is returned. Arguments the parser cannot read fail
// even next to --help, but --help, and after it --version, win over bad values of the other
// options, which are checked later.
CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-chapter 3" means --chapter 3, not the letters c, h, a ... as single-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption chapter(QStringLiteral("chapter"), {}, QStringLiteral("N"));
    const QCommandLineOption scale(QStringLiteral("scale"), {}, QStringLiteral("N"));
    const QCommandLineOption handout(QStringLiteral("handout"), {}, QStringLiteral("FILE"));
    const QCommandLineOption speed(QStringLiteral("speed"), {}, QStringLiteral("S"));
    parser.addOptions({help, version, chapter, scale, speed, handout});

    if (!parser.parse(arguments)) {
        return failure(withShortQuotes(parser.errorText()));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return failure(QStringLiteral("Unexpected argument '%1'.")
                           .arg(quotedValue(parser.positionalArguments().constFirst())));
    }
    CommandLine result;
    if (parser.isSet(help)) {
        result.request = CommandLine::Request::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.request = CommandLine::Request::Version;
        return result;
    }
    const NumberOption chapterNumber =
        numberOption(parser, chapter, "a chapter number", 1, lastChapter());
    if (!chapterNumber.error.isEmpty()) {
        return failure(chapterNumber.error);
    }
    const NumberOption factor = numberOption(parser, scale, "a whole number", 1, kLargestScale);
    if (!factor.error.isEmpty()) {
        return failure(factor.error);
    }
    const QStringList speeds = parser.values(speed);
    if (speeds.size() > 1) {
        return failure(QStringLiteral("--speed is given more than once."));
    }
    if (!speeds.isEmpty()) {
        result.speed = screens::TeachingControls::speedNamed(speeds.constFirst().toStdString());
        if (!result.speed) {
            return failure(QStringLiteral("--speed needs 1, 0.5 or 0.25, not '%1'.")
                               .arg(quotedValue(speeds.constFirst())));
        }
    }
    const QStringList handoutFiles = parser.values(handout);
    if (handoutFiles.size() > 1) {
        return failure(QStringLiteral("--handout is given more than once."));
    }
    if (!handoutFiles.isEmpty()) {
        // "--handout=" counts as given, with an empty value, and ends here.
        if (handoutFiles.constFirst().isEmpty()) {
            return failure(QStringLiteral("--handout needs the name of the PDF file to write."));
        }
        // The handout is written instead of running the program: a chapter or a scale would
        // be silently ignored.
        if (chapterNumber.value || factor.value || result.speed) {
            return failure(
                QStringLiteral("--handout cannot be combined with --chapter, --scale or --speed."));
        }
        // Back to the bytes as typed, since a file name need not be UTF-8 and must reach the file
        // system unchanged.
        result.handout = argumentBytes(handoutFiles.constFirst());
    }
    result.chapter = chapterNumber.value;
    result.scale = factor.value;
    return result;
}

QString helpText() {
    QString text = QStringLiteral(
        "Usage: kordalin [options]\n"
        "Kordalin, a teaching program (in German) on message transmission over optical fibres.\n"
        "\n"
        "Options:\n");
    for (const OptionHelp& option : kOptionHelp) {
        const QStringList lines =
            QString::fromUtf8(option.description)
                .replace(QLatin1String("{last chapter}"), QString::number(lastChapter()))
                .split(QLatin1Char('\n'));
        // A negative field width pads on the right: -18 + 2 = -16, so after the two leading blanks
        // and the padded names the description starts at column 18.
        text += QStringLiteral("  %1").arg(QLatin1String(option.names), -kDescriptionColumn + 2);
        // Further lines of a description have no names before them, so 18 blanks bring them under
        // the first one.
        text += lines.join(QLatin1Char('\n') + QString(kDescriptionColumn, QLatin1Char(' ')));
        text += QLatin1Char('\n');
    }
    text += QStringLiteral(
        "\n"
        "Keys for teaching (also in every window's context menu):\n"
        "  P, Pause          pause the animation, or continue it\n"
        "  N                 while paused: the next single step\n"
        "  1, 2, 4           speed 1, 1/2, 1/4\n"
        "  W                 start the last diagram again\n"
        "  F, F11            full screen, or back to the window (also Escape)\n"
        "\n"
        "Without a display to show its windows on, the program says so in one line and ends\n"
        "with status 1; a command line it cannot use ends it with status 2.\n");
    return text;
}

QString versionText() {
    // KORD_VERSION must be a macro for a string literal, as it is joined to its neighbours at
    // compile time.
    return QStringLiteral("Kordalin " KORD_VERSION "\n"
                          "Copyright 2026 The Kordalin team.\n"
                          "License GPL-3.0-or-later: GNU GPL version 3 or later "
                          "<https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

std::optional<int> answerWithoutRunning(const CommandLine& commandLine) {
    switch (commandLine.request) {
    case CommandLine::Request::Run:
        return std::nullopt;
    case CommandLine::Request::Help:
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    case CommandLine::Request::Version:
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    case CommandLine::Request::Error:
        // The message is passed as an argument and not as the format, so percent signs in the
        // user's input are printed as they stand.
        std::fprintf(stderr, "kordalin: %s Try 'kordalin --help'.\n",
                     commandLine.error.toLocal8Bit().constData());
        return 2;
    }
    // Reached only if `request` holds none of the four enumerators, as every case above returns.
    return 2;
}

} // namespace kord::app
