// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Kordalin installed as a desktop program: a staging install laid out as the Debian package
// lays it out, checked file by file, with the desktop's own validators, and for the names that
// tie the menu entry, the icon and the metainfo together.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Installs the built program once into a temporary folder and then examines what arrived there.
// initTestCase runs the install and sets usr_, and the tests after it read below that path without
// changing anything. Outside tools are started through run(), which gathers exit state and both
// output streams; desktopEntry and readMetainfo turn two of the installed files into values that
// can be compared with each other and with the build's KORD_ macros. A test whose validator or
// viewer is not on the machine is skipped, not failed.
const QString kAppId = QStringLiteral(KORD_APP_ID);
// Ascending, because the icon test takes the first entry as the smallest size.
const QList<int> kIconSizes{48, 64, 128, 256};

// The defaults describe a program that did not run. exitCode means something only when finished is
// true, so callers look at finished first or together with it.
struct Run {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& program, const QStringList& args,
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    Run result;
    // False if the program could not be started, ran longer than 60 seconds or crashed.
    // exitStatus() is asked only after the wait has succeeded, since before that it says nothing
    // about this run.
    result.finished =
        process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// The lines of a validator's report that are more than hints: "error:", "warning:", "E:",
// "W:", "I:" (AppStream's infos are about the data too).
QStringList complaints(const QByteArray& report) {
    // The first part finds the word at the start of a line or after a colon and a space, as in
    // "kordalin.desktop: warning: ...", the second a one-letter mark at the start. A line with
    // "hint:" matches neither. Being static, the pattern is compiled once.
    static const QRegularExpression serious(QStringLiteral("(^|: )(error|warning):|^[EWI]: "),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    // The empty piece after a final line break does no harm, as the pattern does not match an
    // empty line.
    for (const QString& line : QString::fromUtf8(report).split(QLatin1Char('\n'))) {
        if (serious.match(line).hasMatch()) {
            found.append(line);
        }
    }
    return found;
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path) {
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // An unreadable file gives an empty map. Lookups then return empty strings and the
        // caller's comparisons fail, so no separate error is needed.
        return keys;
    }
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header switches this off again, so that a key such as Name in a
            // later group does not replace the entry's own.
            inEntry = line == QLatin1String("[Desktop Entry]");
        } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); inEntry && eq > 0) {
            // The split is at the first equals sign, so a value may hold more of them: "Exec=a
            // --b=c" gives the key Exec and the value "a --b=c". A translated key keeps its suffix
            // and is looked up as "Name[de]".
            keys.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    return keys;
}

// A field stays empty when the file has no such element, and all of them do when the file cannot
// be read.
struct Metainfo {
    QString id;
    QString launchable;
    QString newestRelease;
    QStringList screenshotUrls;
    QString homepage;
    QString projectLicense;
    QString metadataLicense;
};

Metainfo readMetainfo(const QString& path) {
    Metainfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return info;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Text, comments and end tags are passed over; the work is done at start tags, at whatever
        // depth they stand.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("id")) {
            // Reads on to the matching end tag. A child element inside would raise a parse error,
            // which empties the whole result at the end.
            info.id = xml.readElementText();
        } else if (name == QLatin1String("launchable")) {
            info.launchable = xml.readElementText();
        } else if (name == QLatin1String("image")) {
            info.screenshotUrls.append(xml.readElementText());
        } else if (name == QLatin1String("url")) {
            info.homepage = xml.readElementText();
        } else if (name == QLatin1String("project_license")) {
            info.projectLicense = xml.readElementText();
        } else if (name == QLatin1String("metadata_license")) {
            info.metadataLicense = xml.readElementText();
        } else if (name == QLatin1String("release") && info.newestRelease.isEmpty()) {
            // Only the first release in the file is kept, so the list there has to run from newest
            // to oldest.
            info.newestRelease = xml.attributes().value(QLatin1String("version")).toString();
        }
    }
    // A document that breaks off or is not well-formed gives an empty result, not the half that
    // was read before the error.
    return xml.hasError() ? Metainfo{} : info;
}

// How far two pictures of one size differ: the mean over all pixels and channels of the
// absolute difference, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    // Both pictures are brought to one format first, so that the four channels of a pixel are
    // compared on the same footing.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    // The loops run over the first picture's size, so the second must be at least as large.
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // Each pixel adds four differences. For 48 by 48 pixels that makes 9216 values, so a sum of
    // 18432 is a mean of 2.0. An empty picture would mean a division by zero, so callers must rule
    // it out.
    return sum / (4.0 * x.width() * x.height());
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installsExactlyTheProgramAndItsDesktopFiles();
    void desktopEntryValidates();
    void metainfoValidates();
    void menuEntryIconAndMetainfoBelongTogether();
    void metainfoNamesThisVersionAndCommittedScreenshots();
    void changelogNamesThisVersion();
    void licenceIsStatedWhereToolsLookForIt();
    void nothingInstalledNamesAPlaceholder();
    void iconBitmapsShowTheOneDrawing();
    void manualPageRendersEveryOption();

