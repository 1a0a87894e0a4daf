// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The handout of all chapters: the walk through the real screens and the PDF it makes.

#include "PopplerTools.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/handout/ChapterWalk.h"
#include "desktop/handout/Handout.h"
#include "desktop/handout/HandoutPdf.h"
#include "desktop/handout/HandoutTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>

using namespace kord;
using namespace kord::handout;

namespace {

// Runs the chapter walk into a recording sink and compares the pages with the chapter table, then
// feeds the walk small faulty tables and looks at the error text. The PDF test writes the whole
// handout to a temporary directory, reads it back with poppler and compares one picture with the
// surface of a session of its own. The walk and the PDF test share one list of expected pages,
// indexed from 0 for the recorded pages and shifted by one for the PDF. The tests keep no common
// state and can run in any order.
struct RecordedPage {
    QString chapterTitle;
    QString diagramTitle; // empty on a text page
    QStringList text;
    QImage picture;
};

// Keeps the pages in the order of the calls, so an index into the list is the page's place in the
// handout.
class Recorder : public PageSink {
public:
    void textPage(const QString& chapterTitle, const std::vector<TextBlock>& text) override {
        QStringList lines;
        for (const TextBlock& block : text) {
            // The blocks are flattened into one list of lines; their positions, fonts and colours
            // are dropped.
            lines += block.lines;
        }
        // The empty title and the null picture left here are what the tests later recognise a text
        // page by.
        pages.push_back({chapterTitle, {}, lines, {}});
    }
    void diagramPage(const QString& chapterTitle, const QString& diagramTitle,
                     const QImage& picture) override {
        pages.push_back({chapterTitle, diagramTitle, {}, picture});
    }
    std::vector<RecordedPage> pages;
};

// Adding one text page for each chapter to this sum gives the number of pages expected in both the
// walk and the PDF.
std::size_t diagramCount() {
    std::size_t count = 0;
    for (const HandoutChapter& chapter : handoutChapters()) {
        count += chapter.diagrams.size();
    }
    return count;
}

// Some pages of the handout, by their place in it (0-based), with the titles the menu and the
// screens give them.
struct ExpectedPage {
    // Counted from 0, while poppler counts from 1: index 4 is page 5 of the PDF.
    std::size_t index;
    const char* chapterTitle;
    const char* diagramTitle; // null on a text page
};
// The places follow from one text page before each chapter's diagrams. Index 2 still belongs to
// chapter 1 and index 4 is a diagram of chapter 2, so index 3 must be chapter 2's text page.
// Adding or removing a diagram in the table shifts the indices after it.
constexpr std::array kSomePages{
    ExpectedPage{0, "1.Grundlagen der  Wirkungsweise der Lichtwellenleiter", nullptr},
    ExpectedPage{1, "1.Grundlagen der  Wirkungsweise der Lichtwellenleiter",
                 "Brechung und Reflexion an den Grenzen optischer Medien."},
    ExpectedPage{2, "1.Grundlagen der  Wirkungsweise der Lichtwellenleiter",
                 "Grundlagen der Ausbreitung der Lichtwellen im LWL."},
    ExpectedPage{4, "2.  Aufbau der Lichtwellenleiter", "2.1. Stufenindexfaser"},
    ExpectedPage{10, "3. Ausbreitung des Lichtes in den Lichtwellenleitern", "3.3. Monomodefaser"},
    ExpectedPage{15, "4. Verbinden von Lichtwellenleitern", "4.3. Steckverbindungen – Fortsetzung"},
    ExpectedPage{16, "5. Zusatzdämpfung an Koppelstellen", nullptr},
    ExpectedPage{20, "5. Zusatzdämpfung an Koppelstellen", "5.3. Verkippung – Verkippung 2"},
    ExpectedPage{24, "6. Messverfahren an Lichtwellenleitern",
                 "6.1. Dämpfungsmessungen – Fortsetzung 2"},
    ExpectedPage{27, "6. Messverfahren an Lichtwellenleitern",
                 "6.3. Fehlerortung – Funktionsbeispiel"},
    ExpectedPage{29, "6. Messverfahren an Lichtwellenleitern", "6.4. Reflektometrie – Fortsetzung"},
};

// The drawing surface of chapter 2's step-index picture, drawn at once by its button.
QImage stepIndexStructure() {
    // A session of its own, apart from the walk, gives the PDF test a reference picture that did
    // not pass through the handout code.
    app::WindowedSession session;
    for (const char* action : {"enter", "enter", "press BitBtn2", "press Button1"}) {
        if (!session.run(QString::fromLatin1(action), {}).isEmpty()) {
            // A failed action gives a null image, which the caller notices by its size.
            return {};
        }
    }
    return session.surfaceImage();
}

// Fixture tables that go wrong in one way each.
constexpr HandoutDiagram kNoSuchButton[] = {{TitleSource::MenuItem, "Label9", "press Button9"}};
// The same button is pressed twice before finish, and the walk is expected to give up with an
// error instead of waiting without end.
constexpr HandoutDiagram kEndless[] = {
    {TitleSource::MenuItem, "Label20", "press Button3; press Button3; finish"}};
// There is a press, but only after an advance; the walk is expected to refuse the step title all
// the same.
constexpr HandoutDiagram kStepWithoutPress[] = {
    {TitleSource::MenuItemAndStep, "Label9", "advance 10; press Button1"}};
// The button is valid here, so the label that should supply the title is the only fault.
constexpr HandoutDiagram kNoSuchMenuItem[] = {{TitleSource::MenuItem, "Label99", "press Button1"}};
// The close comes before finish, so that finish is asked for when the chapter screen is gone.
constexpr HandoutDiagram kFinishOnThePage[] = {
    {TitleSource::MenuItem, "Label9", "press Button1; close; finish"}};

} // namespace

