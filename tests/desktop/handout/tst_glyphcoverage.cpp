// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The glyph table against the program's own texts: the snapshot tour and the handout's walk
// through every diagram write their texts while a log looks on; then every face asked for and
// every character written must be in the table, and every text must come out exactly as the
// font engine draws it. The captions of every control the tour shows must be in the table too,
// each line as wide there as in the font the control shows it in, so that a layout made from the
// table breaks and widens them as the controls do.

#include "desktop/ControlsInQt.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/frontend/ButtonWidget.h"
#include "desktop/frontend/Fonts.h"
#include "desktop/frontend/LabelWidget.h"
#include "desktop/frontend/StaticTextWidget.h"
#include "desktop/handout/ChapterWalk.h"
#include "desktop/handout/HandoutTable.h"
#include "draw/GlyphText.h"
#include "draw/Surface.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <tuple>

using namespace kord;

namespace {

// Installs a log as the text observer, drives the program through the tour and the chapter walk,
// and then checks what the log collected against the glyph table. All of the recording happens in
// initTestCase, which also takes the captions on screen after each tour line. The test slots after
// it read that shared log and caption list, so they depend on initTestCase having run first. The
// pixel comparison draws each text a second time with the observer taken out, so the check does
// not feed the log it reads. The last test works on a log of its own and puts the shared one back.
class TextLog : public draw::TextObserver {
public:
    // Ordered by face address, then text, then underline, so that the set keeps a text written
    // many times in the same face only once. The face is held by pointer and must stay alive as
    // long as the log is read.
    struct Written {
        const draw::GlyphFace* face;
        std::u32string text;
        bool underline;
        auto operator<=>(const Written&) const = default;
    };

    // A face asked for again and again leaves one entry; the tuple supplies the ordering that
    // std::set needs.
    void faceMissing(const draw::FaceRequest& asked) override {
        missingFaces.insert({asked.family, asked.pixelHeight, asked.bold});
    }
    void textWritten(const draw::GlyphFace& face, std::u32string_view text,
                     bool underline) override {
        // The text is copied because a string_view does not own its characters, and the log is
        // read long after the call that wrote them.
        written.insert({&face, std::u32string(text), underline});
    }

    std::set<std::tuple<draw::FontFamily, int, bool>> missingFaces;
    std::set<Written> written;
};

// A line of a control's caption in the font the control shows it in; a label's lines also
// follow each other at its table face's line height, which must be the font's.
struct CaptionLine {
    QString control;
    QString text;
    QFont font;
    // Stays false for buttons and static texts, whose entries leave it out, so the line height
    // check passes over them.
    bool labelLine = false;
};

// The captions of every visible label, button and static text of every shown window.
std::vector<CaptionLine> shownCaptions() {
    std::vector<CaptionLine> lines;
    // Qt lists hidden top-level widgets too, hence the visibility test; findChildren then searches
    // the whole tree below a window, so nested controls are found as well.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        for (const desktop::LabelWidget* label : window->findChildren<desktop::LabelWidget*>()) {
            if (label->isVisible()) {
                // A label's caption is split because widths are compared line by line. Blanks at
                // the ends of a line are trimmed off and do not count towards its width.
                for (const QString& line : coretest::linesOf(label->label())) {
                    lines.push_back({label->objectName(), line.trimmed(), label->font(), true});
                }
            }
        }
        for (const desktop::ButtonWidget* button : window->findChildren<desktop::ButtonWidget*>()) {
            if (button->isVisible() && !button->text().isEmpty()) {
                lines.push_back({button->objectName(), button->text(), button->font()});
            }
        }
        // A static text goes in as one piece, without splitting or trimming, so its whole text is
        // measured as a single line.
        for (const auto* text : window->findChildren<desktop::StaticTextWidget*>()) {
            if (text->isVisible()) {
                lines.push_back({text->objectName(), text->text(), text->font()});
            }
        }
    }
    return lines;
}

// Throws the pages away: the walk is run here only for the texts it draws on the way, which reach
// the log through the observer.
class NoPages : public handout::PageSink {
    void textPage(const QString&, const std::vector<handout::TextBlock>&) override {}
    void diagramPage(const QString&, const QString&, const QImage&) override {}
};

// Names a face in failure messages, for example "Sans 13 px bold" for a bold 13 pixel face and
// "Symbol 13 px" for a plain symbol face.
QString faceName(draw::FontFamily family, int pixelHeight, bool bold) {
    return QStringLiteral("%1 %2 px%3")
        .arg(family == draw::FontFamily::Symbol ? "Symbol" : "Sans")
        .arg(pixelHeight)
        .arg(bold ? " bold" : "");
}

QString faceName(const draw::GlyphFace& face) {
    return faceName(face.family, face.pixelHeight, face.bold);
}