private:
    // Usable once initTestCase has set usr_; the path given is relative to the prefix, such as
    // "bin/kordalin".
    QString installed(const QString& relative) const { return usr_ + QLatin1Char('/') + relative; }
    QString desktopFile() const {
        return installed(QStringLiteral("share/applications/kordalin.desktop"));
    }
    QString metainfoFile() const {
        return installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
    }
    // The first arg() fills both places marked %1 and the second the id: size 48 gives the folder
    // "48x48".
    QString iconFile(int size) const {
        return installed(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
    }

    // A member, so that the staged files last as long as the test object and are removed with it.
    QTemporaryDir stage_;
    QString usr_;
};

void TestInstall::initTestCase() {
    QVERIFY(stage_.isValid());
    // As the package installs it: prefix /usr, below a staging root.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the install paths, so the prefix /usr ends up as the folder
    // usr in the staging root and the real /usr is left alone.
    env.insert(QStringLiteral("DESTDIR"), stage_.path());
    const Run install = run(QStringLiteral(KORD_CMAKE),
                            {QStringLiteral("--install"), QStringLiteral(KORD_BUILD_DIR),
                             QStringLiteral("--prefix"), QStringLiteral("/usr")},
                            env);
    // When initTestCase fails, Qt Test does not run the other tests, so a broken install is
    // reported here once.
    QVERIFY2(install.finished && install.exitCode == 0, install.err.constData());
    usr_ = stage_.filePath(QStringLiteral("usr"));
}

void TestInstall::installsExactlyTheProgramAndItsDesktopFiles() {
    QStringList expected{
        QStringLiteral("bin/kordalin"),
        QStringLiteral("share/applications/kordalin.desktop"),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
        QStringLiteral("share/man/man1/kordalin.1.gz"),
        QStringLiteral("share/doc/kordalin/copyright"),
        QStringLiteral("share/doc/kordalin/changelog.gz"),
        QStringLiteral("share/lintian/overrides/kordalin"),
    };
    for (const int size : kIconSizes) {
        expected.append(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
    }
    // Directory iteration has no fixed order, so both lists are sorted before they are compared.
    expected.sort();

    // Everything under the staging root, so that a tool, a test or a library that slips into
    // the install shows up here, wherever it lands.
    QStringList found;
    QDirIterator it(stage_.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir usr(usr_);
    while (it.hasNext()) {
        // A file outside the prefix is listed too and shows up with dots: etc/x in the staging
        // root becomes "../etc/x", which is not in the expected list.
        found.append(usr.relativeFilePath(it.next()));
    }
    found.sort();
    QCOMPARE(found, expected);

    const QFileInfo program(installed(QStringLiteral("bin/kordalin")));
    QVERIFY(program.isExecutable());
    // After sorting, "bin/kordalin" stands before the names that begin with "share/", so mid(1)
    // leaves out just the program. If another file were expected under bin, this would have to
    // change.
    for (const QString& data : expected.mid(1)) {
        const QFileInfo file(installed(data));
        QVERIFY2(file.size() > 0, qPrintable(data));
        QVERIFY2(!file.isExecutable(), qPrintable(data));
    }
}

void TestInstall::desktopEntryValidates() {
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) {
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    }
    const Run check = run(validator, {desktopFile()});
    QVERIFY(check.finished);
    // The exit code alone is not enough, as a warning need not change it; the text of both streams
    // is searched as well.
    QCOMPARE(check.exitCode, 0);
    // The one hint it gives is that Education and Science are both main categories, which the
    // entry means: it belongs under both.
    QCOMPARE(complaints(check.out + check.err), QStringList());
}

void TestInstall::metainfoValidates() {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty()) {
        QSKIP("appstreamcli is not installed (Debian package appstream)");
    }
    // With --no-net the validator does not try to reach the addresses in the file, so the result
    // does not depend on a connection.
    const Run check =
        run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfoFile()});
    QVERIFY(check.finished);
    QVERIFY2(check.exitCode == 0, check.out.constData());
    QCOMPARE(complaints(check.out + check.err), QStringList());
}

