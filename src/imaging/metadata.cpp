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

// libvips' own header fields, which every image has; everything else is metadata a loader attached.
bool isBuiltIn(const QString& field)
{
    static const QStringList builtIn{
        QStringLiteral("width"),   QStringLiteral("height"),   QStringLiteral("bands"),
        QStringLiteral("format"),  QStringLiteral("coding"),   QStringLiteral("interpretation"),
        QStringLiteral("xoffset"), QStringLiteral("yoffset"),  QStringLiteral("xres"),
        QStringLiteral("yres"),    QStringLiteral("filename"), QStringLiteral("mode"),
        QStringLiteral("kill"),    QStringLiteral("demand"),   QStringLiteral("sizeof-image")};
    return builtIn.contains(field);
}

// Words a loader attaches about the file's layout, never about the picture: harmless to keep.
bool isLayoutWords(const QString& field)
{
    return field == QLatin1String("vips-loader") || field == QLatin1String("resolution-unit") ||
           field == QLatin1String("jpeg-chroma-subsample") || field == QLatin1String("heif-compression");
}

// Free text and blocks of data a loader attached: comments, text chunks, captions, XMP, IPTC, Photoshop
// blocks and whatever else a new loader may bring. Any of them may say where a picture was taken, and
// none is worth picking through field by field, so every one is treated as telling.
bool isTextOrBlock(const vips::VImage& image, const QString& field)
{
    if (isBuiltIn(field) || isLayoutWords(field) || field == QLatin1String(kProfile))
        return false;
    const GType type = image.get_typeof(field.toUtf8().constData());
    return type == VIPS_TYPE_BLOB || type == VIPS_TYPE_REF_STRING || type == G_TYPE_STRING;
}

// The EXIF fields that stay when only the location goes: the picture's own tags (IFD 0), the camera's
// (IFD 2) and their interoperability tags (IFD 4). The GPS block (IFD 3) and the thumbnail's tags (IFD 1)
// go, as do maker notes (cameras keep positions there too) and the free-text tags, where people write
// the place down.
bool keptWithoutLocation(const QString& field)
{
    static const QStringList freeText{
        QStringLiteral("exif-ifd0-ImageDescription"), QStringLiteral("exif-ifd0-XPTitle"),
        QStringLiteral("exif-ifd0-XPComment"),        QStringLiteral("exif-ifd0-XPAuthor"),
        QStringLiteral("exif-ifd0-XPKeywords"),       QStringLiteral("exif-ifd0-XPSubject"),
        QStringLiteral("exif-ifd2-MakerNote"),        QStringLiteral("exif-ifd2-UserComment")};
    if (field == QLatin1String("exif-data"))
        return true;
    const bool picturesOwn = field.startsWith(QLatin1String("exif-ifd0-")) ||
                             field.startsWith(QLatin1String("exif-ifd2-")) ||
                             field.startsWith(QLatin1String("exif-ifd4-"));
    return picturesOwn && !freeText.contains(field);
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

// The fields `choice` takes away. An EXIF thumbnail ("jpeg-thumbnail-data") shows the source's pixels
// and goes with everything else but under "keep".
QStringList removedFields(const vips::VImage& image, MetadataChoice choice)
{
    QStringList removed;
    if (choice == MetadataChoice::KeepAll)
        return removed;
    for (const QString& field : fieldsOf(image)) {
        const bool exif = field.startsWith(QLatin1String("exif-"));
        const bool telling =
            exif ? choice == MetadataChoice::RemoveAll || !keptWithoutLocation(field)
                 : (choice == MetadataChoice::RemoveAll && field == QLatin1String(kProfile)) ||
                       isTextOrBlock(image, field);
        if (telling)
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

bool CarriesMetadata(const vips::VImage& image)
{
    return !removedFields(image, MetadataChoice::RemoveAll).isEmpty();
}

vips::VImage WithoutThumbnail(const vips::VImage& image)
{
    vips::VImage out = image.copy();
    for (const QString& field : fieldsOf(out)) {
        if (field == QLatin1String("jpeg-thumbnail-data") || field.startsWith(QLatin1String("exif-ifd1-")))
            out.remove(field.toUtf8().constData());
    }
    return out;
}

vips::VImage WithMetadataOf(const vips::VImage& pixels, const vips::VImage& source)
{
    vips::VImage out = pixels.copy();
    // A grey picture's profile does not fit pixels that came back coloured.
    const bool profileFits = profileSpace(profileOf(source)) == (pixels.bands() >= 3 ? "RGB " : "GRAY");
    QStringList fields = fieldsOf(source);
    // Setting an EXIF block makes libvips unpack every tag of it again (a location taken out among
    // them): the block goes first, the fields as they are on `source` over it, and whatever it brought
    // back that `source` no longer has is taken out again.
    if (fields.removeOne(QStringLiteral("exif-data")))
        fields.prepend(QStringLiteral("exif-data"));
    for (const QString& field : fields) {
        if (isBuiltIn(field) || (field == QLatin1String(kProfile) && !profileFits))
            continue;
        const QByteArray name = field.toUtf8();
        GValue value = G_VALUE_INIT;
        if (vips_image_get(source.get_image(), name.constData(), &value) == 0) {
            vips_image_set(out.get_image(), name.constData(), &value);
            g_value_unset(&value);
        }
    }
    for (const QString& field : fieldsOf(out)) {
        if (!isBuiltIn(field) && !fields.contains(field))
            out.remove(field.toUtf8().constData());
    }
    return out.copy(vips::VImage::option()->set("xres", source.xres())->set("yres", source.yres()));
}

bool MetadataKeptAsIs(const vips::VImage& image, MetadataChoice choice, OutputFormat format)
{
    return profileStep(image, choice, format) == ProfileStep::Keep && removedFields(image, choice).isEmpty();
}

} // namespace brimvale
