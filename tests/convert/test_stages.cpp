/*
 * Checks how a conversion is planned and carried out, using small pictures written into temporary
 * folders. The helpers build each fixture with libvips under any name, so a file's name and its
 * contents can disagree. The data-driven test turns the plan's step into a word and compares it
 * with the row, along with the refusal reason or what the new file leaves out and the planned
 * size. It then checks that planning changed neither the folder nor the source. The later tests
 * make several outputs in one call and use the decode counter to check that the source was read
 * once.
 */
#include "convert/stages.h"
#include "fixtures.h"

#include <QTemporaryDir>

using namespace brimvale;

namespace
{

// Saves `image` with libvips' saver for `kind` ("jpeg", "gif", "png"), whatever the name's extension says.
bool save(const vips::VImage& image, const QString& path, const char* kind)
{
    // Converts the path to the local file-name encoding, because libvips takes a plain char path;
    // the bytes must outlive the save call, so they are held here.
    const QByteArray native = QFile::encodeName(path);
    // The libvips C++ savers report failure by throwing VError rather than returning a status.
    try {
        if (qstrcmp(kind, "jpeg") == 0)
            image.jpegsave(native.constData());
        else if (qstrcmp(kind, "gif") == 0)
            image.gifsave(native.constData());
        else
            image.pngsave(native.constData());
    } catch (const vips::VError&) {
        // Clears libvips' error buffer so this failure's message does not linger into later calls;
        // returning false makes the caller's QVERIFY fail.
        vips_error_clear();
        return false;
    }
    return true;
}

// The fixture a row starts from, under `path` whatever its extension: "jpeg" a 60 by 40 JPEG, "turned" the
// same turned by its EXIF orientation, "frames" a GIF of three frames, "deep" a PNG of 16 bits a sample,
// "words" text.
bool makeSource(const QString& kind, const QString& path)
{
    // Orientation 6 is passed straight to the fixture helper, which writes the turned picture
    // itself.
    if (kind == QLatin1String("turned"))
        return test::makeTurnedPicture(path, 60, 40, 6);
    // One 60 by 40 page is shared by the JPEG, animation and deep fixtures.
    const vips::VImage page = test::makeTestImage(60, 40);
    if (kind == QLatin1String("jpeg"))
        return save(page, path, "jpeg");
    if (kind == QLatin1String("frames")) {
        // Joins the three pages one above the other (across 1), giving a 60 by 120 strip; the
        // middle page is inverted so the frames differ. copy() gives an image of its own to carry
        // the metadata set next.
        vips::VImage all =
            vips::VImage::arrayjoin({page, page.invert(), page}, vips::VImage::option()->set("across", 1))
                .copy();
        // A page height of 40 lets the GIF saver split the 120 rows into 3 frames, which the
        // refusal messages later count.
        all.set("page-height", 40);
        // One delay per frame; three entries match the three pages.
        all.set("delay", std::vector<int>{100, 100, 100});
        return save(all, path, "gif");
    }
    // Multiplying by 257 spreads 8-bit values over 16 bits (255 × 257 = 65535). The cast to
    // unsigned short and the RGB16 interpretation make pngsave write 16 bits a sample.
    if (kind == QLatin1String("deep"))
        return save((page * 257)
                        .cast(VIPS_FORMAT_USHORT)
                        .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_RGB16)),
                    path, "png");
    // Any other kind, "words" included, writes plain text under the given name.
    return test::writeBytes(path, "these are words, not a picture\n");
}

// Maps the plan's step to the word used in the step column. A value outside the three cases gives
// an empty string, which matches no row.
QString stepName(ConversionPlan::Step step)
{
    switch (step) {
    case ConversionPlan::Step::Refuse:
        return QStringLiteral("refuse");
    case ConversionPlan::Step::CopyAsIs:
        return QStringLiteral("copy");
    case ConversionPlan::Step::Convert:
        return QStringLiteral("convert");
    }
    return QString();
}

} // namespace