void TestInstall::menuEntryIconAndMetainfoBelongTogether() {
    const QMap<QString, QString> entry = desktopEntry(desktopFile());
    QCOMPARE(entry.value(QStringLiteral("Categories")),
             QStringLiteral("Education;Science;Physics;"));
    // Both the plain key and its German form must have a value. The message names the plain key in
    // either case.
    for (const QString& key : {QStringLiteral("Name"), QStringLiteral("Comment")}) {
        QVERIFY2(!entry.value(key).isEmpty(), qPrintable(key));
        QVERIFY2(!entry.value(key + QStringLiteral("[de]")).isEmpty(), qPrintable(key));
    }

    // The Exec line starts the installed program, found on the PATH as the menu finds it.
    const QString command = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    // Only the first word of Exec is the command; what follows is arguments. A slash would make it
    // a path, and the search on the PATH would not take place.
    QVERIFY(!command.contains(QLatin1Char('/')));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + command)).isExecutable());

    // The icon the entry names exists at every size, and the metainfo uses the same id and
    // launches this entry.
    const QString icon = entry.value(QStringLiteral("Icon"));
    // Has to come before the loop below: iconFile builds its paths from kAppId, so those files are
    // the entry's icon only if the two names are equal.
    QCOMPARE(icon, kAppId);
    QVERIFY(QFileInfo::exists(
        installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
    for (const int size : kIconSizes) {
        QVERIFY2(QFileInfo::exists(iconFile(size)), qPrintable(iconFile(size)));
    }
    const Metainfo meta = readMetainfo(metainfoFile());
    QCOMPARE(meta.id, icon);
    // The launchable is the bare file name of the desktop entry, without its folder.
    QCOMPARE(meta.launchable, QFileInfo(desktopFile()).fileName());
}

void TestInstall::metainfoNamesThisVersionAndCommittedScreenshots() {
    const Metainfo meta = readMetainfo(metainfoFile());
    // The version from the build must be the first release in the metainfo, so raising the version
    // calls for a new release element as well.
    QCOMPARE(meta.newestRelease, QStringLiteral(KORD_VERSION));
    // Without a configured web address the metainfo names no homepage and no screenshots
    // rather than addresses that lead nowhere.
    const QString address = QStringLiteral(KORD_WEB_ADDRESS);
    QCOMPARE(meta.homepage, address);
    // Either both are empty or neither is: a configured address requires at least one screenshot,
    // and without an address there may be none.
    QCOMPARE(meta.screenshotUrls.isEmpty(), address.isEmpty());

    // Each screenshot is published from docs/screenshots/ under the web address, so each one
    // must be a picture of the program there.
    const QString published = address + QStringLiteral("/screenshots/");
    const QDir committed(QStringLiteral(KORD_SOURCE_DIR "/docs/screenshots"));
    for (const QString& url : meta.screenshotUrls) {
        // Checked before the prefix is cut off, since mid() counts characters and would take a
        // wrong name from any other address. What remains after "/screenshots/", for instance
        // "page.png", is looked up in the source tree.
        QVERIFY2(url.startsWith(published), qPrintable(url));
        const QImage shot(committed.filePath(url.mid(published.size())));
        QVERIFY2(!shot.isNull(), qPrintable(url));
        // Software centres show screenshots at least 620 pixels wide.
        QVERIFY2(shot.width() >= 620, qPrintable(url));
    }
}

void TestInstall::changelogNamesThisVersion() {
    // The options make gzip write the unpacked text to its output and leave the installed file as
    // it is.
    const Run unzip =
        run(QStringLiteral("gzip"),
            {QStringLiteral("-dc"), installed(QStringLiteral("share/doc/kordalin/changelog.gz"))});
    QVERIFY(unzip.finished && unzip.exitCode == 0);
    // Trimming removes the final line break, so that the last piece is the trailer and not an
    // empty string. The space that the trailer itself begins with is inside the text and stays.
    const QStringList lines = QString::fromUtf8(unzip.out).trimmed().split(QLatin1Char('\n'));
    QVERIFY2(lines.first().startsWith(QStringLiteral("kordalin (" KORD_VERSION ") ")),
             qPrintable(lines.first()));
    // The trailer: a maintainer with an address and a date as Debian's tools write it.
    static const QRegularExpression trailer(QStringLiteral(
        "^ -- [^<]+ <[^@>]+@[^>]+>  \\w{3}, \\d{2} \\w{3} \\d{4} \\d{2}:\\d{2}:\\d{2} \\+0000$"));
    // The pattern asks for one space before the dashes, two before the weekday, a two-digit day
    // and the offset +0000. It is applied to the last line of the file, which closes the last
    // entry there.
    QVERIFY2(trailer.match(lines.last()).hasMatch(), qPrintable(lines.last()));
}

void TestInstall::licenceIsStatedWhereToolsLookForIt() {
    const Metainfo meta = readMetainfo(metainfoFile());
    // Two licences are expected on purpose: one for the program and one for the metainfo file
    // itself.
    QCOMPARE(meta.projectLicense, QStringLiteral("GPL-3.0-or-later"));
    QCOMPARE(meta.metadataLicense, QStringLiteral("CC0-1.0"));

    // Debian's machine-readable copyright format, pointing to the system's copy of the GPL.
    QFile copyright(installed(QStringLiteral("share/doc/kordalin/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(copyright.readAll());
    // The Format line must be the very first one, hence startsWith and not contains.
    QVERIFY(text.startsWith(QStringLiteral(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    // The line breaks on both sides make this a match of a whole line, so a longer pattern after
    // "Files: *" does not satisfy it.
    QVERIFY(text.contains(QStringLiteral("\nFiles: *\n")));
    QVERIFY(text.contains(QStringLiteral("\nLicense: GPL-3.0-or-later\n")));
    QVERIFY(text.contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));
}

void TestInstall::nothingInstalledNamesAPlaceholder() {
    QDirIterator it(usr_, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Pictures and the program are not text, so they are left out of the search.
        if (path.endsWith(QLatin1String(".png")) || path.contains(QLatin1String("/bin/"))) {
            continue;
        }
        QByteArray text;
        if (path.endsWith(QLatin1String(".gz"))) {
            // Compressed bytes would not show the word, so manual page and changelog are unpacked
            // before the search.
            const Run unzip = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
            QVERIFY(unzip.finished && unzip.exitCode == 0);
            text = unzip.out;
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = file.readAll();
        }
        // Searched as bytes, so the encoding of the file does not matter. The dot limits the match
        // to names ending in or containing ".example"; the plain word "example" is allowed.
        QVERIFY2(!text.contains(".example"), qPrintable(path));
    }
}

void TestInstall::iconBitmapsShowTheOneDrawing() {
    const QImage smallest(iconFile(kIconSizes.first()));
    QVERIFY(!smallest.isNull());
    for (const int size : kIconSizes) {
        const QImage icon(iconFile(size));
        // Checked first, because the pixel positions below are derived from the expected size and
        // must lie inside the picture. A missing file has an empty size and fails here as well.
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        // The tile's rounded corners leave the corners clear; the fibre fills the middle.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // Every size shows the whole drawing: shrunk to the smallest size it looks like it.
        const QImage shrunk =
            icon.scaled(smallest.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The limit of 6 out of 255, about 2.4 percent, leaves room for differences in how edges
        // are smoothed when scaling. The smallest icon is compared with itself.
        QVERIFY2(meanDifference(shrunk, smallest) < 6.0, qPrintable(QString::number(size)));
    }
}

void TestInstall::manualPageRendersEveryOption() {
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty()) {
        QSKIP("man is not installed (Debian package man-db)");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps the headings in English and the output in UTF-8. Together with the fixed width of 80
    // below and cat as the pager, the page comes out the same on any terminal, without waiting for
    // a key.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    env.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
    // The option -l takes the path of a file, so the staged page is shown and not one already
    // installed on the system.
    const Run page = run(man,
                         {QStringLiteral("--warnings"), QStringLiteral("-l"),
                          installed(QStringLiteral("share/man/man1/kordalin.1.gz"))},
                         env);
    QVERIFY(page.finished);
    QCOMPARE(page.exitCode, 0);
    // --warnings sends complaints about the page's markup to the error stream, so the stream must
    // be empty even when the exit code is 0.
    QCOMPARE(page.err, QByteArray());
    const QString text = QString::fromUtf8(page.out);
    for (const QString& wanted :
         {QStringLiteral("--help"), QStringLiteral("--version"), QStringLiteral("--chapter N"),
          QStringLiteral("--scale N"), QStringLiteral("--handout FILE.pdf"),
          QStringLiteral("-h, --help"), QStringLiteral("-v, --version"),
          QStringLiteral("EXIT STATUS"), QStringLiteral("Kordalin " KORD_VERSION),
          QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
          QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("QT_SCALE_FACTOR"),
          QStringLiteral("QT_SCREEN_SCALE_FACTORS"),
          QStringLiteral("GNU General Public License")}) {
        // A phrase with spaces is found only if it stands on one line of the rendered page, which
        // depends on the width set above. A rewording that moves a line break inside one of these
        // phrases makes the check fail.
        QVERIFY2(text.contains(wanted), qPrintable(wanted));
    }
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