// `text` as the font engine draws it and as the table does, black on white with the pen at
// the same place.
std::pair<QImage, QImage> bothWays(const TextLog::Written& written) {
    const draw::GlyphFace& face = *written.face;
    // The margins are multiples of the face height, leaving room for strokes that reach beyond the
    // advance. For a 13 px face and a text 50 px wide the image is 102 by 39 with the pen at
    // 13,26, which leaves 39 px to the right of the text.
    const int width = draw::textAdvance(face, written.text) + 4 * face.pixelHeight;
    const int height = 3 * face.pixelHeight;
    const int penX = face.pixelHeight;
    const int baseline = 2 * face.pixelHeight;

    QImage engine(width, height, QImage::Format_RGB32);
    engine.fill(Qt::white);
    {
        // The inner block ends the painter before the image is handed on, so all drawing on it is
        // finished by then.
        QPainter painter(&engine);
        painter.setFont(desktop::resolveFont(face.family == draw::FontFamily::Symbol
                                                 ? QStringLiteral("Symbol")
                                                 : QStringLiteral("Arial"),
                                             face.pixelHeight, face.bold, written.underline));
        painter.setPen(Qt::black);
        painter.drawText(penX, baseline, QString::fromStdU32String(written.text));
    }

    // Nothing fills this buffer here, while the engine's image was filled with white; the two can
    // only be equal if a new buffer starts out white.
    draw::PixelBuffer buffer(width, height);
    // The observer is set aside while the table draws, so that this write cannot reach the log
    // whose set the caller may be iterating over; the one that was installed goes back right
    // after.
    draw::TextObserver* outside = draw::observeTexts(nullptr);
    draw::writeGlyphs(buffer, face, penX, baseline, written.text, clBlack, written.underline);
    draw::observeTexts(outside);
    const QImage table(reinterpret_cast<const uchar*>(buffer.data()), width, height,
                       buffer.bytesPerLine(), QImage::Format_RGB32);
    // The table image only wraps the buffer's memory, which goes away on return, so a deep copy is
    // handed out.
    return {engine, table.copy()};
}

} // namespace

class TestGlyphCoverage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void theProgramWroteTexts();
    void everyFaceAskedIsInTheTable();
    void everyCharacterWrittenIsInTheTable();
    void everyTextIsDrawnAsTheFontEngineDrawsIt();
    void everyCaptionIsInTheTableAsWideAsShown();
    void aCharacterOutsideTheTableIsSeenAndDrawnAsABox();

private:
    // Observed by address from initTestCase until cleanupTestCase, so it has to live at least that
    // long.
    TextLog log_;
    // The same caption can appear many times, since a control that stays on screen is collected
    // again after each tour line.
    std::vector<CaptionLine> captions_;
};

void TestGlyphCoverage::initTestCase() {
    // With a font missing, Qt would substitute another one, and every comparison with the engine
    // would measure the wrong font.
    QVERIFY(desktop::missingFontNotices().isEmpty());
    // The log goes in before the session is created, so that texts written while the first screen
    // is built are caught too.
    draw::observeTexts(&log_);

    QTemporaryDir shots;
    QVERIFY(shots.isValid());
    QFile tour(QStringLiteral(KORD_SNAPSHOT_TOUR));
    QVERIFY(tour.open(QIODevice::ReadOnly | QIODevice::Text));
    app::WindowedSession screens;
    for (const QString& line : QString::fromUtf8(tour.readAll()).split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            // An empty string means the action succeeded. A failure here ends initTestCase, and Qt
            // Test then runs none of the test slots.
            QCOMPARE(screens.run(line, shots.path()), QString());
            // Captions are taken after every action, because a later one may close the window or
            // change the text.
            const std::vector<CaptionLine> shown = shownCaptions();
            captions_.insert(captions_.end(), shown.begin(), shown.end());
        }
    }

    NoPages pages;
    QCOMPARE(handout::walkChapters(handout::handoutChapters(), pages), QString());
}

void TestGlyphCoverage::cleanupTestCase() {
    // The observer is a plain pointer to a member of this object, so it is withdrawn before the
    // object is destroyed.
    draw::observeTexts(nullptr);
}

void TestGlyphCoverage::theProgramWroteTexts() {
    // Without this the checks below would pass over an empty log.
    QVERIFY2(log_.written.size() > 100, qPrintable(QString::number(log_.written.size())));
}

