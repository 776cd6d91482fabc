/*
 * Writes a picture so the target is never left half written. The picture is encoded by libvips or
 * Qt into a hidden temporary beside the target, checked, given the old file's permissions, flushed
 * and renamed over the target. Encoder failures travel as vips::VError from writeFormat to
 * WriteImageFile, which turns them into plain reasons. RemoveStaleTemporaries finds leftovers by
 * the name pattern temporarySibling makes.
 */
#include "platform/imagewriter.h"

#include "platform/pipeline.h"

#include "platform/imageload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brimvale
{

namespace
{

QString systemError(int code)
{
    // Maps the common write failures to the program's short words; any other code falls back to
    // the C library's message.
    if (code == EACCES || code == EPERM)
        return QStringLiteral("permission denied");
    if (code == EROFS)
        return QStringLiteral("read-only");
    if (code == ENOSPC || code == EDQUOT)
        return QStringLiteral("the disk is full");
    return QString::fromLocal8Bit(std::strerror(code));
}

bool syncPath(const QByteArray& path, int flags)
{
    // O_CLOEXEC keeps the descriptor from passing to a child process. The result is false when
    // either the open or the fsync fails.
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The name part of a temporary kept short, so a target whose own name is near the system's limit can
// still be written (the temporary only needs to be recognisable, not to carry the whole name).
QString shortenedBase(QString base)
{
    constexpr int kMaxBytes = 80;
    while (QFile::encodeName(base).size() > kMaxBytes)
        base.chop(base.size() >= 2 && base.at(base.size() - 1).isLowSurrogate() ? 2 : 1);
    return base;
}

const QRegularExpression& temporaryPattern()
{
    // Keep in step with temporarySibling(): ".<name>.brimvale-<process id>-<8 hex digits>.<extension>".
    static const QRegularExpression pattern(QStringLiteral("^\\..*\\.brimvale-([0-9]+)-[0-9a-f]{8}\\.[^.]+$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// A hidden sibling of the target that keeps the real extension, so every saver recognises it. The
// writer's process id in the name tells a later run whether its writer is gone.
QString temporarySibling(const QFileInfo& target)
{
    // The random tag keeps apart two writes of one target by the same process. For example,
    // holiday.jpg, process 4242 and tag 0x1a2b give ".holiday.brimvale-4242-00001a2b.jpg".
    const quint32 tag = QRandomGenerator::global()->generate();
    // One arg() call for all parts: chained calls would replace a "%2" inside the file's own name.
    return target.dir().filePath(
        QStringLiteral(".%1.brimvale-%2-%3.%4")
            .arg(shortenedBase(target.completeBaseName()), QString::number(::getpid()),
                 QStringLiteral("%1").arg(tag, 8, 16, QLatin1Char('0')),
                 target.suffix().isEmpty() ? QStringLiteral("tmp") : target.suffix()));
}

void writePdf(const vips::VImage& image, const QString& path)
{
    const QImage picture = ToQImage(image);
    QPdfWriter pdf(path);
    // The page is sized in points equal to the pixel counts with no margins. The picture is then
    // scaled into the painter's viewport with its aspect kept.
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QSizeF(picture.width(), picture.height()), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    // The failure is thrown as vips::VError so WriteImageFile's single catch reports it like an
    // encoder error.
    if (!painter.begin(&pdf))
        throw vips::VError("cannot start the PDF");
    const QRect page = painter.viewport();
    const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), fitted), picture);
    painter.end();
}

void writeWithQt(const vips::VImage& image, const QString& path, const char* format)
{
    QImageWriter writer(path, format);
    if (!writer.write(ToQImage(image)))
        throw vips::VError(writer.errorString().toStdString());
}

void writeFormat(const vips::VImage& image, const QString& path, OutputFormat format, int quality)
{
    const QByteArray native = QFile::encodeName(path);
    switch (format) {
    case OutputFormat::Jpeg: {
        // JPEG holds no alpha, so a picture with an alpha band (2 or 4 bands) is first flattened
        // onto white.
        vips::VImage rgb =
            image.bands() == 4 || image.bands() == 2
                ? image.flatten(vips::VImage::option()->set("background", std::vector<double>{255, 255, 255}))
                : image;
        // Quality outside 1..100 is clamped: 0 becomes 1 and 150 becomes 100.
        rgb.jpegsave(native.constData(), vips::VImage::option()->set("Q", std::clamp(quality, 1, 100)));
        break;
    }
    case OutputFormat::Png:
        image.pngsave(native.constData());
        break;
    case OutputFormat::Tiff:
        image.tiffsave(native.constData(),
                       vips::VImage::option()->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_LZW));
        break;
    case OutputFormat::Gif:
        image.gifsave(native.constData());
        break;
    case OutputFormat::Bmp:
        writeWithQt(image, path, "bmp");
        break;
    case OutputFormat::Ico: {
        // The icon format holds at most 256 x 256 pixels: a larger picture is fitted inside, aspect kept.
        const double scale = std::min({1.0, 256.0 / image.width(), 256.0 / image.height()});
        // For 1000 x 10 the scale is 0.256 and the result is 256 x 3. The max(1, ...) keeps a thin
        // side from rounding to 0: 3000 x 2 gives 256 x 1.
        writeWithQt(ResizeExact(image, std::max(1, int(std::lround(image.width() * scale))),
                                std::max(1, int(std::lround(image.height() * scale)))),
                    path, "ico");
        break;
    }
    case OutputFormat::Pdf:
        writePdf(image, path);
        break;
    case OutputFormat::None:
        throw vips::VError("no writer for this file type");
    }
}

} // namespace

OutputFormat SaveByExtension(const QString& extension)
{
    static const struct {
        const char* lower;
        const char* upper;
        OutputFormat format;
    } table[] = {
        {"jpg", "JPG", OutputFormat::Jpeg}, {"bmp", "BMP", OutputFormat::Bmp},
        {"tif", "TIF", OutputFormat::Tiff}, {"png", "PNG", OutputFormat::Png},
        {"gif", "GIF", OutputFormat::Gif},  {"ico", "ICO", OutputFormat::Ico},
        {"pdf", "PDF", OutputFormat::Pdf},
    };
    for (const auto& row : table) {
        // Matching is exact, so only all-lower or all-upper forms match and "Jpg" gives None.
        if (extension == QLatin1String(row.lower) || extension == QLatin1String(row.upper))
            return row.format;
    }
    return OutputFormat::None;
}

OutputFormat FormatForExtension(const QString& extension)
{
    // Lowercasing first lets mixed case through: "JPEG" maps to Jpeg, and "Jpg" is looked up as
    // "jpg".
    const QString lower = extension.toLower();
    if (lower == QLatin1String("jpeg") || lower == QLatin1String("jpe") || lower == QLatin1String("jfif"))
        return OutputFormat::Jpeg;
    if (lower == QLatin1String("tiff"))
        return OutputFormat::Tiff;
    if (lower == QLatin1String("dib"))
        return OutputFormat::Bmp;
    return SaveByExtension(lower);
}

WriteResult WriteImageFile(const vips::VImage& image, const QString& path, OutputFormat format, int quality)
{
    if (format == OutputFormat::None)
        return {false, QStringLiteral("no writer for this file type")};
    const QFileInfo target(path);
    const QByteArray nativeTarget = QFile::encodeName(target.absoluteFilePath());

    struct stat existing {
    };
    // lstat examines the name itself, so a symbolic link is refused rather than followed. A
    // missing target is accepted and becomes a new file.
    const bool exists = ::lstat(nativeTarget.constData(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            return {false, QStringLiteral("a folder of that name is in the way")};
        if (S_ISLNK(existing.st_mode))
            return {false, QStringLiteral("a symbolic link (the file it points to is left as it is)")};
        if (!S_ISREG(existing.st_mode))
            return {false, QStringLiteral("not a regular file")};
        // A file with no write bit for anyone counts as read-only, even for root, who could
        // otherwise write it.
        if ((existing.st_mode & 0222) == 0)
            return {false, QStringLiteral("read-only")};
    }
    // A folder marked read-only is respected even by root, as a read-only file is.
    struct stat folder {
    };
    if (::stat(QFile::encodeName(target.absolutePath()).constData(), &folder) == 0 &&
        S_ISDIR(folder.st_mode) && (folder.st_mode & 0222) == 0)
        return {false, QStringLiteral("read-only")};

    const QString temporary = temporarySibling(target);
    const QByteArray nativeTemporary = QFile::encodeName(temporary);
    // Every failure from here on goes through discard, which unlinks the temporary before
    // returning the reason.
    auto discard = [&](const QString& reason) {
        ::unlink(nativeTemporary.constData());
        return WriteResult{false, reason};
    };

    try {
        writeFormat(image, temporary, format, quality);
    } catch (const vips::VError& error) {
        // errno is saved before TakeVipsError runs. When the temporary never appeared and errno is
        // a permission, read-only or full-disk error, the plain reason replaces the encoder's
        // text.
        const int code = errno;
        QString detail = TakeVipsError();
        if (!QFileInfo(temporary).exists() && (code == EACCES || code == EROFS || code == ENOSPC))
            return discard(systemError(code));
        if (detail.isEmpty())
            detail = QString::fromUtf8(error.what());
        return discard(QStringLiteral("could not be written (%1)").arg(detail));
    }

    struct stat written {
    };
    if (::stat(nativeTemporary.constData(), &written) != 0)
        return discard(QStringLiteral("could not be written (%1)").arg(systemError(errno)));
    if (written.st_size == 0)
        return discard(QStringLiteral("could not be written (empty result)"));

    if (exists) {
        ::chmod(nativeTemporary.constData(), existing.st_mode & 07777);
        if (::geteuid() == 0) [[maybe_unused]]
            const int ignored = ::chown(nativeTemporary.constData(), existing.st_uid, existing.st_gid);
    }
    // The data is flushed before the rename, so the target's name never points at bytes held only
    // in memory.
    if (!syncPath(nativeTemporary, O_RDONLY))
        return discard(QStringLiteral("could not be written (%1)").arg(systemError(errno)));
    // The temporary is a sibling in the same folder, so the rename replaces the target in one step
    // and a reader sees either the old file or the new one.
    if (::rename(nativeTemporary.constData(), nativeTarget.constData()) != 0)
        return discard(systemError(errno));
    // Flushing the folder makes the rename itself durable; its result does not affect success.
    syncPath(QFile::encodeName(target.absolutePath()), O_RDONLY | O_DIRECTORY);
    return {true, QString()};
}

int RemoveStaleTemporaries(const QString& folder)
{
    const QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList(QStringList{QStringLiteral(".*.brimvale-*")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = temporaryPattern().match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        // Names are skipped when the process id does not parse, is not positive, is this process's
        // own or is too large for pid_t.
        const qint64 writer = match.captured(1).toLongLong(&ok);
        // A writer that still runs (this process included) is left alone; only ESRCH says it is gone.
        if (!ok || writer <= 0 || writer == ::getpid() || pid_t(writer) != writer ||
            !(::kill(pid_t(writer), 0) != 0 && errno == ESRCH))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {
        };
        // Only a regular file is unlinked, never a link or other entry with a matching name; the
        // count grows only when the unlink succeeds.
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace brimvale
