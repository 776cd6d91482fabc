#include "imaging/metadata.h"

#include <QByteArray>
#include <QColorSpace>
#include <QStringList>

namespace brimvale
{

namespace
{

constexpr const char* kProfile = "icc-profile-data";

QByteArray profileOf(const vips::VImage& image)
{
    if (image.get_typeof(kProfile) == 0)
        return QByteArray();
    size_t length = 0;
    const void* data = image.get_blob(kProfile, &length);
    return QByteArray(static_cast<const char*>(data), qsizetype(length));
}

// The colour space an ICC profile's header names: "RGB ", "GRAY", "CMYK", ...
QByteArray profileSpace(const QByteArray& profile)
{
    return profile.size() >= 128 ? profile.mid(16, 4) : QByteArray();
}

bool isSrgb(const QByteArray& profile)
{
    const QColorSpace space = QColorSpace::fromIccProfile(profile);
    return space.isValid() && space.primaries() == QColorSpace::Primaries::SRgb;
}

bool shownOnTheWeb(OutputFormat format)
{
    return format == OutputFormat::Jpeg || format == OutputFormat::Png || format == OutputFormat::Webp ||
           format == OutputFormat::Avif;
}

QStringList fieldsOf(const vips::VImage& image)
{
    QStringList names;
    if (gchar** fields = vips_image_get_fields(image.get_image())) {
        for (gchar** field = fields; *field; ++field)
            names.append(QString::fromUtf8(*field));
        g_strfreev(fields);
    }
    return names;
}

// Where a picture was taken: the GPS block (libvips' EXIF IFD 3), maker notes (cameras keep positions
// there too), and the XMP and IPTC blocks, whose location fields are not worth picking out one by one.
bool tellsTheLocation(const QString& field)
{
    return field.startsWith(QLatin1String("exif-ifd3-")) || field == QLatin1String("exif-ifd2-MakerNote") ||
           field == QLatin1String("xmp-data") || field == QLatin1String("iptc-data");
}

bool isMetadata(const QString& field)
{
    static const QStringList prefixes{QStringLiteral("exif-"),        QStringLiteral("xmp-data"),
                                      QStringLiteral("iptc-data"),    QStringLiteral("jpeg-comment"),
                                      QStringLiteral("png-comment-"), QStringLiteral("gif-comment"),
                                      QLatin1String(kProfile)};
    for (const QString& prefix : prefixes) {
        if (field.startsWith(prefix))
            return true;
    }
    return false;
}

enum class ProfileStep { Keep, Drop, ToSrgb };

// What becomes of `image`'s colour profile: one that does not fit its pixels is dropped, one other than
// sRGB is turned into sRGB pixels for the web's formats unless everything is kept.
ProfileStep profileStep(const vips::VImage& image, MetadataChoice choice, OutputFormat format)
{
    const QByteArray profile = profileOf(image);
    if (profile.isEmpty())
        return ProfileStep::Keep;
    const bool colour = image.bands() >= 3;
    if (profileSpace(profile) != (colour ? QByteArray("RGB ") : QByteArray("GRAY")))
        return ProfileStep::Drop;
    if (choice != MetadataChoice::KeepAll && colour && shownOnTheWeb(format) && !isSrgb(profile))
        return ProfileStep::ToSrgb;
    return ProfileStep::Keep;
}

// The fields `choice` takes away.
QStringList removedFields(const vips::VImage& image, MetadataChoice choice)
{
    QStringList removed;
    if (choice == MetadataChoice::KeepAll)
        return removed;
    for (const QString& field : fieldsOf(image)) {
        if (choice == MetadataChoice::RemoveAll ? isMetadata(field) : tellsTheLocation(field))
            removed << field;
    }
    return removed;
}

} // namespace

vips::VImage WithMetadata(const vips::VImage& image, MetadataChoice choice, OutputFormat format)
{
    // A copy of its own: removing fields must not change the header of an image shared with others.
    vips::VImage out = image.copy();
    switch (profileStep(out, choice, format)) {
    case ProfileStep::Drop:
        out.remove(kProfile);
        break;
    case ProfileStep::ToSrgb:
        out = out.icc_transform("srgb", vips::VImage::option()
                                            ->set("embedded", true)
                                            ->set("depth", out.format() == VIPS_FORMAT_USHORT ? 16 : 8));
        break;
    case ProfileStep::Keep:
        break;
    }
    for (const QString& field : removedFields(out, choice))
        out.remove(field.toUtf8().constData());
    return out;
}

bool MetadataKeptAsIs(const vips::VImage& image, MetadataChoice choice, OutputFormat format)
{
    return profileStep(image, choice, format) == ProfileStep::Keep && removedFields(image, choice).isEmpty();
}

} // namespace brimvale
