// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every case of the GDI reference data, run through the rasteriser and compared pixel for
// pixel with the bitmap GDI drew. The diagrams of the program were designed on GDI, so a
// differing pixel is a visible fault in a figure.

#include "CaseScript.h"

#include <QFile>
#include <QString>
#include <QTest>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

using kord::gdicase::Case;

namespace {

// Cases that still differ from GDI, with the reason. Only curves and wide strokes may ever
// appear here; a case listed here that starts matching is reported as XPASS, so the table
// cannot go stale. Every case matches today, so it is empty.
struct KnownDifference {
    const char* name;
    const char* reason;
};

constexpr std::array<KnownDifference, 0> kKnownDifferences{};

// Groups that follow exact integer rules and therefore may never be excused.
constexpr std::string_view kExactGroups[] = {"line_", "chain_", "rect_",    "fillrect_",
                                             "dash_", "dot_",   "dashdot_", "hatch_"};

const KnownDifference* knownDifference(const QString& name) {
    for (const KnownDifference& k : kKnownDifferences) {
        if (name == QLatin1String(k.name)) {
            return &k;
        }
    }
    return nullptr;
}

QString dataDir() {
    return qEnvironmentVariable("KORD_TEST_DATA") + QStringLiteral("/gdi");
}

// The named cases, each showing one rule, and the cases made at random: arcs of every size
// and direction, flat ellipses, wide pens on chains and polygons, styled polygons.
constexpr const char* kCaseSets[] = {"", "random/"};

struct ReferenceCase {
    QString set; // folder below dataDir(), with its slash
    Case script;
};

QByteArray readFile(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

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
    std::vector<ReferenceCase> cases_;
};

void TestGdiReference::initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("KORD_TEST_DATA"), "KORD_TEST_DATA is not set");
    for (const char* set : kCaseSets) {
        const QString path = dataDir() + QStringLiteral("/%1cases.txt").arg(QLatin1String(set));
        bool ok = false;
        const QByteArray script = readFile(path, &ok);
        QVERIFY2(ok, qPrintable(QStringLiteral("cannot read %1").arg(path)));
        std::vector<Case> cases;
        try {
            cases = kord::gdicase::parseCases(std::string_view(script.constData(), script.size()));
        } catch (const kord::gdicase::ScriptError& e) {
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(path, QString::fromStdString(e.what()))));
        }
        QVERIFY2(!cases.empty(), qPrintable(QStringLiteral("%1 holds no cases").arg(path)));
        for (Case& c : cases) {
            cases_.push_back({QLatin1String(set), std::move(c)});
        }
    }
}

void TestGdiReference::casesMatchReference_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases_.size(); ++i) {
        QTest::addRow("%s%s", qPrintable(cases_[i].set), cases_[i].script.name.c_str())
            << static_cast<int>(i);
    }
}

void TestGdiReference::casesMatchReference() {
    QFETCH(int, index);
    const ReferenceCase& reference = cases_.at(static_cast<std::size_t>(index));
    const Case& c = reference.script;
    const QString name = QString::fromStdString(c.name);
    const QString expectedFile = QStringLiteral("%1expected/%2.txt").arg(reference.set, name);

    bool ok = false;
    const QByteArray expectedText = readFile(dataDir() + QLatin1Char('/') + expectedFile, &ok);
    QVERIFY2(ok, qPrintable(QStringLiteral("no %1").arg(expectedFile)));
    std::optional<kord::gdicase::Listing> expected;
    try {
        expected.emplace(kord::gdicase::parseListing(
            std::string_view(expectedText.constData(), expectedText.size())));
    } catch (const kord::gdicase::ScriptError& e) {
        QFAIL(qPrintable(QStringLiteral("%1: %2").arg(expectedFile, e.what())));
    }
    QCOMPARE(QString::fromStdString(expected->name), name);
    const kord::draw::PixelBuffer& want = expected->pixels;
    const kord::draw::PixelBuffer got = kord::gdicase::runCase(c);
    QCOMPARE(got.width(), want.width());
    QCOMPARE(got.height(), want.height());

    int differing = 0;
    QStringList firstFew;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (got.at(x, y) == want.at(x, y)) {
                continue;
            }
            if (++differing <= 8) {
                firstFew << QStringLiteral("(%1,%2) want %3 got %4")
                                .arg(x)
                                .arg(y)
                                .arg(colourName(want.at(x, y)), colourName(got.at(x, y)));
            }
        }
    }
    qInfo("%s%s: %s, %d differing pixel(s)", qPrintable(reference.set), qPrintable(name),
          differing == 0 ? "match" : "DIFFER", differing);
    if (differing > 0) {
        qInfo("  first: %s", qPrintable(firstFew.join(QStringLiteral("; "))));
    }
    if (const KnownDifference* known = knownDifference(reference.set + name)) {
        QEXPECT_FAIL("", known->reason, Abort);
    }
    QCOMPARE(differing, 0);
    // The listing writer of gdi-replay must reproduce the reference file itself.
    QCOMPARE(QString::fromStdString(kord::gdicase::formatListing(c.name, got)),
             QString::fromUtf8(expectedText));
}

void TestGdiReference::knownDifferencesNameDrawableCases() {
    if (kKnownDifferences.empty()) {
        QSKIP("every reference case matches: no case is excused");
    }
    for (const KnownDifference& k : kKnownDifferences) {
        // The group is the start of the case's own name, after the folder of its set.
        std::string_view name = k.name;
        name.remove_prefix(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1);
        const bool exists = std::any_of(cases_.begin(), cases_.end(), [&](const ReferenceCase& c) {
            return (c.set + QString::fromStdString(c.script.name)) == QLatin1String(k.name);
        });
        QVERIFY2(exists, qPrintable(QStringLiteral("%1 is not a case").arg(k.name)));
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
    QTest::addRow("number overflow")
        << QByteArray("case a\nmoveto 99999999999 1\n") << 2 << QStringLiteral("out of range");
}

void TestGdiReference::badScriptsAreRejected() {
    QFETCH(QByteArray, script);
    QFETCH(int, line);
    QFETCH(QString, mentions);
    try {
        kord::gdicase::parseCases(std::string_view(script.constData(), script.size()));
    } catch (const kord::gdicase::ScriptError& e) {
        QCOMPARE(e.line(), line);
        QVERIFY2(QString::fromStdString(e.message()).contains(mentions),
                 qPrintable(QString::fromStdString(e.what())));
        return;
    }
    QFAIL("the script was accepted");
}

QTEST_GUILESS_MAIN(TestGdiReference)
#include "tst_gdireference.moc"
