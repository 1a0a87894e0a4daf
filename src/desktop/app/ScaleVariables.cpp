// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaleVariables.h"

#include <QList>
#include <cmath>

namespace kord::app {

namespace {

constexpr char kFactorVariable[] = "QT_SCALE_FACTOR";
constexpr char kScreenFactorsVariable[] = "QT_SCREEN_SCALE_FACTORS";

// The longest piece of a bad value that the message repeats, so that it stays one short line.
constexpr qsizetype kMaxQuoted = 60;

// `value` as a message shows it: shortened, every byte that is not printable ASCII as \xNN, so
// that nothing in it can break the line or reach the terminal as a control sequence.
QString shownValue(const QByteArray& value) {
    QString shown;
    for (const char byte : value.left(kMaxQuoted)) {
        const auto c = static_cast<unsigned char>(byte);
        shown += c >= 0x20 && c < 0x7f
                     ? QString(QLatin1Char(byte))
                     : QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    }
    return value.size() > kMaxQuoted ? shown + QStringLiteral("...") : shown;
}

QString raisedScaleLine(double factor) {
    return QStringLiteral("At scale %1 the 800 x 600 windows would be smaller than their pixels; "
                          "showing them at scale 1.")
        .arg(QString::number(factor));
}

// The factor as Qt is to read it: 1 for one below 1.
QByteArray settledFactor(const QByteArray& text, double factor) {
    return factor < 1 ? QByteArray("1") : text;
}

void settleFactor(SettledScale& settled) {
    const QByteArray value = qgetenv(kFactorVariable);
    if (value.isEmpty()) {
        return;
    }
    const std::optional<double> factor = scaleFactorOf(value);
    if (!factor) {
        settled.error = QStringLiteral("%1 needs a number above 0, not '%2'.")
                            .arg(QLatin1String(kFactorVariable), shownValue(value));
        return;
    }
    if (*factor < 1) {
        qputenv(kFactorVariable, settledFactor(value, *factor));
        settled.raised += raisedScaleLine(*factor);
    }
}

// Each entry is FACTOR or NAME=FACTOR; empty entries (a trailing ";") are left as they are.
void settleScreenFactors(SettledScale& settled) {
    const QByteArray value = qgetenv(kScreenFactorsVariable);
    if (value.isEmpty()) {
        return;
    }
    QList<QByteArray> entries = value.split(';');
    std::optional<double> smallestRaised;
    for (QByteArray& entry : entries) {
        if (entry.trimmed().isEmpty()) {
            continue;
        }
        const qsizetype equals = entry.lastIndexOf('=');
        const QByteArray name = equals > 0 ? entry.left(equals + 1) : QByteArray();
        const QByteArray text = entry.mid(name.size());
        const std::optional<double> factor = scaleFactorOf(text);
        if (!factor) {
            settled.error = QStringLiteral("%1 needs numbers above 0 (FACTOR or NAME=FACTOR, "
                                           "separated by ';'), not '%2'.")
                                .arg(QLatin1String(kScreenFactorsVariable), shownValue(entry));
            return;
        }
        if (*factor < 1) {
            smallestRaised = std::min(smallestRaised.value_or(*factor), *factor);
            entry = name + settledFactor(text, *factor);
        }
    }
    if (smallestRaised) {
        qputenv(kScreenFactorsVariable, entries.join(';'));
        settled.raised += raisedScaleLine(*smallestRaised);
    }
}

} // namespace

std::optional<double> scaleFactorOf(const QByteArray& text) {
    bool ok = false;
    const double factor = QString::fromLocal8Bit(text).toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor <= 0) {
        return std::nullopt;
    }
    return factor;
}

SettledScale settleScaleVariables() {
    SettledScale settled;
    settleFactor(settled);
    if (settled.error.isEmpty()) {
        settleScreenFactors(settled);
    }
    return settled;
}

} // namespace kord::app
