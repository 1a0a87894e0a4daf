// Every case of the GDI reference data, run through the rasteriser and compared pixel for
// pixel with the bitmap GDI drew. The diagrams of the program were designed on GDI, so a
// differing pixel is a visible fault in a figure.

#include "CaseScript.h"

#include <QFile>
#include <QString>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string_view>

using kord::gdicase::Case;

namespace {

// Cases that still differ from GDI, with the reason. Only curves and wide slanted strokes,
// whose pixels GDI computes with its own widening and curve code, may appear here; a case
// listed here that starts matching is reported as XPASS, so the table cannot go stale.
struct KnownDifference {
    // Compared with the whole case name, not as a prefix.
    const char* name;
    // Given to QEXPECT_FAIL, which prints it beside the expected failure. It points to a string
    // literal, so nobody has to free it.
    const char* reason;
};

constexpr const char* kWideSlanted =
    "wide pen on a slanted line: GDI widens it into its own polygon, up to a pixel fatter on "
    "some rows than the nib stamped along the line";
// A text of its own for a case with two causes, because knownDifference() returns a single row for
// a name.
constexpr const char* kWideSlantedAndArcEnd =
    "wide pen on slanted lines (see wide2_shallow) and the arc of arc_exact_3, one pixel short";
constexpr const char* kWideCurve =
    "wide pen on a curve: GDI widens the curve itself; the nib stamped along the outline is "
    "off by a pixel in places";
constexpr const char* kArcEnd =
    "arc end: GDI sometimes takes the next outline pixel along as the pixel of a start or "
    "end ray; the arc starts or stops one pixel off";
constexpr const char* kDottedArcStart =
    "dotted arc starting on the downward ray starts one outline pixel early, which shifts "
    "its dot pattern by one pixel along the whole arc";

// A row excuses its whole case, however many pixels differ, so further changes in a listed case
// show only in the pixel count that casesMatchReference() prints.
constexpr KnownDifference kKnownDifferences[] = {
    {"wide2_shallow", kWideSlanted},
    {"wide2_short", kWideSlanted},
    {"wide2_chain", kWideSlanted},
    {"wide3_d", kWideSlanted},
    {"wide3_shallow", kWideSlanted},
    {"wide3_short", kWideSlanted},
    {"wide3_chain", kWideSlanted},
    {"poly_w2", kWideSlanted},
    {"comp_axes", kWideSlanted},
    {"comp_big", kWideSlantedAndArcEnd},
    {"ellipse_w2", kWideCurve},
    {"ellipse_w3", kWideCurve},
    {"ellipse_w2_clear", kWideCurve},
    {"arc_w2", kWideCurve},
    {"arc_r35_short", kArcEnd},
    {"arc_r50_short", kArcEnd},
    {"arc_r70_short", kArcEnd},
    {"arc_q2", kArcEnd},
    {"arc_wrap", kArcEnd},
    {"arc_big_sweep", kArcEnd},
    {"arc_full", kArcEnd},
    {"arc_exact_1", kArcEnd},
    {"arc_exact_2", kArcEnd},
    {"arc_exact_3", kArcEnd},
    {"comp_fibre", kArcEnd},
    {"comp_angle", kArcEnd},
    {"prog_fibre_end", kArcEnd},
    {"prog_fibre_step", kDottedArcStart},
    {"prog_fibre_graded", kDottedArcStart},
    {"prog_fibre_mono", kDottedArcStart},
};

// Groups that follow exact integer rules and therefore may never be excused.
constexpr std::string_view kExactGroups[] = {"line_", "chain_", "rect_",    "fillrect_",
                                             "dash_", "dot_",   "dashdot_", "hatch_"};

// Null means that the case has to match exactly. Otherwise the pointer leads into the constant
// table and stays valid.
const KnownDifference* knownDifference(const QString& name) {
    for (const KnownDifference& k : kKnownDifferences) {
        if (name == QLatin1String(k.name)) {
            return &k;
        }
    }
    return nullptr;
}

// Relies on the check in initTestCase(): with the variable unset the path would shrink to "/gdi".
QString dataDir() {
    return qEnvironmentVariable("KORD_TEST_DATA") + QStringLiteral("/gdi");
}

// The flag tells a file that cannot be opened from an empty one, as both give an empty array.
QByteArray readFile(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

// Pads with zeros to six hex digits, so 255 becomes 0000ff.
QString colourName(kord::Colour c) {
    return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0'));
}

} // namespace

class TestGdiReference : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void casesMatchReference_data();
    void casesMatchReference();
    void knownDifferencesNameDrawableCases();
    void badScriptsAreRejected_data();
    void badScriptsAreRejected();

private:
    // Filled once by initTestCase() and only read afterwards. The data rows hold indices into it,
    // so its order must stay as it is.
    std::vector<Case> cases_;
    QString loadError_;
};