class TestStages : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Which files are refused (and why), which are kept byte for byte, which are converted: decided from
    // names and headers alone, before any pixel is decoded and without touching a file.
    void decidesBeforeReadingPixels_data()
    {
        // Each row gives a fixture kind, file names and settings, and what the plan must say back.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target"); // empty: the original is replaced
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("watermark");
        QTest::addColumn<int>("maxKb");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("words"); // the reason of a refusal, else what a new file leaves out
        QTest::addColumn<bool>("writeFailed");
        QTest::addColumn<QSize>("size"); // the size the picture is made, when it is not refused

        // The .xyz name has no writer, so the plan refuses and counts the file as a failed write.
        QTest::newRow("no writer") << "jpeg"
                                   << "photo.jpg"
                                   << "photo.xyz" << 30 << false << 0 << "refuse"
                                   << "no writer for this file type" << true << QSize();
        // The test creates IMG_1.jpg beforehand. The refusal comes from that existing file, even
        // though the source holds only text.
        QTest::newRow("a file already beside a phone's picture")
            << "words"
            << "IMG_1.heic"
            << "IMG_1.jpg" << 30 << false << 0 << "refuse"
            << "IMG_1.jpg is already there; left as it is" << true << QSize();
        // Any format change beside an original, not only a phone picture's: the run was asked to modify
        // snap.png alone.
        QTest::newRow("a file already beside a picture given another format")
            << "jpeg"
            << "snap.png"
            << "snap.jpg" << 30 << false << 0 << "refuse"
            << "snap.jpg is already there; left as it is" << true << QSize();
        // Text under a .jpg name is refused as not a picture; unlike the naming refusals, this is
        // not a failed write.
        QTest::newRow("not a picture") << "words"
                                       << "notes.jpg"
                                       << "out.jpg" << 30 << false << 0 << "refuse"
                                       << "not a picture" << false << QSize();
        // GIF frames saved under a .png name. The empty target means the original itself would be
        // replaced, so losing frames is refused.
        QTest::newRow("frames an original would lose")
            << "frames"
            << "anim.png"
            << "" << 30 << false << 0 << "refuse"
            << "has 3 frames, and a PNG file holds one; left as it is" << false << QSize();
        // Writing over the original is refused when it would lose the 16 bits a sample.
        QTest::newRow("depth an original would lose")
            << "deep"
            << "deep.jpg"
            << "" << 30 << false << 0 << "refuse"
            << "has 16 bits a sample, and a JPEG file holds 8; left as it is" << false << QSize();
        // For a new file the same depth loss is only reported in dropped, and conversion goes
        // ahead: width 30 keeps 60 by 40's proportions, giving 30 by 20.
        QTest::newRow("depth a new file leaves out")
            << "deep"
            << "deep.png"
            << "new.jpg" << 30 << false << 0 << "convert"
            << "has 16 bits a sample, and a JPEG file holds 8" << false << QSize(30, 20);
        // Height follows the source's proportions: 70000 × 40 / 60 = 46666.7, shown as 46667, and
        // that size is refused.
        QTest::newRow("a size too large") << "jpeg"
                                          << "photo.jpg"
                                          << "out.jpg" << 70000 << false << 0 << "refuse"
                                          << "the size 70000 by 46667 is too large" << false << QSize();
        // Same width, same format, no watermark and no size limit: the bytes are copied as they
        // are.
        QTest::newRow("already at size, new file") << "jpeg"
                                                   << "photo.jpg"
                                                   << "out.jpg" << 60 << false << 0 << "copy"
                                                   << "" << false << QSize(60, 40);
        QTest::newRow("already at size, original") << "jpeg"
                                                   << "photo.jpg"
                                                   << "" << 60 << false << 0 << "copy"
                                                   << "" << false << QSize(60, 40);
        // A 500 KB limit that the small JPEG is expected to meet still allows a plain copy.
        QTest::newRow("already at size, within the file size") << "jpeg"
                                                               << "photo.jpg"
                                                               << "out.jpg" << 60 << false << 500 << "copy"
                                                               << "" << false << QSize(60, 40);
        // The row expects a conversion that stays at the source's own 60 by 40.
        QTest::newRow("own size marker") << "jpeg"
                                         << "photo.jpg"
                                         << "out.jpg" << 9999 << false << 0 << "convert"
                                         << "" << false << QSize(60, 40);
        QTest::newRow("at size, another format") << "jpeg"
                                                 << "photo.jpg"
                                                 << "out.png" << 60 << false << 0 << "convert"
                                                 << "" << false << QSize(60, 40);
        // A watermark, even with default settings, rules out copying byte for byte.
        QTest::newRow("at size, watermark") << "jpeg"
                                            << "photo.jpg"
                                            << "out.jpg" << 60 << true << 0 << "convert"
                                            << "" << false << QSize(60, 40);
        // A 1 KB limit, which the row expects the file to exceed, forces a conversion at the same
        // size.
        QTest::newRow("at size, over the file size") << "jpeg"
                                                     << "photo.jpg"
                                                     << "out.jpg" << 60 << false << 1 << "convert"
                                                     << "" << false << QSize(60, 40);
        // JPEG data under a .png name is converted, although width and extension both match.
        QTest::newRow("at size, misnamed") << "jpeg"
                                           << "photo.png"
                                           << "out.png" << 60 << false << 0 << "convert"
                                           << "" << false << QSize(60, 40);
        // Turned upright it is 40 by 60: at that size it still needs turning, and a smaller one follows
        // the upright proportions.
        QTest::newRow("turned, at upright size") << "turned"
                                                 << "turned.jpg"
                                                 << "out.jpg" << 40 << false << 0 << "convert"
                                                 << "" << false << QSize(40, 60);
        // Width 20 with the upright 40 by 60 proportions gives 20 by 30.
        QTest::newRow("turned, smaller") << "turned"
                                         << "turned.jpg"
                                         << "out.jpg" << 20 << false << 0 << "convert"
                                         << "" << false << QSize(20, 30);
    }
    void decidesBeforeReadingPixels()
    {
        QFETCH(QString, kind);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(int, width);
        QFETCH(bool, watermark);
        QFETCH(int, maxKb);
        QFETCH(QString, step);
        QFETCH(QString, words);
        QFETCH(bool, writeFailed);
        QFETCH(QSize, size);
        // The temporary folder and everything in it are removed when the test ends.
        QTemporaryDir dir;
        const QString from = dir.filePath(source);
        QVERIFY(makeSource(kind, from));
        // Only the two naming-conflict rows need the target to exist beforehand.
        if (target == QLatin1String("IMG_1.jpg") || target == QLatin1String("snap.jpg"))
            QVERIFY(test::makePicture(dir.filePath(target), 20, 20));
        // An empty target column means the plan writes over the source itself.
        const QString to = target.isEmpty() ? from : dir.filePath(target);
        ConversionSettings settings;
        settings.width = width;
        settings.extra.maxKb = maxKb;
        // Just assigning a WatermarkSettings turns the watermark on.
        if (watermark)
            settings.watermark = WatermarkSettings{};
        // Takes the folder listing and the source bytes before planning; the final checks compare
        // against them to show that deciding writes, moves and deletes nothing.
        const QStringList entries = test::entriesOf(dir.path());
        const QByteArray before = test::readBytes(from);

        // An empty Picture means there is no edited picture, so the plan is made from the file on
        // disk.
        const ConversionPlan plan = DecideConversion({from, Picture()}, to, settings);
        QCOMPARE(stepName(plan.step), step);
        QCOMPARE(plan.outcome.writeFailed, writeFailed);
        // A plan only decides; no row may report a file written.
        QVERIFY(!plan.outcome.written);
        if (step == QLatin1String("refuse")) {
            QCOMPARE(plan.outcome.reason, words);
        } else {
            QCOMPARE(plan.outcome.reason, QString());
            QCOMPARE(plan.outcome.dropped, words);
            QCOMPARE(plan.size, size);
            // The plan holds the original exactly when the target is empty, that is, when the
            // source is replaced.
            QCOMPARE(plan.original.has_value(), target.isEmpty());
        }
        QCOMPARE(test::entriesOf(dir.path()), entries);
        QCOMPARE(test::readBytes(from), before);
    }

    // An edited picture is always converted, even at its file's size; written over a file of several
    // frames it is refused, as it is one.
    void decidesForAnEditedPicture()
    {
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        const QString anim = dir.filePath(QStringLiteral("anim.gif"));
        QVERIFY(makeSource(QStringLiteral("jpeg"), photo));
        QVERIFY(makeSource(QStringLiteral("frames"), anim));
        // The edited picture has the same 60 by 40 as the file, yet it must still be converted,
        // because it is held in memory.
        const Picture edited(test::makeTestImage(60, 40));
        ConversionSettings settings;
        settings.width = 60;

        const ConversionPlan same = DecideConversion({photo, edited}, photo, settings);
        QCOMPARE(stepName(same.step), QStringLiteral("convert"));
        QCOMPARE(same.size, QSize(60, 40));
        // The GIF on disk has 3 frames and the edited picture is a single one, so writing over it
        // is refused.
        const ConversionPlan over = DecideConversion({anim, edited}, anim, settings);
        QCOMPARE(stepName(over.step), QStringLiteral("refuse"));
        QCOMPARE(over.outcome.reason,
                 QStringLiteral("has 3 frames, and the edited picture is one; left as it is"));
    }

    // Three outputs of one photo in one call: the source is decoded once, the largest made from that
    // decode and the smaller ones from it; each is written in its own format and size, labelled, in the
    // order asked, and a smaller one looks as it does when made alone from the file.
    void severalOutputsDecodeTheSourceOnce()
    {
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(test::makePicture(photo, 1200, 900));
        OutputChoice thumb;
        thumb.label = QStringLiteral("thumb");
        // Fill 100 by 100 gives exactly 100 by 100. Within 800 by 500 scales 1200 by 900 by
        // min(800/1200, 500/900) = 0.556, giving 667 by 500. LongSide 400 gives 400 by 300.
        thumb.fit = FitMode::Fill;
        thumb.width = thumb.height = 100;
        OutputChoice web;
        web.label = QStringLiteral("web");
        web.fit = FitMode::Within;
        web.width = 800;
        web.height = 500;
        OutputChoice mail;
        mail.label = QStringLiteral("mail");
        mail.fit = FitMode::LongSide;
        mail.longSide = 400;
        // A 50 KB limit on the JPEG makes the outcome's note report the quality it chose.
        mail.maxKb = 50;
        const QList<OutputTarget> outputs{{dir.filePath(QStringLiteral("photo_thumb.png")), thumb},
                                          {dir.filePath(QStringLiteral("photo_web.webp")), web},
                                          {dir.filePath(QStringLiteral("photo_mail.jpg")), mail}};
        // The decode counter is shared across tests, so only its increase during this call is
        // compared.
        const qint64 before = SourceDecodes();
        const QList<FileOutcome> made =
            ConvertOutputs({photo, Picture()}, outputs, ConversionSettings(), true);
        QCOMPARE(SourceDecodes() - before, 1);
        QCOMPARE(made.size(), 3);
        const QStringList labels{QStringLiteral("thumb"), QStringLiteral("web"), QStringLiteral("mail")};
        const QList<QSize> sizes{{100, 100}, {667, 500}, {400, 300}};
        const QStringList formats{QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("jpeg")};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(made[i].written, qPrintable(made[i].reason));
            QCOMPARE(made[i].output, labels[i]);
            QCOMPARE(made[i].target, outputs[i].target);
            QCOMPARE(made[i].size, sizes[i]);
            // Reads each written file back, so the sizes are checked on disk as well as in the
            // outcome.
            QCOMPARE(test::strictlyDecodedSize(outputs[i].target), sizes[i]);
            QCOMPARE(test::formatOf(outputs[i].target), formats[i]);
        }
        QVERIFY(!made[0].thumbnail.isNull());
        QVERIFY(made[1].thumbnail.isNull());
        QVERIFY(made[2].note.startsWith(QLatin1String("quality ")));

        // The mail size made alone, straight from the file, is the same picture.
        const QString alone = dir.filePath(QStringLiteral("alone.png"));
        // Clears the size limit so both comparison files are PNGs without a quality search that
        // could differ between them.
        OutputChoice lossless = mail;
        lossless.maxKb = 0;
        QVERIFY(ConvertFile(photo, alone, SettingsForOutput(ConversionSettings(), lossless)).written);
        const QString together = dir.filePath(QStringLiteral("together.png"));
        // The larger web output in the same call puts the mail-sized output on the shared-decode
        // path.
        QVERIFY(ConvertOutputs({photo, Picture()},
                               {{together, lossless}, {dir.filePath(QStringLiteral("big.png")), web}},
                               ConversionSettings())
                    .at(0)
                    .written);
        const vips::VImage a = vips::VImage::new_from_file(QFile::encodeName(alone).constData());
        const vips::VImage b = vips::VImage::new_from_file(QFile::encodeName(together).constData());
        // Casting to float before subtracting keeps negative differences from wrapping around. A
        // mean absolute difference under 2 allows for small resampling differences.
        QVERIFY2((a.cast(VIPS_FORMAT_FLOAT) - b.cast(VIPS_FORMAT_FLOAT)).abs().avg() < 2.0,
                 "an output made from the shared decode differs from one made alone");
    }

    // An animation's outputs share one decode too: the GIF keeps every frame, the JPEG takes the first,
    // and a refused output (no writer for its type) leaves the others made.
    void severalOutputsOfAnAnimation()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("frames.gif"));
        QVERIFY(makeSource(QStringLiteral("frames"), source));
        OutputChoice small;
        small.label = QStringLiteral("small");
        small.width = 30;
        // Copies small's fit and settings; only the label and width change.
        OutputChoice large = small;
        large.label = QStringLiteral("large");
        large.width = 50;
        const qint64 before = SourceDecodes();
        const QList<FileOutcome> made = ConvertOutputs({source, Picture()},
                                                       {{dir.filePath(QStringLiteral("a.jpg")), small},
                                                        {dir.filePath(QStringLiteral("b.gif")), large},
                                                        {dir.filePath(QStringLiteral("c.xyz")), small}},
                                                       ConversionSettings());
        QCOMPARE(SourceDecodes() - before, 1);
        QVERIFY2(made[0].written, qPrintable(made[0].reason));
        QVERIFY2(made[1].written, qPrintable(made[1].reason));
        QVERIFY(!made[2].written);
        QCOMPARE(made[2].reason, QStringLiteral("no writer for this file type"));
        QCOMPARE(made[0].size.width(), 30);
        QCOMPARE(made[1].size.width(), 50);
        const vips::VImage gif =
            vips::VImage::new_from_file(QFile::encodeName(dir.filePath(QStringLiteral("b.gif"))).constData(),
                                        vips::VImage::option()->set("n", -1));
        QCOMPARE(PageCount(gif), 3);
        QVERIFY(!made[0].dropped.isEmpty()); // the JPEG says it holds one frame
    }
};

BRIMVALE_TEST_MAIN(TestStages)
#include "test_stages.moc"
