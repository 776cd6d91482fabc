/*
 * Loads and saves the settings text file behind SharedState. ReadSettingsFileChecked checks the
 * path's type and size with stat, opens it without blocking and checks the open file again with
 * fstat. It then reads at most one byte past the cap and hands the bytes to ReadSettingsText,
 * which applies tagged records line by line. ReadStoredSettings wraps that read with a preset
 * aspect, first-run defaults on failure and the extra settings kept beside the file. SettingsText
 * builds the same tagged layout, which WriteSettingsFile puts in place through QSaveFile.
 */
#include "state/settingsfile.h"

#include "files/systemerror.h"
#include "state/extrasettings.h"
#include "state/sizepresets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brimvale
{

namespace
{

// Splits at LF and drops one trailing CR per line, so LF and CR LF files read alike: "a\r\nb\r\n"
// splits to "a", "b", "" and the last empty entry is removed. An empty text gives one empty line,
// which the reader passes over as foreign.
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

QString tooLarge()
{
    // The cap is shown in whole KiB: 64 * 1024 / 1024 gives 64.
    return QCoreApplication::translate("SettingsFile", "too large for a settings file (more than %1 KiB)")
        .arg(kMaxSettingsFileBytes / 1024);
}

// Why a file of this type and size is not read; empty when it is read.
QString typeProblem(const struct stat& info)
{
    // Directory, FIFO and device are tested before the regular-file test so each gets its own
    // words; the size is judged only for a regular file.
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("SettingsFile", "a folder, not a regular file");
    if (S_ISFIFO(info.st_mode))
        return QCoreApplication::translate("SettingsFile", "a FIFO, not a regular file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QCoreApplication::translate("SettingsFile", "a device, not a regular file");
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("SettingsFile", "not a regular file");
    if (info.st_size > kMaxSettingsFileBytes)
        return tooLarge();
    return QString();
}

} // namespace

// Each record is a tag line, judged by its first two characters, followed by a fixed number of
// value lines: two for "<r", one for the others.
int ReadSettingsText(const QByteArray& text, SharedState& state)
{
    const QList<QString> lines = splitLines(text);
    qsizetype i = 0;
    int records = 0;
    // Value lines of a record; false (and nothing consumed) when the text ends before them.
    auto take = [&](int count, QList<QString>& values) {
        if (i + count > lines.size())
            return false;
        values = lines.mid(i, count);
        i += count;
        return true;
    };
    while (i < lines.size()) {
        // Only two characters are compared, so "<rx" selects the size record as well.
        const QString tag = lines[i++].left(2);
        QList<QString> values;
        if (tag == QLatin1String("<r")) {
            if (!take(2, values))
                break;
            const QString& size = values[0];
            // The size line splits at its first blank: "800 600" gives width "800" and height
            // "600"; without a blank the width is emptied and the whole line becomes the height.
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
            // Only the first character is kept, so "new" stores "n".
            state.ModifyFlag = values[0].left(1);
        } else if (tag == QLatin1String("<a")) {
            if (!take(1, values))
                break;
            const QString first = values[0].trimmed().left(1);
            // The written form " 1 " trims to "1". The ASCII test refuses other scripts' digits
            // that isDigit accepts; a refused value leaves KeepAspect as it was, yet the record
            // still counts.
            if (!first.isEmpty() && first[0].isDigit() && first[0].unicode() < 128)
                state.KeepAspect = qint16(first[0].digitValue());
        } else {
            // A foreign line consumes only itself and adds no record.
            continue;
        }
        ++records;
    }
    return records;
}

SettingsFileRead ReadSettingsFileChecked(const QString& path, SharedState& state)
{
    SettingsFileRead result;
    const QByteArray native = QFile::encodeName(path);
    // The type is checked before opening: opening a FIFO waits for a writer, and opening a device can
    // have effects of its own.
    struct stat info {
    };
    if (::stat(native.constData(), &info) != 0) {
        const int code = errno;
        // ENOENT or ENOTDIR means nothing is at the path, a first run; any other failure, such as
        // a denied permission, means something is there but unreadable.
        result.found = code != ENOENT && code != ENOTDIR;
        result.error = SystemErrorWords(code, FileAction::Read);
        return result;
    }
    result.found = true;
    result.error = typeProblem(info);
    if (!result.error.isEmpty())
        return result;
    // Should the file be swapped for a FIFO after the check, opening it still does not wait.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = SystemErrorWords(errno, FileAction::Read);
        return result;
    }
    QByteArray text;
    // The check is repeated on the opened descriptor because the path may name something else
    // since stat.
    if (::fstat(fd, &info) != 0)
        result.error = SystemErrorWords(errno, FileAction::Read);
    else
        result.error = typeProblem(info);
    if (result.error.isEmpty()) {
        // One byte past the cap tells a file that grew since it was checked.
        text.resize(kMaxSettingsFileBytes + 1);
        qsizetype filled = 0;
        while (filled < text.size()) {
            const ssize_t got = ::read(fd, text.data() + filled, size_t(text.size() - filled));
            // A read cut short by a signal is retried, not reported.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.error = SystemErrorWords(errno, FileAction::Read);
                break;
            }
            if (got == 0)
                break;
            filled += got;
        }
        text.truncate(filled);
        // Filling all 65537 bytes means the file now holds more than the cap.
        if (result.error.isEmpty() && filled > kMaxSettingsFileBytes)
            result.error = tooLarge();
    }
    ::close(fd);
    // On any error ReadSettingsText is never called, so the state is untouched.
    if (!result.error.isEmpty())
        return result;
    result.records = ReadSettingsText(text, state);
    // An empty file still counts as read, with zero records.
    result.ok = true;
    return result;
}

bool ReadSettingsFile(const QString& path, SharedState& state)
{
    return ReadSettingsFileChecked(path, state).ok;
}

SettingsFileRead ReadStoredSettings(const QString& path, SharedState& state)
{
    // Set before reading so a file without an aspect record keeps the aspect; a failed read then
    // overwrites it with the defaults.
    state.KeepAspect = 1;
    const SettingsFileRead read = ReadSettingsFileChecked(path, state);
    if (!read.ok)
        ApplyFirstRunDefaults(state);
    // The extra settings are loaded whether or not the settings file was read.
    state.Extra = ReadExtraSettings(ExtraSettingsPath(path));
    return read;
}

QByteArray SettingsText(const SettingsToSave& settings)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    // Written order is size, new-or-modify, quality, aspect: three lines plus three pairs make
    // nine; the reader accepts any order.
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
    // Evaluation stops at the first failure; QSaveFile replaces the target only on commit, and
    // without it the temporary file is dropped, so a folder mkpath could not make shows up here as
    // a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(SettingsText(settings)) < 0 || !file.commit()) {
        return {false, QCoreApplication::translate(
                           "SettingsFile",
                           "Your settings could not be saved to %1 (%2). They stay in force until the "
                           "program is closed.")
                           .arg(QDir::toNativeSeparators(path), file.errorString())};
    }
    return {true, QString()};
}

void ApplyFirstRunDefaults(SharedState& state)
{
    // The default preset is found by id, so the English caption it stores is the one
    // PresetIndexForCaption matches later.
    const SizePreset& preset = SizePresets()[PresetIndexForId(QLatin1String(kDefaultPresetId))];
    state.NewWidth = preset.width;
    state.NewHeight = preset.height;
    state.SizeCaption = preset.caption;
    state.Quality = QStringLiteral("75");
    state.ModifyFlag = QStringLiteral("n");
    state.KeepAspect = 1;
}

} // namespace brimvale