void TestGlyphCoverage::everyFaceAskedIsInTheTable() {
    QStringList missing;
    for (const auto& [family, pixelHeight, bold] : log_.missingFaces) {
        missing << faceName(family, pixelHeight, bold);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestGlyphCoverage::everyCharacterWrittenIsInTheTable() {
    // Keyed by face name and character, so a letter lacking in many texts is reported once for
    // each face.
    std::set<std::pair<QString, char32_t>> missing;
    for (const TextLog::Written& written : log_.written) {
        for (const char32_t code : written.text) {
            if (!written.face->find(code)) {
                missing.insert({faceName(*written.face), code});
            }
        }
    }
    QStringList list;
    for (const auto& [face, code] : missing) {
        // The code is padded to four hex digits: an "ä" missing from a 13 px face reads "U+00e4 in
        // Sans 13 px".
        list << QStringLiteral("U+%1 in %2").arg(uint(code), 4, 16, QLatin1Char('0')).arg(face);
    }
    QVERIFY2(list.isEmpty(), qPrintable(list.join(QStringLiteral(", "))));
}

void TestGlyphCoverage::everyTextIsDrawnAsTheFontEngineDrawsIt() {
    for (const TextLog::Written& written : log_.written) {
        const auto [engine, table] = bothWays(written);
        // The images must be equal in every pixel, and the first text that differs ends the test.
        QVERIFY2(engine == table, qPrintable(QStringLiteral("\"%1\" in %2")
                                                 .arg(QString::fromStdU32String(written.text),
                                                      faceName(*written.face))));
    }
}

void TestGlyphCoverage::everyCaptionIsInTheTableAsWideAsShown() {
    QVERIFY2(captions_.size() > 50, qPrintable(QString::number(captions_.size())));
    QStringList faults;
    for (const CaptionLine& caption : captions_) {
        // QFontInfo tells which family is really in use, where the font itself would only repeat
        // the name that was asked for.
        const QString family = QFontInfo(caption.font).family();
        const bool symbol = family.startsWith(QStringLiteral("Standard Symbols PS"));
        QVERIFY2(symbol || family == QStringLiteral("Liberation Sans"), qPrintable(family));
        // A font set in points has a pixel size of -1, which no real face height equals, so such a
        // caption ends up as a fault.
        const draw::FaceRequest asked{symbol ? draw::FontFamily::Symbol : draw::FontFamily::Sans,
                                      caption.font.pixelSize(), caption.font.bold()};
        const draw::GlyphFace& face = draw::faceFor(asked);
        const std::u32string text = caption.text.toStdU32String();
        const auto lacking =
            std::find_if(text.begin(), text.end(), [&](char32_t code) { return !face.find(code); });
        const int shownWidth = QFontMetrics(caption.font).horizontalAdvance(caption.text);
        // faceFor hands back a face even when it is not the one asked for, so its height and
        // weight are compared first. The order of the branches matters: letters, line height and
        // width mean something only once the face is the right one.
        if (face.pixelHeight != asked.pixelHeight || face.bold != asked.bold) {
            faults << caption.control + QStringLiteral(": no face ") +
                          faceName(asked.family, asked.pixelHeight, asked.bold);
        } else if (lacking != text.end()) {
            faults << QStringLiteral("%1: U+%2")
                          .arg(caption.control)
                          .arg(uint(*lacking), 4, 16, QLatin1Char('0'));
        } else if (const int fontLineHeight = QFontMetrics(caption.font).height();
                   caption.labelLine && face.ascent + face.descent != fontLineHeight) {
            faults << QStringLiteral("%1: lines %2 px apart in the table, %3 px in the font")
                          .arg(caption.control)
                          .arg(face.ascent + face.descent)
                          .arg(fontLineHeight);
        } else if (draw::textAdvance(face, text) != shownWidth) {
            faults << QStringLiteral("%1: \"%2\" %3 px in the table, %4 px shown")
                          .arg(caption.control, caption.text)
                          .arg(draw::textAdvance(face, text))
                          .arg(shownWidth);
        }
    }
    // A control seen after several tour lines gives the same message each time; one copy is
    // enough.
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestGlyphCoverage::aCharacterOutsideTheTableIsSeenAndDrawnAsABox() {
    TextLog probe;
    draw::observeTexts(&probe);
    draw::Surface surface(60, 30);
    surface.setFontName("Arial");
    surface.setFontSize(10);
    surface.setFontColour(clBlack);
    // U+10FFFD is the last private use character of Unicode, so no ordinary font has a glyph for
    // it.
    surface.TextOut(5, 5, "\U0010FFFD");
    // The shared log goes back before the first check: a failing check returns at once and would
    // leave the observer pointing at the destroyed probe.
    draw::observeTexts(&log_);

    QCOMPARE(probe.written.size(), std::size_t(1));
    const TextLog::Written& written = *probe.written.begin();
    QVERIFY(!written.face->find(written.text.front()));
    // The face's box for a missing letter, as the font engine draws a letter no font has.
    const auto [engine, table] = bothWays(written);
    QVERIFY(engine == table);
    QVERIFY2(engine != bothWays({written.face, U" ", false}).first, "the box drew nothing");
}

QTEST_MAIN(TestGlyphCoverage)
#include "tst_glyphcoverage.moc"
