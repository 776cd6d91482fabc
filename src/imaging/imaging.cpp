#include "imaging/imaging.h"

#include "imaging/pipeline.h"
#include "imaging/pixelops.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace brimvale
{

int HeightForWidth(int sourceWidth, int sourceHeight, int width)
{
    if (sourceWidth <= 0)
        return 1;
    const double height = double(sourceHeight) * width / sourceWidth;
    return std::max(1, int(std::lround(height)));
}

void Imaging::fail(const QString& reason)
{
    m_status = StatusFailed;
    m_lastError = reason;
}

bool Imaging::requireCurrent()
{
    if (m_images.count(m_current))
        return true;
    fail(QStringLiteral("no image"));
    return false;
}

int Imaging::addImage(const vips::VImage& image)
{
    const int id = m_nextId++;
    m_images.insert_or_assign(id, image);
    m_current = id;
    m_status = StatusOk;
    m_lastError.clear();
    return id;
}

int Imaging::loadFile(const QString& path)
{
    LoadResult result = LoadImageFile(path);
    if (!result.image) {
        fail(result.error);
        return 0;
    }
    return addImage(*result.image);
}

int Imaging::createFromPicture(const Picture& picture)
{
    if (picture.isNull()) {
        fail(QStringLiteral("no picture"));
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
        m_status = StatusOk;
    } else {
        fail(QStringLiteral("unknown image"));
    }
}

void Imaging::release(int id)
{
    m_images.erase(id);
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

void Imaging::replaceCurrent(const vips::VImage& image)
{
    if (!requireCurrent())
        return;
    m_images.insert_or_assign(m_current, image);
    m_status = StatusOk;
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
    m_status = StatusOk;
    return id;
}

void Imaging::scaleToWidth(int width, int interpolation)
{
    if (!requireCurrent())
        return;
    const vips::VImage& source = m_images.at(m_current);
    scale(width, HeightForWidth(source.width(), source.height(), width), interpolation);
}

void Imaging::scale(int width, int height, int interpolation)
{
    Q_UNUSED(interpolation)
    if (!requireCurrent())
        return;
    const LoadResult result = ResizedCopy(m_images.at(m_current), QSize(width, height));
    if (result.image)
        replaceCurrent(*result.image);
    else
        fail(result.error);
}

QImage Imaging::toQImage(int id) const
{
    const auto it = m_images.find(id);
    if (it == m_images.end())
        return QImage();
    QImage picture;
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
        m_status = StatusOk;
        m_lastError.clear();
    } else {
        fail(result.error);
    }
    return result;
}

void Imaging::applyToCurrent(const std::function<vips::VImage(const vips::VImage&)>& step)
{
    if (!requireCurrent())
        return;
    const LoadResult result = RunVipsStep([&] { return step(m_images.at(m_current)).copy_memory(); });
    if (result.image)
        replaceCurrent(*result.image);
    else
        fail(result.error);
}

int Imaging::createFromQImage(const QImage& image)
{
    if (image.isNull()) {
        fail(QStringLiteral("no picture"));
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
        m_status = StatusBadCrop;
        m_lastError = QStringLiteral("the crop rectangle does not cover any of the image");
        return;
    }
    applyToCurrent([&](const vips::VImage& image) {
        return image.extract_area(int(x), int(y), int(right - x), int(bottom - y));
    });
}

void Imaging::rotateFlip(int code)
{
    if (code < 0 || code > 7) {
        fail(QStringLiteral("unknown rotate-flip code %1").arg(code));
        return;
    }
    static constexpr VipsAngle kAngles[] = {VIPS_ANGLE_D0, VIPS_ANGLE_D90, VIPS_ANGLE_D180, VIPS_ANGLE_D270};
    applyToCurrent([code](const vips::VImage& image) {
        const vips::VImage mirrored = code >= 4 ? image.flip(VIPS_DIRECTION_HORIZONTAL) : image;
        const VipsAngle angle = kAngles[code % 4];
        return angle == VIPS_ANGLE_D0 ? mirrored : mirrored.rot(angle);
    });
}

void Imaging::setWorkArea(int left, int top, int width, int height)
{
    m_workArea = QRect(left, top, width, height);
    m_status = StatusOk;
}

void Imaging::clearWorkArea()
{
    m_workArea = QRect();
    m_status = StatusOk;
}

void Imaging::applyEffect(const std::function<vips::VImage(const vips::VImage&)>& effect)
{
    const QRect area = m_workArea;
    applyToCurrent([&](const vips::VImage& image) { return ApplyWithin(image, area, effect); });
}

quint32 Imaging::composeArgb(int alpha, int red, int green, int blue)
{
    const auto part = [](int value) { return quint32(std::clamp(value, 0, 255)); };
    return (part(alpha) << 24) | (part(red) << 16) | (part(green) << 8) | part(blue);
}

int Imaging::createGrid(const std::array<quint32, 9>& colours)
{
    const int id = m_nextGridId++;
    m_grids[id] = colours;
    m_status = StatusOk;
    return id;
}

void Imaging::applyGridPair(int firstGrid, int secondGrid)
{
    const auto first = m_grids.find(firstGrid);
    const auto second = m_grids.find(secondGrid);
    if (first == m_grids.end() || second == m_grids.end()) {
        fail(QStringLiteral("unknown grid"));
        return;
    }
    const std::array<quint32, 9> firstCells = first->second;
    const std::array<quint32, 9> secondCells = second->second;
    applyEffect([&](const vips::VImage& image) { return ErodeByGridPair(image, firstCells, secondCells); });
}

void Imaging::reduceColours(int colours)
{
    applyToCurrent([colours](const vips::VImage& image) { return brimvale::ReduceColours(image, colours); });
}

void Imaging::print(QPainter& painter, const QRect& page)
{
    if (!requireCurrent())
        return;
    const QImage picture = toQImage(m_current);
    if (picture.isNull() || page.isEmpty()) {
        fail(QStringLiteral("nothing to print"));
        return;
    }
    QRect target(page.topLeft(), picture.size());
    if (m_printOption == 2) {
        target.setSize(picture.size().scaled(page.size(), Qt::KeepAspectRatio));
        target.moveCenter(page.center());
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
    m_status = StatusOk;
}

} // namespace brimvale
