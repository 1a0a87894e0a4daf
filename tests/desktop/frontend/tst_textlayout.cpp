// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Text widths as the chapters' layout assumes them: letters and lines drawn into runs of
// blanks land inside those runs, long lines end inside the surface, a text ends before the next
// one on its line, page labels show every line, and labels whose text is too long lose no word.

#include "core/forms/TextLayoutCases.h"
#include "desktop/ControlsInQt.h"
#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/frontend/FittingHold.h"
#include "desktop/frontend/Fonts.h"
#include "draw/GlyphText.h"
#include "draw/Surface.h"
#include "draw/SymbolLetters.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/LabelLayout.h"

#include <QFontMetrics>
#include <QTest>
#include <QWidget>

using namespace kord;
using namespace textcases;

namespace {

// Both the limit for texts drawn on the surface and, through LabelWindow, the room that labels
// have up to the window's right edge.
constexpr int kSurfaceWidth = 792;

// The advance width of `text` drawn on the canvas in `font` at `points`.
int canvasWidth(const char* font, int points, const QString& text) {
    // One pixel is enough, since the surface only measures and nothing is drawn. A new surface for
    // each call keeps the font of one measurement out of the next.
    draw::Surface s(1, 1);
    s.setFontName(font);
    s.setFontSize(points);
    return s.textWidth(text.toStdString());
}

int arialWidth(int points, const QString& text) {
    return canvasWidth("Arial", points, text);
}

// Names an insert for row names and failure messages. An insert without text is a drawn line; a
// text in Symbol is turned into the Unicode letters it shows, as its raw characters would read as
// other letters.
QString describe(const Insert& insert) {
    if (insert.text == nullptr) {
        return QStringLiteral("line");
    }
    const QString text = QString::fromUtf8(insert.text);
    return QString::fromLatin1(insert.font) == QLatin1String("Symbol")
               ? QString::fromStdString(draw::symbolTextToUnicode(insert.text)).trimmed()
               : text;
}

// Cuts a text for use in a row name. The ellipsis comes on top of `length`, so a cut text can be
// one character longer than that.
QString shortened(const char* text, int length) {
    const QString full = QString::fromUtf8(text);
    return full.size() <= length ? full : full.left(length).trimmed() + QChar(0x2026);
}

QFont labelFont(const PageLabel& label) {
    return desktop::resolveFont(QStringLiteral("Arial"), label.pixelHeight, label.bold);
}

// Breaks the caption with the face of the same pixel height and weight that labelFont() gives to
// Qt. pageLabelsShowEveryLine() measures these lines with that Qt font, so the two sizes must stay
// the same for the comparison to mean anything.
QStringList labelLines(const PageLabel& label) {
    // Without word wrap the whole caption is one line, however wide it is.
    if (!label.wordWrap) {
        return {QString::fromUtf8(label.caption)};
    }
    const draw::GlyphFace& face =
        draw::faceFor({draw::FontFamily::Sans, label.pixelHeight, label.bold});
    QStringList lines;
    for (const std::string& line : forms::wrapText(label.caption, face, label.width)) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

// The result points into kPageLabels itself and is null for an unknown name, so callers must check
// it before use.
const PageLabel* findLabel(const char* name) {
    for (const PageLabel& label : kPageLabels) {
        if (qstrcmp(label.name, name) == 0) {
            return &label;
        }
    }
    return nullptr;
}

// A window as wide as the drawing surface, for labels on it.
struct LabelWindow {
    // The order of the members matters: `app` is built with the clock and the front end, and
    // `form` is created by `app`. They are destroyed in the reverse order, so the application goes
    // before what it was given.
    timing::Clock clock;
    desktop::DesktopFrontEnd frontEnd;
    forms::Application app{clock, {1024, 768}, &frontEnd};
    forms::Form* form = app.create<forms::Form>();

    // The frame is added to the width so that 792 pixels remain inside it for the labels.
    LabelWindow() { form->setBounds(0, 0, kSurfaceWidth + forms::Form::kFrameWidth, 600); }
};

} // namespace

class TestTextLayout : public QObject {
    Q_OBJECT
private slots:
    void insertsLieInsideTheirBlankRuns_data();
    void insertsLieInsideTheirBlankRuns();
    void longLinesEndInsideTheSurface_data();
    void longLinesEndInsideTheSurface();
    void textsEndBeforeTheNextText_data();
    void textsEndBeforeTheNextText();
    void pageLabelsShowEveryLine_data();
    void pageLabelsShowEveryLine();
    void writtenHyphensEndLines_data();
    void writtenHyphensEndLines();
    void narrowLetterWidths_data();
    void narrowLetterWidths();
    void tooLongLabelLinesRunOnToTheRight_data();
    void tooLongLabelLinesRunOnToTheRight();
    void heldFittingWaitsForTheLastHoldThenMatches();
};

void TestTextLayout::insertsLieInsideTheirBlankRuns_data() {
    QTest::addColumn<int>("row");
    // A row carries just the index of its run; the test looks the run up again. The readable part
    // is the row name, built from the screen, the start of the text, the inserts and the text
    // before the blanks.
    for (std::size_t i = 0; i < kBlankRuns.size(); ++i) {
        const BlankRun& run = kBlankRuns[i];
        QStringList inserts;
        for (const Insert& insert : run.inserts) {
            inserts << describe(insert);
        }
        QTest::addRow("%s, \"%s\": %s after \"%s\"", run.screen,
                      qPrintable(shortened(run.text, 14)),
                      qPrintable(inserts.join(QLatin1Char(' '))), run.after)
            << static_cast<int>(i);
    }
}

void TestTextLayout::insertsLieInsideTheirBlankRuns() {
    QFETCH(int, row);
    const BlankRun& run = kBlankRuns[static_cast<std::size_t>(row)];
    const QString text = QString::fromUtf8(run.text);
    // The added blank makes the search match only where a blank run really follows the text.
    const QString after = QString::fromUtf8(run.after) + QLatin1Char(' ');
    const auto at = text.indexOf(after);
    // A text found twice would leave open which run is meant, and one not found would give -1 as a
    // position for the steps below.
    QVERIFY2(at >= 0 && text.lastIndexOf(after) == at, "the run must follow its text once");
    // Index of the first blank, which is the last character of `after`. For the text "ab   c" and
    // the run after "ab", the match is at 0 and three long, so runFrom is 2 and runTo ends at 5.
    const auto runFrom = at + after.size() - 1;
    auto runTo = runFrom;
    while (runTo < text.size() && text.at(runTo) == QLatin1Char(' ')) {
        ++runTo;
    }
    // Both ends come from the width of the whole text before them, measured in one piece as it is
    // drawn, and not from a count of blanks times a blank's width.
    const int start = run.x + arialWidth(run.points, text.left(runFrom));
    const int end = run.x + arialWidth(run.points, text.left(runTo));
    for (const Insert& insert : run.inserts) {
        // A drawn line brings its own right end; letters end where their width in their own font
        // and size takes them.
        const int right = insert.text == nullptr
                              ? insert.right
                              : insert.left + canvasWidth(insert.font, insert.points,
                                                          QString::fromUtf8(insert.text));
        // The slack of the run widens it on both sides by the same number of pixels.
        QVERIFY2(insert.left >= start - run.slack && right <= end + run.slack,
                 qPrintable(QStringLiteral("%1 covers %2-%3, the blanks %4-%5")
                                .arg(describe(insert))
                                .arg(insert.left)
                                .arg(right)
                                .arg(start)
                                .arg(end)));
    }
}

void TestTextLayout::longLinesEndInsideTheSurface_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("text");
    for (const LongLine& line : kLongLines) {
        QTest::addRow("%s: \"%s\"", line.screen, qPrintable(shortened(line.text, 40)))
            << line.points << line.x << QString::fromUtf8(line.text);
    }
}