// Parses the script once for all tests. If this slot fails, Qt Test does not run the others, so
// they can count on cases_ being filled.
void TestGdiReference::initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("KORD_TEST_DATA"), "KORD_TEST_DATA is not set");
    bool ok = false;
    const QByteArray script = readFile(dataDir() + QStringLiteral("/cases.txt"), &ok);
    QVERIFY2(ok, qPrintable(QStringLiteral("cannot read %1/cases.txt").arg(dataDir())));
    try {
        // The view refers to the bytes of script without copying them, so script has to live
        // through the call.
        cases_ = kord::gdicase::parseCases(std::string_view(script.constData(), script.size()));
    } catch (const kord::gdicase::ScriptError& e) {
        QFAIL(qPrintable(QStringLiteral("cases.txt: %1").arg(QString::fromStdString(e.what()))));
    }
    // An empty script would give the comparison no rows, and so nothing to compare.
    QVERIFY2(!cases_.empty(), "cases.txt holds no cases");
}

// A row is named after its case, so a single case can be run by name. It carries an index, which
// spares Case from having to be a Qt metatype.
void TestGdiReference::casesMatchReference_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases_.size(); ++i) {
        // The name goes in as an argument and not as the format, so a percent sign in it does no
        // harm.
        QTest::addRow("%s", cases_[i].name.c_str()) << static_cast<int>(i);
    }
}

// Reads the expected listing, draws the case, counts the differing pixels and only then asks the
// table whether a difference is excused.
void TestGdiReference::casesMatchReference() {
    QFETCH(int, index);
    const Case& c = cases_.at(static_cast<std::size_t>(index));
    const QString name = QString::fromStdString(c.name);

    bool ok = false;
    const QByteArray expectedText =
        readFile(dataDir() + QStringLiteral("/expected/%1.txt").arg(name), &ok);
    QVERIFY2(ok, qPrintable(QStringLiteral("no expected/%1.txt").arg(name)));
    // The optional lets the listing be made inside the try block and used after it, even if
    // Listing has no default constructor.
    std::optional<kord::gdicase::Listing> expected;
    try {
        expected.emplace(kord::gdicase::parseListing(
            std::string_view(expectedText.constData(), expectedText.size())));
    } catch (const kord::gdicase::ScriptError& e) {
        QFAIL(qPrintable(QStringLiteral("expected/%1.txt: %2").arg(name, e.what())));
    }
    // Catches a listing stored under another case's file name.
    QCOMPARE(QString::fromStdString(expected->name), name);
    const kord::draw::PixelBuffer& want = expected->pixels;
    const kord::draw::PixelBuffer got = kord::gdicase::runCase(c);
    // The sizes must agree first, because the loops run over the size of want and read got at the
    // same places.
    QCOMPARE(got.width(), want.width());
    QCOMPARE(got.height(), want.height());

    int differing = 0;
    QStringList firstFew;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (got.at(x, y) == want.at(x, y)) {
                continue;
            }
            // The count is raised in the condition itself, so it covers each differing pixel,
            // while only the first eight are described: 12 differences give a count of 12 and
            // eight entries.
            if (++differing <= 8) {
                firstFew << QStringLiteral("(%1,%2) want %3 got %4")
                                .arg(x)
                                .arg(y)
                                .arg(colourName(want.at(x, y)), colourName(got.at(x, y)));
            }
        }
    }
    // Printed before the checks that can end the test, and for matches too, so the log shows the
    // count even for an excused case.
    qInfo("%s: %s, %d differing pixel(s)", qPrintable(name), differing == 0 ? "match" : "DIFFER",
          differing);
    if (differing > 0) {
        qInfo("  first: %s", qPrintable(firstFew.join(QStringLiteral("; "))));
    }
    // Must stand before the comparison it excuses, as it applies to the next check. Abort then
    // leaves the test, so the listing check at the end is not reached; with differing pixels it
    // could not succeed.
    if (const KnownDifference* known = knownDifference(name)) {
        QEXPECT_FAIL("", known->reason, Abort);
    }
    QCOMPARE(differing, 0);
    // The listing writer of gdi-replay must reproduce the reference file itself.
    QCOMPARE(QString::fromStdString(kord::gdicase::formatListing(c.name, got)),
             QString::fromUtf8(expectedText));
}

