/*
 * Keeps decoded libvips images in a map under ids counted up from m_nextId, one of them current,
 * and records each call's outcome in m_status, m_failure and m_lastError through fail() and
 * succeed(). Loading, picture and Qt-image calls end in addImage, which makes the new image
 * current; thumbnail stores its copy under a fresh id and leaves the current one alone. Crop,
 * rotate-flip and effects hand a step to applyToCurrent, which computes it into memory and
 * replaces the current image only on success. Writing and printing only read the current image.
 */
#include "imaging/imaging.h"

#include "imaging/effects.h"
#include "imaging/pipeline.h"
#include "imaging/worklimits.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <new>

namespace brimvale
{

namespace
{

// libvips has no error codes; an allocation it could not make is told by these words of its own
// (vips_tracked_malloc, vips_malloc).
bool outOfMemory(const QString& libraryWords)
{
    // The match ignores case, and any library message that contains these words counts.
    return libraryWords.contains(QLatin1String("out of memory"), Qt::CaseInsensitive);
}

} // namespace

void Imaging::fail(const QString& reason, ImagingFailure failure)
{
    // Only the status fields change; every image stays as it was.
    m_status = StatusFailed;
    m_failure = failure;
    m_lastError = reason;
}

void Imaging::succeed()
{
    m_status = StatusOk;
    m_failure = ImagingFailure::None;
    m_lastError.clear();
}

bool Imaging::requireCurrent()
{
    // Ids start at 1, so a current id of 0 (nothing added yet, or the current image released)
    // finds no entry and fails with NoImage.
    if (m_images.count(m_current))
        return true;
    fail(QCoreApplication::translate("Imaging", "no image"), ImagingFailure::NoImage);
    return false;
}

int Imaging::addImage(const vips::VImage& image)
{
    // Ids only count up and are not handed out again after release, so 0 stays free as the failure
    // return of the adding calls.
    const int id = m_nextId++;
    m_images.insert_or_assign(id, image);
    m_current = id;
    succeed();
    return id;
}

int Imaging::loadFile(const QString& path)
{
    LoadResult result = LoadImageFile(path);
    // On failure the current image and id stay as they were.
    if (!result.image) {
        fail(result.error);
        return 0;
    }
    return addImage(*result.image);
}

int Imaging::createFromPicture(const Picture& picture)
{
    if (picture.isNull()) {
        fail(QCoreApplication::translate("Imaging", "no picture"));
        return 0;
    }
    return addImage(picture.image());
}

Picture Imaging::toPicture() const
{
    const auto it = m_images.find(m_current);
    return it == m_images.end() ? Picture() : Picture(it->second);
}

void Imaging::select(int id)
{
    if (m_images.count(id)) {
        m_current = id;
        succeed();
    } else {
        fail(QCoreApplication::translate("Imaging", "unknown image"));
    }
}

void Imaging::release(int id)
{
    // Status is left as the previous call set it; an unknown id does nothing.
    m_images.erase(id);
    // Later calls on the current image then fail with NoImage until another is selected or added.
    if (m_current == id)
        m_current = 0;
}

int Imaging::width() const
{
    const vips::VImage* image = current();
    return image ? image->width() : 0;
}

int Imaging::height() const
{
    const vips::VImage* image = current();
    return image ? image->height() : 0;
}

const vips::VImage* Imaging::current() const
{
    const auto it = m_images.find(m_current);
    return it == m_images.end() ? nullptr : &it->second;
}

int Imaging::thumbnail(int boxWidth, int boxHeight)
{
    if (!requireCurrent())
        return 0;
    const vips::VImage& source = m_images.at(m_current);
    const LoadResult result =
        ResizedCopy(source, FittedSize(QSize(source.width(), source.height()), QSize(boxWidth, boxHeight)));
    if (!result.image) {
        fail(result.error);
        return 0;
    }
    const int id = m_nextId++;
    m_images.insert_or_assign(id, *result.image);
    succeed();
    return id;
}

QImage Imaging::toQImage(int id) const
{
    const auto it = m_images.find(id);
    if (it == m_images.end())
        return QImage();
    QImage picture;
    // The step's result is dropped, so a failure here shows only as a null QImage; status is
    // untouched in this const method.
    RunVipsStep([&] {
        picture = brimvale::ToQImage(it->second);
        return it->second;
    });
    return picture;
}

WriteResult Imaging::writeFile(const QString& path, OutputFormat format, int quality)
{
    if (!requireCurrent())
        return {false, m_lastError};
    const WriteResult result = WriteImageFile(m_images.at(m_current), path, format, quality);
    if (result.ok) {
        succeed();
    } else {
        fail(result.error);
    }
    return result;
}

void Imaging::applyToCurrent(const std::function<vips::VImage(const vips::VImage&)>& step)
{
    if (!requireCurrent())
        return;
    LoadResult result;
    try {
        // Made within the calling thread's work limits: an editor step that is stopped ends at once.
        result = RunVipsStep([&] { return CopyMemoryWithinLimits(step(m_images.at(m_current))); });
    } catch (const std::bad_alloc&) {
        // Our own buffers (the colour reduction's) come from the C++ heap, not from libvips.
        fail(QCoreApplication::translate("Imaging", "out of memory"), ImagingFailure::OutOfMemory);
        return;
    }
    if (!result.image) {
        // The kind is chosen from the library's own words in result.detail, kept apart from the
        // message shown.
        fail(result.error,
             outOfMemory(result.detail) ? ImagingFailure::OutOfMemory : ImagingFailure::NotDone);
        return;
    }
    // Replaced under the same id, so ids held by callers stay valid.
    m_images.insert_or_assign(m_current, *result.image);
    succeed();
}

int Imaging::createFromQImage(const QImage& image)
{
    if (image.isNull()) {
        fail(QCoreApplication::translate("Imaging", "no picture"));
        return 0;
    }
    const LoadResult result = RunVipsStep([&] { return FromQImage(image).copy_memory(); });
    if (!result.image) {
        fail(result.error);
        return 0;
    }
    return addImage(*result.image);
}

void Imaging::crop(int left, int top, int width, int height)
{
    if (!requireCurrent())
        return;
    const vips::VImage& source = m_images.at(m_current);
    // 64-bit edges: a rectangle far off the image must not wrap around into it.
    const qint64 right = std::min<qint64>(qint64(left) + width, source.width());
    const qint64 bottom = std::min<qint64>(qint64(top) + height, source.height());
    const qint64 x = std::max(left, 0);
    const qint64 y = std::max(top, 0);
    if (width <= 0 || height <= 0 || right <= x || bottom <= y) {
        // Set by hand rather than through fail(), which would report StatusFailed.
        m_status = StatusBadCrop;
        m_failure = ImagingFailure::BadCrop;
        m_lastError =
            QCoreApplication::translate("Imaging", "the crop rectangle does not cover any of the image");
        return;
    }
    applyToCurrent([&](const vips::VImage& image) {
        return image.extract_area(int(x), int(y), int(right - x), int(bottom - y));
    });
}

void Imaging::rotateFlip(int code)
{
    if (code < 0 || code > 7) {
        fail(QCoreApplication::translate("Imaging", "unknown rotate-flip code %1").arg(code));
        return;
    }
    static constexpr VipsAngle kAngles[] = {VIPS_ANGLE_D0, VIPS_ANGLE_D90, VIPS_ANGLE_D180, VIPS_ANGLE_D270};
    applyToCurrent([code](const vips::VImage& image) {
        // Mirroring comes before rotating: code 5 mirrors left to right, then turns 90 degrees.
        const vips::VImage mirrored = code >= 4 ? image.flip(VIPS_DIRECTION_HORIZONTAL) : image;
        const VipsAngle angle = kAngles[code % 4];
        return angle == VIPS_ANGLE_D0 ? mirrored : mirrored.rot(angle);
    });
}

void Imaging::setWorkArea(int left, int top, int width, int height)
{
    // Stored as given, not clipped to the image; applyEffect reads whatever is set when it runs.
    m_workArea = QRect(left, top, width, height);
    succeed();
}

void Imaging::clearWorkArea()
{
    m_workArea = QRect();
    succeed();
}

void Imaging::applyEffect(const Effect& effect)
{
    const QRect area = m_workArea;
    applyToCurrent([&](const vips::VImage& image) { return effect.apply(image, area); });
}

quint32 Imaging::composeArgb(int alpha, int red, int green, int blue)
{
    const auto part = [](int value) { return quint32(std::clamp(value, 0, 255)); };
    // Out-of-range parts are clamped, not masked: (300, -5, 128, 255) gives 0xFF0080FF.
    return (part(alpha) << 24) | (part(red) << 16) | (part(green) << 8) | part(blue);
}

void Imaging::print(QPainter& painter, const QRect& page)
{
    if (!requireCurrent())
        return;
    const QImage picture = toQImage(m_current);
    if (picture.isNull() || page.isEmpty()) {
        fail(QCoreApplication::translate("Imaging", "nothing to print"));
        return;
    }
    QRect target(page.topLeft(), picture.size());
    if (m_printOption == 2) {
        // A 400x200 picture on an 800x800 page becomes 800x400, centred with about 200 pixels free
        // above and below; other options draw at natural size and may run past the page.
        target.setSize(picture.size().scaled(page.size(), Qt::KeepAspectRatio));
        target.moveCenter(page.center());
    }
    // Save and restore keep the smoothing hint from staying on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
    succeed();
}

} // namespace brimvale