class TestHandout : public QObject {
    Q_OBJECT
private slots:
    void walkGivesEachChapterItsTextAndDiagrams();
    void walkReportsFaults_data();
    void walkReportsFaults();
    void handoutPdfHoldsEveryPage();
    void badPathsAreRefused_data();
    void badPathsAreRefused();
};

void TestHandout::walkGivesEachChapterItsTextAndDiagrams() {
    Recorder recorder;
    QCOMPARE(walkChapters(handoutChapters(), recorder), QString());
    // Checked before the loops below, which index the recorded pages without a bounds check.
    QCOMPARE(recorder.pages.size(), handoutChapters().size() + diagramCount());

    for (const ExpectedPage& expected : kSomePages) {
        const RecordedPage& page = recorder.pages[expected.index];
        QCOMPARE(page.chapterTitle, QString::fromUtf8(expected.chapterTitle));
        // A null title becomes a null QString, which compares equal to the empty title of a text
        // page.
        QCOMPARE(page.diagramTitle, QString::fromUtf8(expected.diagramTitle));
    }

    // Each chapter starts with its text page; each diagram is a new, finished picture.
    std::size_t at = 0;
    for (const HandoutChapter& chapter : handoutChapters()) {
        // One counter runs through the recorded pages in step with the table, so a page too many
        // or out of place puts a text page where a diagram is expected, or the reverse.
        const RecordedPage& textPage = recorder.pages[at++];
        QVERIFY(textPage.diagramTitle.isEmpty());
        QVERIFY2(textPage.text.size() >= 5, qPrintable(textPage.chapterTitle));
        QVERIFY(textPage.picture.isNull());
        // Starts null for each chapter, so the first diagram is not compared with the last one of
        // the chapter before.
        QImage previous;
        for (std::size_t i = 0; i < chapter.diagrams.size(); ++i) {
            const RecordedPage& page = recorder.pages[at++];
            const QString where = page.diagramTitle;
            QVERIFY2(!page.diagramTitle.isEmpty(), qPrintable(page.chapterTitle));
            QCOMPARE(page.chapterTitle, textPage.chapterTitle);
            QCOMPARE(page.picture.size(), QSize(792, 573));
            // Two equal pictures in a row would mean that the actions of the later diagram changed
            // nothing on the surface.
            QVERIFY2(page.picture != previous, qPrintable(where + QStringLiteral(": no change")));
            previous = page.picture;
        }
    }
}

void TestHandout::walkReportsFaults_data() {
    QTest::addColumn<QString>("menuButton");
    // The rows carry a pointer, which stays valid because the fixture tables have static storage.
    QTest::addColumn<const HandoutDiagram*>("diagram");
    QTest::addColumn<QString>("message");
    QTest::addRow("no such button") << "BitBtn2" << &kNoSuchButton[0] << "no button \"Button9\"";
    QTest::addRow("endless animation") << "BitBtn6" << &kEndless[0] << "does not come to an end";
    QTest::addRow("step title without a press")
        << "BitBtn2" << &kStepWithoutPress[0] << "presses no button";
    QTest::addRow("no such menu item") << "BitBtn2" << &kNoSuchMenuItem[0] << "no label Label99";
    // The chapter's own button is missing here, so the error must name BitBtn8; the diagram only
    // fills the column.
    QTest::addRow("no such chapter") << "BitBtn8" << &kNoSuchButton[0] << "no button \"BitBtn8\"";
    QTest::addRow("finish without a chapter")
        << "BitBtn2" << &kFinishOnThePage[0] << "finish needs a chapter screen";
}