void TestTextLayout::longLinesEndInsideTheSurface() {
    QFETCH(int, points);
    QFETCH(int, x);
    QFETCH(QString, text);
    // Blanks at the end of a line draw nothing visible, so they are taken off before measuring.
    // The end is the first pixel after the text, so 792 itself is still inside.
    const int end = x + arialWidth(points, text.trimmed());
    QVERIFY2(end <= kSurfaceWidth, qPrintable(QStringLiteral("ends at %1").arg(end)));
}

void TestTextLayout::textsEndBeforeTheNextText_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nextX");
    for (const TextBeforeText& row : kTextsBeforeTexts) {
        QTest::addRow("%s: \"%s\" before x %d", row.screen, qPrintable(shortened(row.text, 32)),
                      row.nextX)
            << row.points << row.x << QString::fromUtf8(row.text) << row.nextX;
    }
}

void TestTextLayout::textsEndBeforeTheNextText() {
    QFETCH(int, points);
    QFETCH(int, x);
    QFETCH(QString, text);
    QFETCH(int, nextX);
    // Here the text is measured with its blanks, unlike in longLinesEndInsideTheSurface(). Ending
    // exactly at nextX is allowed, as the next text starts on that pixel.
    const int end = x + arialWidth(points, text);
    QVERIFY2(end <= nextX, qPrintable(QStringLiteral("ends at %1").arg(end)));
}