// A misspelt row would excuse nothing and go unnoticed, so each name in the table has to be a case
// of the script.
void TestGdiReference::knownDifferencesNameDrawableCases() {
    for (const KnownDifference& k : kKnownDifferences) {
        const std::string_view name = k.name;
        const bool exists = std::any_of(cases_.begin(), cases_.end(),
                                        [&](const Case& c) { return c.name == name; });
        QVERIFY2(exists, qPrintable(QStringLiteral("%1 is not a case").arg(k.name)));
        // Groups are prefixes: a row such as rect_w2 would be refused here, while arc_r50_short
        // passes.
        for (std::string_view group : kExactGroups) {
            QVERIFY2(!name.starts_with(group),
                     qPrintable(QStringLiteral("%1 must match exactly").arg(k.name)));
        }
    }
}

void TestGdiReference::badScriptsAreRejected_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("mentions");

    QTest::addRow("statement before the first case")
        << QByteArray("# c\nlinie 1 2 3 4\n") << 2 << QStringLiteral("before the first");
    QTest::addRow("unknown statement")
        << QByteArray("case a\n\nlinee 1 2 3 4\n") << 3 << QStringLiteral("linee");
    QTest::addRow("too few numbers")
        << QByteArray("case a\nrect 1 2 3\n") << 2 << QStringLiteral("takes 4 numbers");
    QTest::addRow("not a number") << QByteArray("case a\nmoveto 1 x2\n") << 2
                                  << QStringLiteral("x2");
    QTest::addRow("short colour") << QByteArray("case a\npixel 1 2 fff\n") << 2
                                  << QStringLiteral("six hex digits");
    QTest::addRow("pen width 4") << QByteArray("case a\npen 000000 solid 4\n") << 2
                                 << QStringLiteral("1, 2 or 3");
    QTest::addRow("unknown brush style")
        << QByteArray("case a\nbrush 000000 cross\n") << 2 << QStringLiteral("cross");
    QTest::addRow("size after drawing")
        << QByteArray("case a\nmoveto 1 1\nsize 10 10\n") << 3 << QStringLiteral("size");
    QTest::addRow("zero size") << QByteArray("case a\nsize 0 10\n") << 2 << QStringLiteral("size");
    QTest::addRow("duplicate case")
        << QByteArray("case a\ncase b\ncase a\n") << 3 << QStringLiteral("duplicate");
    // 99999999999 consists of digits but does not fit into 32 bits, so the message has to differ
    // from the one for text that is no number.
    QTest::addRow("number overflow")
        << QByteArray("case a\nmoveto 99999999999 1\n") << 2 << QStringLiteral("out of range");
}

// Passes only through the return in the catch block; reaching the end means that the parser threw
// nothing.
void TestGdiReference::badScriptsAreRejected() {
    QFETCH(QByteArray, script);
    QFETCH(int, line);
    QFETCH(QString, mentions);
    try {
        kord::gdicase::parseCases(std::string_view(script.constData(), script.size()));
    } catch (const kord::gdicase::ScriptError& e) {
        // The line has to be exact, while the message is matched by a part, so its other wording
        // may change.
        QCOMPARE(e.line(), line);
        QVERIFY2(QString::fromStdString(e.message()).contains(mentions),
                 qPrintable(QString::fromStdString(e.what())));
        return;
    }
    QFAIL("the script was accepted");
}

QTEST_GUILESS_MAIN(TestGdiReference)
#include "tst_gdireference.moc"
