// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of a form, on the forms alone: the page as it reads, and the
// news of each look.

#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"
#include "forms/ReadableText.h"
#include "forms/ScreenReading.h"
#include "timing/Clock.h"

#include <QTest>

using namespace kord;

namespace {

QStringList qt(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) {
        out.append(QString::fromStdString(line));
    }
    return out;
}

// A shown form with a chapter page's kind of text: lines as labels, broken where the layout
// broke them, a drawing surface, and a menu title beside its button.
struct Page {
    timing::Clock clock;
    forms::Application app{clock, {1024, 768}};
    forms::Form* form = app.create<forms::Form>();
    std::vector<forms::ScreenReading::News> heard;
    forms::ScreenReading reading{
        *form, &clock, [this](const forms::ScreenReading::News& news) { heard.push_back(news); }};

    forms::Label* label(const char* name, int top, const char* caption) {
        auto* label = form->add<forms::Label>(name);
        label->setBounds(50, top, 600, 20);
        label->setCaption(caption);
        return label;
    }
    // What a handler does at its end.
    void present() {
        reading.changed();
        reading.presented();
    }
};

} // namespace

class TestScreenReading : public QObject {
    Q_OBJECT
private slots:
    void layoutHyphensGo_data();
    void layoutHyphensGo();
    void thePageReadsFromTopToBottom();
    void eachLookTellsOnlyWhatIsNew();
};

void TestScreenReading::layoutHyphensGo_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("reading");
    QTest::addRow("a word broken within a label read as two")
        << QStringList{"finden die Licht- wellen auch"}
        << QStringList{"finden die Lichtwellen auch"};
    QTest::addRow("a word broken at the end of a line read as two")
        << QStringList{"während Luft die Brech-", "zahl von 1 besitzt."}
        << QStringList{"während Luft die Brechzahl von 1 besitzt."};
    QTest::addRow("a hyphen for the rest of a compound stays")
        << QStringList{"für die Ein- und Auskopplung", "Mantel- oder Kernmoden"}
        << QStringList{"für die Ein- und Auskopplung", "Mantel- oder Kernmoden"};
    QTest::addRow("a hyphen before a capital joins without the blank")
        << QStringList{"des LWL- Kerns"} << QStringList{"des LWL-Kerns"};
    QTest::addRow("hyphens within a line and dashes stay")
        << QStringList{"Grenze Kern-Mantel", "- strahlenoptische Betrachtung,", "gleich - es"}
        << QStringList{"Grenze Kern-Mantel", "- strahlenoptische Betrachtung,", "gleich - es"};
}

void TestScreenReading::layoutHyphensGo() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, reading);
    std::vector<std::string> in;
    for (const QString& line : lines) {
        in.push_back(line.toStdString());
    }
    QCOMPARE(qt(forms::readableLines(in)), reading);
}

void TestScreenReading::thePageReadsFromTopToBottom() {
    Page page;
    page.label("Label2", 60, "die Gesetze der Brech-");
    page.label("Label3", 80, "ung und der Reflexion.");
    page.label("Label1", 20, "1. Grundlagen");
    auto* image = page.form->add<forms::ImageControl>("Image1");
    image->setBounds(0, 300, 300, 100);
    image->canvas().setFontName("Arial");
    image->canvas().setFontSize(10);
    image->canvas().TextOut(10, 10, "Kern");
    // A menu title beside its button: the button says it.
    page.label("Label4", 200, "2. Aufbau");
    auto* button = page.form->add<forms::Button>("BitBtn2", "");
    button->setAccessibleName("2. Aufbau");
    page.form->Show();
    QCOMPARE(qt(forms::pageLines(*page.form)),
             (QStringList{"1. Grundlagen", "die Gesetze der Brechung und der Reflexion.", "Kern"}));
    button->hide();
    QVERIFY(qt(forms::pageLines(*page.form)).contains(QStringLiteral("2. Aufbau")));
}

void TestScreenReading::eachLookTellsOnlyWhatIsNew() {
    Page page;
    auto* first = page.label("Label1", 20, "Medium 1");
    auto* second = page.label("Label2", 40, "Medium 2");
    second->hide();
    auto* button = page.form->add<forms::Button>("Button1", "Start");
    page.form->setCaption("Wirkungsweise");
    page.form->Show();
    button->setFocus();
    page.reading.startOver();

    second->show();
    page.present();
    QCOMPARE(page.heard.size(), std::size_t{1});
    QCOMPARE(page.heard.back().text, std::string("Medium 2"));
    QVERIFY(page.heard.back().pageChanged && !page.heard.back().captionChanged);

    // Within the quiet second nothing is told; when it is over, the state it ends on.
    page.clock.advance(200);
    page.form->setCaption("Brechung und Reflexion");
    button->setCaption("Weiter");
    first->hide();
    page.present();
    QCOMPARE(page.heard.size(), std::size_t{1});
    page.clock.advance(800);
    QCOMPARE(page.heard.size(), std::size_t{2});
    QCOMPARE(page.heard.back().text, std::string("Brechung und Reflexion\nWeiter"));
    QVERIFY(page.heard.back().pageChanged && page.heard.back().captionChanged);

    // A line that goes is a change with nothing to say; nothing changed, nothing is told.
    page.clock.advance(1000);
    second->hide();
    page.present();
    QCOMPARE(page.heard.size(), std::size_t{3});
    QCOMPARE(page.heard.back().text, std::string());
    page.clock.advance(1000);
    page.present();
    QCOMPARE(page.heard.size(), std::size_t{3});
}

QTEST_APPLESS_MAIN(TestScreenReading)
#include "tst_screenreading.moc"