void TestTextLayout::pageLabelsShowEveryLine_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < kPageLabels.size(); ++i) {
        QTest::addRow("%s", kPageLabels[i].name) << static_cast<int>(i);
    }
}

void TestTextLayout::pageLabelsShowEveryLine() {
    QFETCH(int, row);
    const PageLabel& label = kPageLabels[static_cast<std::size_t>(row)];
    const QFontMetrics metrics(labelFont(label));
    const QStringList lines = labelLines(label);
    QVERIFY2(lines.size() <= std::max(1, label.height / metrics.height()),
             qPrintable(lines.join(QLatin1Char('|'))));
    for (const QString& line : lines) {
        // A blank left at a line break must not count towards the width.
        const int width = metrics.horizontalAdvance(line.trimmed());
        QVERIFY2(width <= label.width,
                 qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(line)));
    }
}

void TestTextLayout::writtenHyphensEndLines_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("lineEnd");
    for (const WrittenBreak& pair : kWrittenBreaks) {
        QTest::addRow("%s at \"%s\"", pair.label, pair.lineEnd)
            << QString::fromLatin1(pair.label) << QString::fromUtf8(pair.lineEnd);
    }
}

void TestTextLayout::writtenHyphensEndLines() {
    QFETCH(QString, label);
    QFETCH(QString, lineEnd);
    // The temporary string behind qPrintable() lives until the end of this statement, which is
    // enough because findLabel() only compares it.
    const PageLabel* page = findLabel(qPrintable(label));
    QVERIFY(page);
    const QStringList lines = labelLines(*page);
    bool ends = false;
    // The last line is left out because it ends with the caption and not at a break. A label of
    // one line therefore fails.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // The whole last word is compared, so a line ending in "die Brech-" matches "Brech-".
        const QStringList words = lines.at(i).trimmed().split(QLatin1Char(' '));
        ends = ends || words.back() == lineEnd;
    }
    QVERIFY2(ends, qPrintable(lines.join(QLatin1Char('|'))));
}

void TestTextLayout::narrowLetterWidths_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("width");
    // The hinted widths of the letters where they differ from the rounded design widths; the
    // sum of such pixels is what decides whether a long line fits.
    QTest::addRow("10 pt f T") << 10 << "fT" << 3 + 7;
    // The widths are written letter by letter in the order of the string: m takes 13 and k 7, so
    // "mk" must measure 20.
    QTest::addRow("11 pt m k") << 11 << "mk" << 13 + 7;
    QTest::addRow("12 pt n u h l") << 12 << "nuhl" << 8 + 8 + 8 + 3;
    QTest::addRow("12 pt i keeps its width") << 12 << "i" << 4;
    QTest::addRow("14 pt n a f") << 14 << "naf" << 10 + 10 + 6;
    QTest::addRow("16 pt n l d") << 16 << "nld" << 11 + 4 + 11;
}

void TestTextLayout::narrowLetterWidths() {
    QFETCH(int, points);
    QFETCH(QString, letters);
    QFETCH(int, width);
    QCOMPARE(arialWidth(points, letters), width);
}

void TestTextLayout::tooLongLabelLinesRunOnToTheRight_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lineCount");
    // How wide the label must be shown: "bounds" as given, "text" its widest line, "condensed"
    // its widest line in a font condensed until it fits the room up to the window's right edge
    // (no word is cut there).
    QTest::addColumn<QString>("shown");
    const QString brech = QStringLiteral("mit unterschiedlicher Brechzahl (Dichte). Während Luft "
                                         "(eigentlich Vakuum) die Brech-");
    const QString stufen = QStringLiteral("Im Weiteren wird das Prinzip der Ausbreitung der "
                                          "Lichtwellen am Beispiel der Stufen-");
    QTest::addRow("one line that fits") << 50 << 720 << 25 << false << brech << 1 << "bounds";
    // The text is wider than 680 but fits the 720 of the row above. Starting at 50 it ends at 770
    // at the latest, so it can run on at full width within the 792 of the window.
    QTest::addRow("one line past the edge") << 50 << 680 << 25 << false << brech << 1 << "text";
    // Starting at 150 only 642 pixels are left up to the edge, less than the text needs, so the
    // font has to be condensed.
    QTest::addRow("one line past the room")
        << 150 << 600 << 25 << false << brech << 1 << "condensed";
    QTest::addRow("wrapped, second line shown")
        << 50 << 680 << 45 << true << stufen << 2 << "bounds";
    // Same text and width as the row above, but the height has no room for a second line. Despite
    // word wrap the label must then keep the caption on one line, or the words after the break
    // would be lost.
    QTest::addRow("wrapped, second line hidden")
        << 50 << 680 << 25 << true << stufen << 1 << "text";
}

