/*
 * Checks the table of picture formats from several sides. Each row of everyFormat gives a format's
 * extensions, whether the writer table takes it, a file head that must be recognised, the
 * extension it converts to by default, and whether it holds alpha, pages and deep samples. The
 * test compares these with the lookups by extension and by content, the Holds functions and the
 * FormatInfo fields. It then encodes a half-transparent picture with the program's own writer and
 * checks the file's signature and transparency. Further tests check that other kinds of file are
 * not taken for pictures and that no format, extension or signature appears twice.
 */
#include "convert/outputnames.h"
#include "coretestsupport.h"
#include "imaging/formats.h"
#include "imaging/imagewriter.h"

#include <QImage>
#include <QSet>

using namespace brimvale;

namespace
{

// Whether the file `bytes` decodes again with transparency, read as the program reads its format.
bool decodesWithAlpha(const QByteArray& bytes, Codec reader)
{
    // Qt-read formats are decoded with QImage and the rest with libvips, so the check goes through
    // the library named by `reader`.
    if (reader == Codec::Qt)
        return QImage::fromData(bytes).hasAlphaChannel();
    const vips::VImage image = vips::VImage::new_from_buffer(bytes.constData(), size_t(bytes.size()), "");
    return image.has_alpha();
}

// A picture whose left half is fully transparent: a writer that holds alpha cannot leave it out.
vips::VImage halfTransparent()
{
    // A libvips comparison gives 255 where true and 0 where false, so columns 0 to 19 are clear
    // and 20 to 39 are opaque.
    const vips::VImage alpha = vips::VImage::xyz(40, 30)[0] >= 20;
    return test::makeTestImage(40, 30).bandjoin(alpha).copy(
        vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

} // namespace

class TestFormats : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Every format by its extensions, its signature (as documented, and as the program's own writers
    // really write it) and what it holds.
    void everyFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("extensions"); // the first is the one the format is written as
        QTest::addColumn<bool>("writerTable");
        QTest::addColumn<QByteArray>("head"); // the first bytes of such a file; empty: known by name alone
        QTest::addColumn<QString>("keptAs");  // written as when no format is chosen; empty: its own extension
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("pages");
        QTest::addColumn<bool>("deep");
        // Stores the enum as an int, the type the format column is declared with.
        const auto row = [](const char* tag, OutputFormat format, const char* name,
                            const QStringList& extensions, bool writerTable, const QByteArray& head,
                            const char* keptAs, bool alpha, bool pages, bool deep) {
            QTest::newRow(tag) << int(format) << QString::fromLatin1(name) << extensions << writerTable
                               << head << QString::fromLatin1(keptAs) << alpha << pages << deep;
        };
        // Heads that contain zero bytes are built with an explicit length, because a plain C
        // string would end at the first zero.
        row("JPEG", OutputFormat::Jpeg, "JPEG", {"jpg", "jpeg", "jpe", "jfif"}, true,
            QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11), "", false, false, false);
        row("BMP", OutputFormat::Bmp, "BMP", {"bmp", "dib"}, true, QByteArray("BM\x36\x10\0\0", 6), "", false,
            false, false);
        row("TIFF, Intel order", OutputFormat::Tiff, "TIFF", {"tif", "tiff"}, true,
            QByteArray("II*\0\x08\0", 6), "", true, true, true);
        row("TIFF, Motorola order", OutputFormat::Tiff, "TIFF", {"tif", "tiff"}, true,
            QByteArray("MM\0*\0\0\0\x08", 8), "", true, true, true);
        row("PNG", OutputFormat::Png, "PNG", {"png"}, true, "\x89PNG\r\n\x1A\n", "", true, false, true);
        row("GIF", OutputFormat::Gif, "GIF", {"gif"}, true, "GIF89a", "", true, true, false);
        // An empty head means ICO is known by its extension only, so its content must not be
        // recognised.
        row("ICO", OutputFormat::Ico, "ICO", {"ico"}, true, QByteArray(), "", true, false, false);
        row("PDF", OutputFormat::Pdf, "PDF", {"pdf"}, true, "%PDF-1.4\n", "", false, false, false);
        // WebP is not in the writer table, so SaveByExtension must return None even for its own
        // extension.
        row("WebP", OutputFormat::Webp, "WebP", {"webp"}, false, QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16), "",
            true, true, false);
        // AVIF converts to jpg by default, and DefaultTargetFormat must say so for every spelling
        // of its extension.
        row("AVIF", OutputFormat::Avif, "AVIF", {"avif"}, false,
            QByteArray("\0\0\0\x1C"
                       "ftypavif",
                       12),
            "jpg", true, false, false);
        // HEIF has no output format, so the Holds functions and FormatName must give false and
        // empty for it, while its FormatInfo still says it holds alpha.
        row("HEIC", OutputFormat::None, "HEIF", {"heic", "heif"}, false,
            QByteArray("\0\0\0\x18"
                       "ftypheic",
                       12),
            "jpg", true, false, false);
        // A second brand in the same container must map to the same entry.
        row("HEIF of the generic brand", OutputFormat::None, "HEIF", {"heic", "heif"}, false,
            QByteArray("\0\0\0\x18"
                       "ftypmif1",
                       12),
            "jpg", true, false, false);
    }
    void everyFormat()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(QStringList, extensions);
        QFETCH(bool, writerTable);
        QFETCH(QByteArray, head);
        QFETCH(QString, keptAs);
        QFETCH(bool, alpha);
        QFETCH(bool, pages);
        QFETCH(bool, deep);
        const OutputFormat output = OutputFormat(format);

        const FormatInfo* info = FormatInfoForExtension(extensions.front());
        QVERIFY(info);
        QCOMPARE(QString::fromLatin1(info->name), name);
        QCOMPARE(int(info->format), format);
        QStringList names;
        for (const char* extension : info->names)
            names << QString::fromLatin1(extension);
        // The entry's list must match exactly, order included.
        QCOMPARE(names, extensions);
        for (const QString& extension : extensions) {
            // The lower-case and upper-case spellings must both reach the same entry.
            for (const QString& spelling : {extension, extension.toUpper()}) {
                QCOMPARE(FormatInfoForExtension(spelling), info);
                QCOMPARE(int(FormatForExtension(spelling)), format);
                // For both spellings the default target is the lower-case extension: the spelling
                // JPEG gives jpeg, and HEIC gives jpg.
                QCOMPARE(DefaultTargetFormat(spelling), keptAs.isEmpty() ? extension : keptAs);
            }
        }
        // The writer table: the three-letter extension, all lower or all upper case, nothing else.
        const QString own = extensions.front();
        QCOMPARE(int(SaveByExtension(own)), writerTable ? format : int(OutputFormat::None));
        QCOMPARE(int(SaveByExtension(own.toUpper())), writerTable ? format : int(OutputFormat::None));
        // For jpg, both jpg and JPG are accepted and Jpg is not; formats outside the writer table
        // give None for all three.
        QCOMPARE(int(SaveByExtension(own.left(1).toUpper() + own.mid(1))), int(OutputFormat::None));

        // Content lookup must return this very entry (compared by pointer), and the ICO row
        // expects no match at all.
        QCOMPARE(FormatOfContent(head), head.isEmpty() ? nullptr : info);
        // The functions taking an OutputFormat answer false for None, whatever the table row says.
        QCOMPARE(HoldsAlpha(output), output != OutputFormat::None && alpha);
        QCOMPARE(HoldsPages(output), output != OutputFormat::None && pages);
        QCOMPARE(HoldsDeepSamples(output), output != OutputFormat::None && deep);
        QCOMPARE(info->holdsAlpha, alpha);
        QCOMPARE(info->holdsPages, pages);
        QCOMPARE(info->holdsDeepSamples, deep);
        QCOMPARE(FormatName(output), output == OutputFormat::None ? QString() : name);

        // What the program's own writer makes carries the signature, and transparency where the table says
        // the format holds it.
        if (info->writer == Codec::None)
            return;
        const QByteArray written = EncodeImage(halfTransparent(), output, 80);
        QVERIFY(!written.isEmpty());
        QCOMPARE(FormatOfContent(written), head.isEmpty() ? nullptr : info);
        // Transparency is checked only where the program can read the format back.
        if (info->reader != Codec::None)
            QCOMPARE(decodesWithAlpha(written, info->reader), alpha);
    }

    // Files of no known format, and other kinds of file sharing a container with a picture format.
    void otherFilesAreNoFormat_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("words") << QByteArray("these are words");
        // Shares the RIFF container with WebP but names a different kind of file.
        QTest::newRow("a WAV sound") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16);
        // An ISO media box like AVIF and HEIF, but with a brand that belongs to neither.
        QTest::newRow("an MP4 film") << QByteArray("\0\0\0\x18"
                                                   "ftypisom",
                                                   12);
        QTest::newRow("an icon") << QByteArray("\0\0\1\0\1\0\x10\x10", 8);
        QTest::newRow("a ZIP archive") << QByteArray("PK\3\4\x14\0", 6);
    }
    void otherFilesAreNoFormat()
    {
        QFETCH(QByteArray, head);
        QCOMPARE(FormatOfContent(head), nullptr);
    }

    // No extension and no signature belongs to two formats.
    void extensionsAndSignaturesAreUnique()
    {
        QSet<QString> extensions;
        QSet<int> formats;
        for (const FormatInfo& info : Formats()) {
            // Each OutputFormat may appear in only one entry.
            QVERIFY2(!formats.contains(int(info.format)), info.name);
            formats.insert(int(info.format));
            for (const char* name : info.names) {
                // Extensions are compared as written in the table, so a clash that differs only in
                // case would not be caught here.
                QVERIFY2(!extensions.contains(QString::fromLatin1(name)), name);
                extensions.insert(QString::fromLatin1(name));
            }
            for (const FileSignature& signature : info.signatures) {
                // A 16-byte head of 0x7F filler, with both parts of the signature written at their
                // offsets.
                QByteArray head(16, '\x7F');
                head.replace(
                    signature.first.offset, qsizetype(signature.first.bytes.size()),
                    QByteArray(signature.first.bytes.data(), qsizetype(signature.first.bytes.size())));
                head.replace(
                    signature.second.offset, qsizetype(signature.second.bytes.size()),
                    QByteArray(signature.second.bytes.data(), qsizetype(signature.second.bytes.size())));
                // The built head must resolve to this entry and no other, so no earlier entry's
                // signature may match it too.
                QCOMPARE(FormatOfContent(head), &info);
            }
        }
    }
};

BRIMVALE_TEST_MAIN(TestFormats)
#include "test_formats.moc"
