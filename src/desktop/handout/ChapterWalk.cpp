// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChapterWalk.h"

#include "chapters/framework/ChapterScreen.h"
#include "desktop/app/WindowedSession.h"
#include "forms/Button.h"
#include "forms/Label.h"

namespace kord::handout {

namespace {

using app::WindowedSession;

// "finish" looks this often whether the animation still runs, and gives up after the longest
// animation the program has, with room to spare.
constexpr int kFinishSliceMs = 100;
constexpr int kLongestAnimationMs = 120'000;

const QString kFinish = QStringLiteral("finish");
const QString kPress = QStringLiteral("press ");

QStringList actionsOf(const char* script) {
    QStringList actions;
    for (const QString& action : QString::fromUtf8(script).split(QLatin1Char(';'))) {
        if (WindowedSession::isAction(action)) {
            actions << action.trimmed();
        }
    }
    return actions;
}

QString finishAnimation(WindowedSession& session) {
    for (int waited = 0; waited <= kLongestAnimationMs; waited += kFinishSliceMs) {
        const auto* chapter = dynamic_cast<const chapters::ChapterScreen*>(session.activeForm());
        if (!chapter) {
            return QStringLiteral("finish needs a chapter screen");
        }
        if (chapter->enabledTimers() == 0) {
            return {};
        }
        session.advance(kFinishSliceMs);
    }
    return QStringLiteral("the animation does not come to an end within %1 ms")
        .arg(kLongestAnimationMs);
}

// The caption of a label of the visible window, or an error.
QString labelCaption(const WindowedSession& session, const char* name, QString& error) {
    const forms::Form* form = session.activeForm();
    const auto* label = form ? dynamic_cast<const forms::Label*>(form->control(name)) : nullptr;
    if (!label) {
        error = QStringLiteral("no label %1 in the menu").arg(QString::fromLatin1(name));
        return {};
    }
    return QString::fromStdString(label->caption());
}

class Walk {
public:
    explicit Walk(PageSink& sink) : sink_(sink) {}

    QString run(std::span<const HandoutChapter> chapters) {
        // Enter leads from the intro through the title screen to the menu.
        for (int i = 0; i < 2; ++i) {
            if (QString error = session_.pressEnter(); !error.isEmpty()) {
                return error;
            }
        }
        for (const HandoutChapter& chapter : chapters) {
            if (QString error = walkChapter(chapter); !error.isEmpty()) {
                return QStringLiteral("chapter %1: %2").arg(chapter.menuButton, error);
            }
        }
        return {};
    }

private:
    QString walkChapter(const HandoutChapter& chapter) {
        // The menu names the chapter and its topics; it is hidden while the chapter is open.
        QString error;
        const QString title = labelCaption(session_, chapter.menuLabel, error);
        std::vector<QString> menuItems;
        for (const HandoutDiagram& diagram : chapter.diagrams) {
            menuItems.push_back(diagram.menuItem ? labelCaption(session_, diagram.menuItem, error)
                                                 : QString());
        }
        if (!error.isEmpty()) {
            return error;
        }
        if (error = session_.press(chapter.menuButton); !error.isEmpty()) {
            return error;
        }
        sink_.textPage(title, pageText(*session_.activeForm()));

        for (std::size_t i = 0; i < chapter.diagrams.size(); ++i) {
            if (error = drawDiagram(chapter.diagrams[i], title, menuItems[i]); !error.isEmpty()) {
                return QStringLiteral("diagram %1: %2").arg(i + 1).arg(error);
            }
        }
        return session_.closeWindow();
    }

    // Draws one diagram to its final picture and hands it on with its titles.
    QString drawDiagram(const HandoutDiagram& diagram, const QString& chapterTitle,
                        const QString& menuItem) {
        const QStringList actions = actionsOf(diagram.actions);
        QString title = menuItem;
        if (diagram.title == TitleSource::MenuItemAndStep) {
            const QString step = stepCaption(actions);
            if (step.isEmpty()) {
                return QStringLiteral("its first action presses no button");
            }
            title += QStringLiteral(" – ") + step;
        }
        for (const QString& action : actions) {
            const QString error =
                action == kFinish ? finishAnimation(session_) : session_.run(action, {});
            if (!error.isEmpty()) {
                return error;
            }
        }
        const QImage picture = session_.surfaceImage();
        if (picture.isNull()) {
            return QStringLiteral("the window has no drawing surface");
        }
        if (diagram.title == TitleSource::WindowCaption) {
            title = QString::fromStdString(session_.activeForm()->caption());
        }
        sink_.diagramPage(chapterTitle, title, picture);
        return {};
    }

    // What the button of the first press says before it is pressed: the name of the step.
    QString stepCaption(const QStringList& actions) const {
        const forms::Form* form = session_.activeForm();
        if (!form || actions.isEmpty() || !actions.front().startsWith(kPress)) {
            return {};
        }
        const auto* button = dynamic_cast<const forms::Button*>(
            form->control(actions.front().mid(kPress.size()).toStdString()));
        return button ? QString::fromStdString(button->caption()) : QString();
    }

    WindowedSession session_;
    PageSink& sink_;
};

} // namespace

QString walkChapters(std::span<const HandoutChapter> chapters, PageSink& sink) {
    return Walk(sink).run(chapters);
}

} // namespace kord::handout