void TestHandout::walkReportsFaults() {
    QFETCH(QString, menuButton);
    QFETCH(const HandoutDiagram*, diagram);
    QFETCH(QString, message);
    // A table of one chapter with one diagram; the label stays the same in every row, so only the
    // button and the diagram vary.
    const HandoutChapter chapter{menuButton, "Label2", std::span(diagram, 1)};
    Recorder recorder;
    const QString error = walkChapters(std::span(&chapter, 1), recorder);
    QVERIFY2(error.contains(message), qPrintable(error));
    // The message must also say where the fault lies, beginning for example with "chapter
    // BitBtn2".
    QVERIFY2(error.startsWith(QStringLiteral("chapter ") + menuButton), qPrintable(error));
    // The chapter's text page may have been delivered before the fault, but no picture may have
    // been.
    for (const RecordedPage& page : recorder.pages) {
        QVERIFY(page.picture.isNull());
    }
}

void TestHandout::handoutPdfHoldsEveryPage() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("handout.pdf"));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(writeHandout(QFile::encodeName(pdf)), QString());
    // The time is only logged; no limit is set on it.
    qInfo("handout written in %lld ms", timer.elapsed());
    QVERIFY(QFile::exists(pdf));
    // The handout must be the only file left, with no temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("handout.pdf")});
    // Skipping only at this point lets the checks on writing the file run even without poppler.
    if (!handouttest::popplerInstalled()) {
        QSKIP("poppler's PDF tools are not installed");
    }

    const int pages = static_cast<int>(handoutChapters().size() + diagramCount());
    QCOMPARE(handouttest::pageCount(pdf), pages);
    for (const ExpectedPage& expected : kSomePages) {
        const QString text = handouttest::pageText(pdf, static_cast<int>(expected.index) + 1);
        // pdftotext keeps a single blank of a run of blanks.
        const QString chapter = QString::fromUtf8(expected.chapterTitle).simplified();
        QVERIFY2(text.simplified().contains(chapter), qPrintable(text));
        if (expected.diagramTitle) {
            QVERIFY2(text.contains(QString::fromUtf8(expected.diagramTitle)), qPrintable(text));
        }
    }
    // The text pages carry the page texts.
    QVERIFY(handouttest::pageText(pdf, 22).contains(
        QStringLiteral("- Fehlerortung bzw. Reflektometrie,")));

    const auto images = handouttest::listImages(pdf);
    QCOMPARE(images.size(), diagramCount());
    for (const auto& image : images) {
        // Twice the surface in each direction: 2 × 792 = 1584 and 2 × 573 = 1146.
        QCOMPARE(QSize(image.width, image.height), QSize(1584, 1146));
        QCOMPARE(image.encoding, QStringLiteral("image"));
    }

    // The first picture of chapter 2, rendered back at 150 dpi, is the surface pixel for pixel.
    const QImage surface = stepIndexStructure();
    QCOMPARE(surface.size(), QSize(792, 573));
    // Page 5 is index 4 of the expected pages, "2.1. Stufenindexfaser". At 150 dpi the picture
    // area is as large as the surface, hence the scale of 1 in the comparison.
    const QImage rendered =
        handouttest::render(pdf, 5, 150, HandoutPdf::pictureArea(surface.size(), 150));
    QCOMPARE(rendered.size(), surface.size());
    QString first;
    const qint64 wrong = handouttest::mismatches(rendered, surface, 1, first);
    QVERIFY2(wrong == 0,
             qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(wrong).arg(first)));
}

void TestHandout::badPathsAreRefused_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // An empty path holds no placeholder to replace and reaches writeHandout still empty.
    QTest::addRow("no name") << QString() << "needs a file name";
    QTest::addRow("missing directory") << "DIR/missing/handout.pdf"
                                       << "cannot write";
    QTest::addRow("a directory") << "DIR"
                                 << "cannot write";
}

void TestHandout::badPathsAreRefused() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The rows are built before the temporary directory exists, so DIR stands in for its path
    // until now; "DIR/missing/handout.pdf" then points into a folder that is not there.
    path.replace(QStringLiteral("DIR"), dir.path());
    const QString error = writeHandout(QFile::encodeName(path));
    QVERIFY2(error.contains(message), qPrintable(error));
    // A refused path must leave nothing behind, neither a partly written file nor the missing
    // folder.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_MAIN(TestHandout)
#include "tst_handout.moc"
