// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenDriver.h"

#include "app/ChapterRegistry.h"
#include "app/Startup.h"
#include "desktop/FormWindow.h"
#include "desktop/PixelView.h"
#include "forms/Bevel.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"
#include "forms/StaticText.h"
#include "forms/TrackBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTextStream>

namespace kord::driver {

namespace {

// Short text commands operate the program's active window, and its state can be written out as
// text and pictures. run() splits a command into verb and argument and calls the matching method,
// which returns an empty string on success and a message for the user otherwise. Actions that
// change the window end in settle(), so that the next command meets a window whose posted events
// have been delivered. walkChapters() builds its steps as commands and sends them back through
// run(), so a tour obeys the same rules as a script.
QString kindOf(const forms::Control* control) {
    // The first cast that succeeds decides, so a class derived from another one tested here has to
    // be tested before its base.
    if (dynamic_cast<const forms::Button*>(control)) {
        return QStringLiteral("button");
    }
    if (dynamic_cast<const forms::Label*>(control)) {
        return QStringLiteral("label");
    }
    if (dynamic_cast<const forms::ImageControl*>(control)) {
        return QStringLiteral("image");
    }
    if (dynamic_cast<const forms::TrackBar*>(control)) {
        return QStringLiteral("trackbar");
    }
    if (dynamic_cast<const forms::StaticText*>(control)) {
        return QStringLiteral("statictext");
    }
    if (dynamic_cast<const forms::Bevel*>(control)) {
        return QStringLiteral("bevel");
    }
    return QStringLiteral("widget");
}

QString captionOf(const forms::Control* control) {
    if (const auto* button = dynamic_cast<const forms::Button*>(control)) {
        return QString::fromStdString(button->caption());
    }
    if (const auto* label = dynamic_cast<const forms::Label*>(control)) {
        return QString::fromStdString(label->caption());
    }
    if (const auto* text = dynamic_cast<const forms::StaticText*>(control)) {
        return QString::fromStdString(text->caption());
    }
    // A track bar has no caption to show, so its position takes that place: a bar at 5 ends its
    // line in the dump with "5" in quotes.
    if (const auto* bar = dynamic_cast<const forms::TrackBar*>(control)) {
        return QString::number(bar->position());
    }
    return {};
}

// The longest piece of the user's input an error message repeats.
constexpr qsizetype kMaxQuoted = 60;

} // namespace

// The program is started inside the constructor, so a new driver can take commands at once.
ScreenDriver::ScreenDriver(QSize screenSize)
    : app_(clock_, {screenSize.width(), screenSize.height()}, &frontEnd_) {
    app::startProgram(app_);
}

ScreenDriver::~ScreenDriver() = default;

// The work sits in the destructor so that events still pending are processed at the moment this
// object is destroyed.
ScreenDriver::WindowEventDrain::~WindowEventDrain() {
    QCoreApplication::processEvents();
}

// Once the program has terminated this gives null without asking app_ for a form, so callers treat
// an ended program and a missing window alike.
forms::Form* ScreenDriver::activeForm() const {
    return app_.terminated() ? nullptr : app_.activeForm();
}

// An empty result from act means success, and only then are events settled. The form is not
// touched after act returns, because the action may have closed it.
QString ScreenDriver::onActiveForm(const std::function<QString(forms::Form&)>& act) {
    forms::Form* form = activeForm();
    if (!form) {
        return QStringLiteral("no window is open");
    }
    QString error = act(*form);
    if (error.isEmpty()) {
        settle();
    }
    return error;
}

QString ScreenDriver::press(const QString& nameOrCaption) {
    return onActiveForm([&](forms::Form& form) -> QString {
        // A button's name wins over another button's caption.
        const std::string wanted = nameOrCaption.toStdString();
        forms::Button* target = nullptr;
        for (const auto& control : form.controls()) {
            auto* button = dynamic_cast<forms::Button*>(control.get());
            if (!button) {
                continue;
            }
            if (button->name() == wanted) {
                target = button;
                break;
            }
            // Only the first caption match is kept, and the search goes on in case a later button
            // has the wanted name. If Button1 has the caption Start and a later button is named
            // Start, "press Start" ends with the later one.
            if (!target && button->caption() == wanted) {
                target = button;
            }
        }
        if (!target) {
            // Both texts go in through a single arg() call. With chained calls, a "%2" typed by
            // the user would itself be taken for a place marker.
            return QStringLiteral("no button \"%1\" in \"%2\"")
                .arg(quoted(nameOrCaption), QString::fromStdString(form.caption()));
        }
        // click() is called directly and not by way of a mouse event, so a button the user could
        // not reach is refused here with a message.
        if (!target->isEnabled() || !target->isVisible()) {
            return QStringLiteral("button \"%1\" cannot be pressed now").arg(quoted(nameOrCaption));
        }
        target->click();
        return {};
    });
}

QString ScreenDriver::pressEnter() {
    return onActiveForm([](forms::Form& form) {
        form.pressEnter();
        return QString();
    });
}

QString ScreenDriver::pressTab() {
    return onActiveForm([](forms::Form& form) {
        form.pressKey(forms::Key::Tab);
        return QString();
    });
}

QString ScreenDriver::closeWindow() {
    return onActiveForm([](forms::Form& form) {
        if (form.borderStyle() == forms::BorderStyle::Single) {
            return QStringLiteral("\"%1\" has no close button")
                .arg(QString::fromStdString(form.caption()));
        }
        form.Close();
        return QString();
    });
}

// This does not use onActiveForm(), so having no window and having no visible bar give the same
// message. The position is handed on as it is; any limiting is left to setPosition().
QString ScreenDriver::setTrackBar(int position) {
    forms::Form* form = activeForm();
    auto* bar = form ? form->controlOfKind<forms::TrackBar>() : nullptr;
    if (!bar || !bar->isVisible()) {
        return QStringLiteral("no visible track bar");
    }
    bar->setPosition(position);
    settle();
    return {};
}

// The range of ms is checked in run(), not here, so other callers have to keep to it themselves.
void ScreenDriver::advance(int ms) {
    clock_.advance(ms);
    settle();
}

void ScreenDriver::settle() {
    QCoreApplication::sendPostedEvents();
    // Without an event loop running, the plain call above leaves deleteLater() requests waiting,
    // so they have to be asked for by type. Otherwise closed objects could linger into the next
    // command.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString ScreenDriver::stateDump() const {
    QString text;
    QTextStream out(&text);
    forms::Form* form = activeForm();
    if (!form) {
        out << "program ended\n";
        return text;
    }
    out << "window \"" << QString::fromStdString(form->caption()) << "\" left " << form->left()
        << " top " << form->top() << " width " << form->outerWidth() << " height "
        << form->outerHeight() << "\n";
    for (const forms::Control* control : form->stackingOrder()) {
        // Controls without a name are left out, as a reader of the dump would have nothing to
        // refer to them by.
        if (control->name().empty()) {
            continue;
        }
        out << QString::fromStdString(control->name()) << " " << kindOf(control)
            << (control->isVisible() ? " visible" : " hidden")
            << (control->isEnabled() ? " enabled" : " disabled") << " at " << control->left() << ","
            << control->top() << " size " << control->width() << "x" << control->height();
        const QString caption = captionOf(control);
        if (!caption.isEmpty()) {
            out << " \"" << caption << "\"";
        }
        out << "\n";
    }
    return text;
}

// A null image stands for "nothing to show", be it no form or no window for it; shot then writes
// no picture and reports no error.
QImage ScreenDriver::windowImage() const {
    forms::Form* form = activeForm();
    desktop::FormWindow* window = form ? desktop::windowOf(*form) : nullptr;
    return window ? window->grab().toImage() : QImage();
}

QImage ScreenDriver::surfaceImage() const {
    forms::Form* form = activeForm();
    // The drawing surface is found by the fixed name Image1, so a form whose image control is
    // named otherwise counts as having none.
    const auto* image =
        form ? dynamic_cast<const forms::ImageControl*>(form->control("Image1")) : nullptr;
    if (!image || !image->surface()) {
        return {};
    }
    // The deep copy makes the picture independent of the surface, so later drawing or closing the
    // form cannot change it.
    return desktop::pixelView(image->surface()->buffer()).copy();
}

QString ScreenDriver::run(const QString& command, const QString& outDir) {
    const QString line = command.trimmed();
    if (!isAction(line)) {
        return {};
    }
    // Only the first blank separates, so captions may contain blanks: "press  Foo Bar" gives the
    // verb "press" and, after trimming, the argument "Foo Bar".
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString verb = blank < 0 ? line : line.left(blank);
    const QString argument = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
    bool isNumber = false;
    // The number is parsed for every verb but used by track and advance alone. Missing,
    // non-numeric and overflowing arguments all leave isNumber false, which is why both test it
    // before they use number.
    const int number = argument.toInt(&isNumber);

    // A verb with an argument it does not take, or without one it needs, matches no branch and
    // falls through to "not understood" at the end; track, advance and shot give messages of their
    // own.
    if (verb == QLatin1String("press") && !argument.isEmpty()) {
        return press(argument);
    }
    if (verb == QLatin1String("enter") && argument.isEmpty()) {
        return pressEnter();
    }
    if (verb == QLatin1String("tab") && argument.isEmpty()) {
        return pressTab();
    }
    if (verb == QLatin1String("close") && argument.isEmpty()) {
        return closeWindow();
    }
    if (verb == QLatin1String("track")) {
        if (!isNumber) {
            return QStringLiteral("track needs a position from -2147483648 to 2147483647");
        }
        return setTrackBar(number);
    }
    if (verb == QLatin1String("advance")) {
        if (!isNumber || number < 0 || number > kMaxAdvance) {
            return QStringLiteral("advance needs milliseconds from 0 to %1").arg(kMaxAdvance);
        }
        advance(number);
        return {};
    }
    if (verb == QLatin1String("chapters") && argument.isEmpty()) {
        return walkChapters(outDir);
    }
    if (verb == QLatin1String("shot")) {
        // The argument becomes the start of three file names, so a '/' would point filePath() at
        // another directory than outDir.
        if (argument.isEmpty() || argument.contains(QLatin1Char('/'))) {
            return QStringLiteral("shot needs a file name without '/'");
        }
        const QDir dir(outDir);
        QFile dump(dir.filePath(argument + QStringLiteral(".txt")));
        if (!dump.open(QIODevice::WriteOnly | QIODevice::Text)) {
            return QStringLiteral("cannot write %1").arg(quoted(dump.fileName()));
        }
        dump.write(stateDump().toUtf8());
        const QImage window = windowImage();
        // A null picture is skipped, so after the program has ended shot still succeeds and leaves
        // just the text file, which says so.
        if (!window.isNull() && !window.save(dir.filePath(argument + QStringLiteral(".png")))) {
            return QStringLiteral("cannot write the window picture of \"%1\"")
                .arg(quoted(argument));
        }
        const QImage surface = surfaceImage();
        if (!surface.isNull() &&
            !surface.save(dir.filePath(argument + QStringLiteral("-surface.png")))) {
            return QStringLiteral("cannot write the surface picture of \"%1\"")
                .arg(quoted(argument));
        }
        return {};
    }
    return QStringLiteral("not understood: \"%1\"").arg(quoted(line));
}

// The window with the BitBtn buttons has to be active at the start, and each closing step has to
// lead back to it for the next chapter. The first error ends the walk and leaves the window as it
// was at that step.
QString ScreenDriver::walkChapters(const QString& outDir) {
    for (const chapters::ChapterDescriptor* chapter : app::registeredChapters()) {
        QStringList steps{QStringLiteral("press BitBtn%1").arg(chapter->number)};
        // A tour of "enter\ntab" for chapter 3 becomes press BitBtn3, enter, tab, close. Empty
        // lines in a tour do no harm, since run() ignores them.
        steps += QString::fromUtf8(chapter->tour).split(QLatin1Char('\n'));
        steps += QStringLiteral("close");
        for (const QString& step : steps) {
            if (const QString error = run(step, outDir); !error.isEmpty()) {
                return QStringLiteral("chapter %1: %2").arg(chapter->number).arg(error);
            }
        }
    }
    return {};
}

// A '#' counts only at the start of the trimmed line; further on it belongs to the argument.
bool ScreenDriver::isAction(const QString& line) {
    const QString trimmed = line.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#'));
}

// A text of 60 characters is kept whole, while one of 61 becomes its first 60 and three dots.
QString ScreenDriver::quoted(const QString& text) {
    return text.size() <= kMaxQuoted ? text : text.left(kMaxQuoted) + QStringLiteral("...");
}

// The limit for advance is written out in this text, whereas run() checks kMaxAdvance, so the two
// have to be changed together.
QString ScreenDriver::scriptHelp() {
    return QStringLiteral(
        "Script: one action per line (or separated by ';' with -e); '#' starts a comment.\n"
        "  press NAME|CAPTION   press a button of the visible window, by name (Button1,\n"
        "                       BitBtn3) or by caption (Fortsetzen, Start, Zurück)\n"
        "  enter                press Enter (the focused or the default button)\n"
        "  tab                  press Tab (the focus moves to the next control)\n"
        "  close                close the visible window with its title-bar button\n"
        "  track N              set the visible track bar to N\n"
        "  advance MS           let MS milliseconds pass (at most 600000, ten minutes of\n"
        "                       the program's time); due timer ticks run in order\n"
        "  chapters             open each chapter from the menu in turn, walk its diagrams\n"
        "                       as its tour steps say, and close it again\n"
        "  shot NAME            write NAME.png (the window with its controls),\n"
        "                       NAME-surface.png (its drawing surface, if it has one) and\n"
        "                       NAME.txt (caption, position and every control)\n");
}

} // namespace kord::driver
