#pragma once

#include "imaging/imageload.h"
#include "imaging/imagewriter.h"
#include "state/picture.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <map>

class QPainter;

namespace brimvale
{

struct Effect;

// Status values read after each Imaging call.
enum ImagingStatus : int {
    StatusOk = 0,
    StatusFailed = 1,  // the operation failed; failure() says what kind of failure, lastError() the details
    StatusBadCrop = 3, // a crop rectangle that cannot be used; the image is unchanged
};

// What kind of failure the last Imaging call met, so a window can say it in words.
enum class ImagingFailure {
    None,
    NoImage,     // there was no current image to work on
    OutOfMemory, // the pixels did not fit in memory
    BadCrop,     // the crop rectangle does not cover any of the image
    NotDone,     // the operation itself failed (lastError() has the library's words)
};

// Holds images by 32-bit id, one of them current; operations act on the current image and leave their
// outcome in status(). Every image is kept decoded in memory, so nothing streams from a file that a
// later save might replace. Not shared between threads: each window owns its own instance.
class Imaging
{
  public:
    int status() const { return m_status; }
    ImagingFailure failure() const { return m_failure; }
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

    // The current image (nullptr when there is none).
    const vips::VImage* current() const;

    QImage toQImage(int id) const;

    // Writes the current image to `path` in `format` (JPEG at `quality`) through WriteImageFile, so an
    // existing file is replaced whole or not at all. Status is StatusOk only when the file was written.
    WriteResult writeFile(const QString& path, OutputFormat format, int quality);
    // A new current image from a Qt image (a screen grab); returns its id, or 0 for a null image.
    int createFromQImage(const QImage& image);

    // Editing: geometry, the working area that confines effects, grids, colour reduction, printing.
    // Crops the current image. The rectangle is clipped to the image; one that is empty or lies wholly
    // outside leaves the image unchanged with status StatusBadCrop.
    void crop(int left, int top, int width, int height);
    // Rotates and/or mirrors by a RotateFlipType code: 0-3 rotate 0, 90, 180, 270 degrees clockwise,
    // 4-7 the same after mirroring left to right. Other codes fail.
    void rotateFlip(int code);

    // While a working area is set, the effects that work inside one change only its pixels.
    void setWorkArea(int left, int top, int width, int height);
    void clearWorkArea();
    QRect workArea() const { return m_workArea; } // null when cleared

    // Runs one of the editor's effects (Effect::apply) on the current image: confined to the working
    // area when the effect works inside one, on the whole picture otherwise (the colour reductions).
    // A failure leaves the image unchanged with status StatusFailed. Crops, rotations, flips and effects
    // keep to the calling thread's work limits (WorkLimitsScope): a stop asked for while one runs ends its
    // computation within moments, as a failure.
    void applyEffect(const Effect& effect);

    // 0xAARRGGBB from four components, each clamped to 0..255.
    static quint32 composeArgb(int alpha, int red, int green, int blue);

    // How print() places the picture: 2 fits it inside the page keeping its aspect, centred; any other
    // value prints it at one device pixel per image pixel from the top-left corner.
    void setPrintOption(int option) { m_printOption = option; }
    // Draws the current image on the page of a print job already begun on `painter`; `page` is the
    // printable area in the painter's coordinates. Fails (status) when there is no image.
    void print(QPainter& painter, const QRect& page);

  private:
    bool requireCurrent();
    void fail(const QString& reason, ImagingFailure failure = ImagingFailure::NotDone);
    void succeed();
    // Replaces the current image by `step` applied to it, computed into memory; on failure the image is
    // unchanged and the status is StatusFailed.
    void applyToCurrent(const std::function<vips::VImage(const vips::VImage&)>& step);

    std::map<int, vips::VImage> m_images;
    int m_nextId = 1;
    int m_current = 0;
    int m_status = StatusOk;
    ImagingFailure m_failure = ImagingFailure::None;
    QString m_lastError;
    QRect m_workArea;
    int m_printOption = 0;
};

} // namespace brimvale