void TestTextLayout::tooLongLabelLinesRunOnToTheRight() {
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, wordWrap);
    QFETCH(QString, caption);
    QFETCH(int, lineCount);
    QFETCH(QString, shown);
    LabelWindow window;
    forms::Label* label = window.form->add<forms::Label>("Label1");
    label->setLabelFont("Arial", 19);
    label->setWordWrap(wordWrap);
    label->setCaption(caption.toStdString());
    label->setBounds(left, 10, width, height);
    const QWidget* widget = desktop::widgetOf(*label);

    const QStringList lines = coretest::linesOf(*label);
    QCOMPARE(lines.size(), lineCount);
    // Joining the lines again must give the caption, which shows that no word was lost;
    // simplified() evens out blanks kept or dropped at the breaks.
    QCOMPARE(lines.join(QLatin1Char(' ')).simplified(), caption.simplified());
    // Running on widens the widget only; the label still reports the width it was given.
    QCOMPARE(label->boundsWidth(), width);
    // Measured in the widget's own font, which is already the condensed one where condensing was
    // needed, so "text" and "condensed" can share one expected width.
    const int textWidth = QFontMetrics(widget->font()).horizontalAdvance(lines.front().trimmed());
    QCOMPARE(widget->width(), shown == QLatin1String("bounds") ? width : textWidth);
    // QRect::right() is the last pixel inside the widget, so 791 is the largest value allowed.
    QVERIFY(widget->geometry().right() < kSurfaceWidth);
    const int stretch = widget->font().stretch(); // AnyStretch (0) unless condensed
    // AnyStretch is 0 and would pass as smaller than Unstretched, so it has to be ruled out first.
    QCOMPARE(stretch != QFont::AnyStretch && stretch < QFont::Unstretched,
             shown == QLatin1String("condensed"));
}

// Builds the same label twice, once without a hold as the reference and once under two nested
// holds, and compares the widgets when the last hold has ended.
void TestTextLayout::heldFittingWaitsForTheLastHoldThenMatches() {
    const std::string caption = "mit unterschiedlicher Brechzahl (Dichte). Während Luft "
                                "(eigentlich Vakuum) die Brech-";
    LabelWindow window;
    const auto makeLabel = [&caption](forms::Form& form, const char* name) {
        auto* label = form.add<forms::Label>(name);
        label->setLabelFont("Arial", 19);
        label->setCaption(caption);
        label->setBounds(50, 10, 680, 25);
        return desktop::widgetOf(*label);
    };
    const QWidget* unheld = makeLabel(*window.form, "Unheld");
    QVERIFY(unheld->width() > 680); // the line runs on past the bounds

    const QWidget* held = nullptr;
    {
        const desktop::FittingHold outer;
        {
            // The end of the inner hold must not start the fitting, because the outer one is still
            // in force.
            const desktop::FittingHold inner;
            held = makeLabel(*window.form, "Held");
            // Gone before the hold ends: its put-off fitting must not run.
            auto* other = window.app.create<forms::Form>();
            // Set before Close(), so that disposeClosedForms() destroys the form and its label
            // while both holds still exist.
            other->setDisposableWhenClosed(true);
            makeLabel(*other, "Gone");
            other->Close();
            window.app.disposeClosedForms();
        }
        // The layout needs no font and does not wait; the font's check does.
        QCOMPARE(held->width(), unheld->width());
    }
    // Past this brace no hold is left and the put-off check has run, so width and font must equal
    // those of the label that never waited.
    QCOMPARE(held->width(), unheld->width());
    QCOMPARE(held->font(), unheld->font());
}

// Labels are widgets and font lookups need Qt's font database, so these tests run with an
// application object.
QTEST_MAIN(TestTextLayout)
#include "tst_textlayout.moc"
