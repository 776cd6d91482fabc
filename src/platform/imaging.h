#pragma once

#include "platform/imageload.h"
#include "platform/imagewriter.h"
#include "platform/picture.h"

#include <QImage>
#include <QString>
#include <functional>
#include <map>

namespace brimvale {

// Status values read after each Imaging call.
enum ImagingStatus : int {
    StatusOk = 0,
    StatusFailed = 1,  // the operation failed; lastError() tells why
    StatusBadCrop = 3, // a crop rectangle that cannot be used; the image is unchanged
};

// Holds images by 32-bit id, one of them current; operations act on the current image and leave their
// outcome in status(). Every image is kept decoded in memory, so nothing streams from a file that a
// later save might replace. Not shared between threads: each window owns its own instance.
class Imaging {
public:
    // Accepted for compatibility with the windows' start-up sequence; it selects nothing today.
    void setStartupOption(int option) { m_startupOption = option; }

    int status() const { return m_status; }
    QString lastError() const { return m_lastError; }

    // Loads a file as a new current image; returns its id, or 0 on failure (status and lastError set).
    int loadFile(const QString& path);
    // A new current image holding the picture's pixels; returns its id, or 0 for a null picture.
    int createFromPicture(const Picture& picture);
    // A new current image from pixels already decoded; returns its id.
    int addImage(const vips::VImage& image);
    // The current image as a picture (null when there is none).
    Picture toPicture() const;

    int currentId() const { return m_current; }
    void select(int id);
    void release(int id);
    bool contains(int id) const { return m_images.count(id) != 0; }

    int width() const;
    int height() const;

    // A copy of the current image fitted inside the box, as a new image that does not become current.
    int thumbnail(int boxWidth, int boxHeight);

    // Scaling with a high-quality kernel (Lanczos 3); the result has exactly the asked size.
    // `interpolation` is kept for the callers' sake: every mode resamples at the best quality.
    void scaleToWidth(int width, int interpolation);
    void scale(int width, int height, int interpolation);

    // The current image (nullptr when there is none) and a way to replace its pixels.
    const vips::VImage* current() const;
    void replaceCurrent(const vips::VImage& image);

    QImage toQImage(int id) const;

private:
    bool requireCurrent();
    void fail(const QString& reason);

    std::map<int, vips::VImage> m_images;
    int m_nextId = 1;
    int m_current = 0;
    int m_status = StatusOk;
    int m_startupOption = 0;
    QString m_lastError;

public:
    // Writes the current image to `path` in `format` (JPEG at `quality`) through WriteImageFile, so an
    // existing file is replaced whole or not at all. Status is StatusOk only when the file was written.
    WriteResult writeFile(const QString& path, OutputFormat format, int quality);
    // Replaces the current image by `step` applied to it; when libvips fails, the image is unchanged and
    // the status is StatusFailed.
    void applyToCurrent(const std::function<vips::VImage(const vips::VImage&)>& step);
    // A new current image from a Qt image (a screen grab); returns its id, or 0 for a null image.
    int createFromQImage(const QImage& image);
};

// Exact-size resize with a high-quality kernel; safe off the UI thread.
vips::VImage resizeExact(const vips::VImage& image, int width, int height);
// Target height when only a width is given: the source's proportions, rounded, at least 1.
int heightForWidth(int sourceWidth, int sourceHeight, int width);

} // namespace brimvale
