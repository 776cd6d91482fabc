#include "state/settingsfile.h"

#include "state/sizepresets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace brimvale
{

namespace
{

QList<QString> splitLines(const QByteArray& text)
{
    QList<QString> lines;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromUtf8(line));
    }
    // A final line ending does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty() && text.endsWith('\n'))
        lines.removeLast();
    return lines;
}

} // namespace

void ReadSettingsText(const QByteArray& text, SharedState& state)
{
    const QList<QString> lines = splitLines(text);
    qsizetype i = 0;
    // Value lines of a record; false (and nothing consumed) when the text ends before them.
    auto take = [&](int count, QList<QString>& values) {
        if (i + count > lines.size())
            return false;
        values = lines.mid(i, count);
        i += count;
        return true;
    };
    while (i < lines.size()) {
        const QString tag = lines[i++].left(2);
        QList<QString> values;
        if (tag == QLatin1String("<r")) {
            if (!take(2, values))
                break;
            const QString& size = values[0];
            const qsizetype blank = size.indexOf(QLatin1Char(' '));
            state.NewWidth = blank < 0 ? QString() : size.left(blank);
            state.NewHeight = blank < 0 ? size : size.mid(blank + 1);
            state.SizeCaption = values[1];
        } else if (tag == QLatin1String("<c")) {
            if (!take(1, values))
                break;
            state.Quality = values[0].trimmed();
        } else if (tag == QLatin1String("<n")) {
            if (!take(1, values))
                break;
            state.ModifyFlag = values[0].left(1);
        } else if (tag == QLatin1String("<a")) {
            if (!take(1, values))
                break;
            const QString first = values[0].trimmed().left(1);
            if (!first.isEmpty() && first[0].isDigit() && first[0].unicode() < 128)
                state.KeepAspect = qint16(first[0].digitValue());
        }
    }
}

bool ReadSettingsFile(const QString& path, SharedState& state)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    ReadSettingsText(file.readAll(), state);
    return true;
}

QByteArray SettingsText(const SettingsToSave& settings)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text += QStringLiteral("<r") + crlf;
    text += settings.NewWidth.toText() + QLatin1Char(' ') + settings.NewHeight.toText() + crlf;
    text += settings.SizeCaption + crlf;
    text += QStringLiteral("<n") + crlf + settings.ModifyFlag + crlf;
    text += QStringLiteral("<c") + crlf + settings.Quality + crlf;
    // The keep-aspect digit is written with a blank on each side.
    text += QStringLiteral("<a") + crlf +
            (settings.KeepAspectTicked ? QStringLiteral(" 1 ") : QStringLiteral(" 0 ")) + crlf;
    return text.toUtf8();
}

SaveResult WriteSettingsFile(const QString& path, const SettingsToSave& settings)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SettingsText(settings)) < 0 || !file.commit()) {
        return {false,
                QStringLiteral("Your settings could not be saved to %1 (%2). They stay in force until the "
                               "program is closed.")
                    .arg(QDir::toNativeSeparators(path), file.errorString())};
    }
    return {true, QString()};
}

void ApplyFirstRunDefaults(SharedState& state)
{
    const SizePreset& preset = SizePresets()[kDefaultPresetIndex];
    state.NewWidth = preset.width;
    state.NewHeight = preset.height;
    state.SizeCaption = preset.caption;
    state.Quality = QStringLiteral("75");
    state.ModifyFlag = QStringLiteral("n");
    state.KeepAspect = 1;
}

} // namespace brimvale
