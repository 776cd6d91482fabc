/*
 * Checks the status-line texts. StatusText maps a keyword, the shared state, the picture's width
 * and height and a locale to an optional line, and ConvertedStatusText words the result from the
 * source and target paths. Each case builds its own SharedState, so no row depends on another. The
 * promisedName rows show that the name after the arrow follows the target format and the modify
 * flag, unless a PromisedOutput names the destination itself. An unknown keyword gives an empty
 * optional instead of a line.
 */
#include "coretestsupport.h"
#include "mainwindow/statustext.h"

using namespace brimvale;

class TestStatusText : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<double>("folderKb");
        QTest::addColumn<QString>("expected");
        // 264999 bytes shows as 264 kb: the bytes are divided by 1000 and truncated, not rounded.
        QTest::newRow("newimage") << "newimage" << qint64(264999) << 0.0
                                  << "photo.jpg ( 2560 by 1600   264 kb)  ===>  BV_photo.jpg";
        // 1500000 bytes becomes "1,500", grouped by the locale passed in.
        QTest::newRow("newimage grouped") << "newimage" << qint64(1500000) << 0.0
                                          << "photo.jpg ( 2560 by 1600   1,500 kb)  ===>  BV_photo.jpg";
        QTest::newRow("replaceimage") << "replaceimage" << qint64(264999) << 0.0
                                      << "Caution: the original file: photo.jpg size 264 kb will be modified";
        // Under 1000 bytes the kb figure is expected to be empty, leaving two spaces between
        // "size" and "kb".
        QTest::newRow("replaceimage under 1000 bytes")
            << "replaceimage" << qint64(999) << 0.0
            << "Caution: the original file: photo.jpg size  kb will be modified";
        // The folder total comes from FolderKb, already in kilobytes, and is printed grouped with
        // no space before "kb".
        QTest::newRow("pickfolder") << "pickfolder" << qint64(0) << 2048.0
                                    << "/home/ann/pics... total size = 2,048kb";
        QTest::newRow("pickfolder empty")
            << "pickfolder" << qint64(0) << 0.0 << "/home/ann/pics... total size = 0kb";
        QTest::newRow("reset") << "reset" << qint64(0) << 0.0
                               << "   Click on 'Folder' to process all images in a folder or click on the "
                                  "image to work on a single image.";
    }
    void texts()
    {
        QFETCH(QString, keyword);
        QFETCH(qint64, bytes);
        QFETCH(double, folderKb);
        QFETCH(QString, expected);
        SharedState state;
        state.SourceTitle = QStringLiteral("photo.jpg");
        state.SourceBytes = double(bytes);
        state.FolderPath = QStringLiteral("/home/ann/pics");
        state.FolderKb = folderKb;
        // A fixed English (United States) locale keeps the grouping separators independent of the
        // machine's settings.
        const auto text =
            StatusText(keyword, state, 2560, 1600, QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(text.has_value());
        QCOMPARE(*text, expected);
    }

    // After a conversion: the file really written, and where.
    void converted_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new file") << "/home/ann/photo.jpg"
                                  << "/home/ann/BV_photo.jpg"
                                  << "file BV_photo.jpg has been created in the same folder";
        QTest::newRow("new format") << "/home/ann/photo.jpg"
                                    << "/home/ann/BV_photo.png"
                                    << "file BV_photo.png has been created in the same folder";
        // Only a target equal to the source path counts as modified; any other target is reported
        // as created.
        QTest::newRow("modified") << "/home/ann/photo.jpg"
                                  << "/home/ann/photo.jpg"
                                  << "file photo.jpg has been permanently modified";
        QTest::newRow("modify mode, new format") << "/home/ann/photo.jpg"
                                                 << "/home/ann/photo.png"
                                                 << "file photo.png has been created in the same folder";
        // A target in a different folder from the source names that folder instead of "the same
        // folder".
        QTest::newRow("capture") << "/home/ann/.cache/brimvale/screen.jpg"
                                 << "/home/ann/Desktop/screen.jpg"
                                 << "file screen.jpg has been created in /home/ann/Desktop";
    }
    void converted()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QTEST(ConvertedStatusText(source, target), "expected");
    }

    // The name after the arrow is the file the conversion writes, as the naming code decides it.
    void promisedName_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("targetFormat");
        QTest::addColumn<QString>("targetPath"); // empty: as PromisedOutputOf the state decides
        QTest::addColumn<QString>("expected");
        const QString size = QStringLiteral(" ( 2560 by 1600   264 kb)  ===>  ");
        QTest::newRow("avif becomes jpg") << "newimage"
                                          << "phone.avif"
                                          << "jpg"
                                          << ""
                                          << "phone.avif" + size + "BV_phone.jpg";
        // With no format chosen yet, the promised file is still a jpg.
        QTest::newRow("heic, nothing chosen yet") << "newimage"
                                                  << "IMG_1.HEIC"
                                                  << ""
                                                  << ""
                                                  << "IMG_1.HEIC" + size + "BV_IMG_1.jpg";
        QTest::newRow("png chosen") << "newimage"
                                    << "photo.jpg"
                                    << "png"
                                    << ""
                                    << "photo.jpg" + size + "BV_photo.png";
        // The HEIC stays; its JPEG is written beside it, so nothing is said to be modified.
        QTest::newRow("heic in modify mode") << "replaceimage"
                                             << "phone.heic"
                                             << "jpg"
                                             << ""
                                             << "phone.heic" + size + "phone.jpg";
        // A ".jpeg" title with a "jpg" target keeps its name, as in the output-naming rows, so the
        // target is the source itself and the caution line appears.
        QTest::newRow("modify, same file") << "replaceimage"
                                           << "photo.jpeg"
                                           << "jpg"
                                           << ""
                                           << "Caution: the original file: photo.jpeg size 264 kb will be "
                                              "modified";
        // A capture goes to another folder: the line says where.
        QTest::newRow("capture") << "newimage"
                                 << "screen.jpg"
                                 << "jpg"
                                 << "/home/ann/Desktop/screen.jpg"
                                 << "screen.jpg" + size + "/home/ann/Desktop/screen.jpg";
        // Once a destination is promised, the modify flag no longer changes the line.
        QTest::newRow("capture in modify mode") << "replaceimage"
                                                << "screen.jpg"
                                                << "jpg"
                                                << "/home/ann/Desktop/screen.jpg"
                                                << "screen.jpg" + size + "/home/ann/Desktop/screen.jpg";
    }
    void promisedName()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, title);
        QFETCH(QString, targetFormat);
        QFETCH(QString, targetPath);
        SharedState state;
        state.SourceTitle = title;
        state.SourceBytes = 264999.0;
        state.TargetFormat = targetFormat;
        // The flag is derived from the keyword so that state and keyword agree: "m" for
        // replaceimage, "n" otherwise.
        state.ModifyFlag =
            keyword == QLatin1String("replaceimage") ? QStringLiteral("m") : QStringLiteral("n");
        std::optional<PromisedOutput> promised;
        // Only the capture rows promise an output, pairing a cached source path with the
        // destination; the other rows pass an empty optional.
        if (!targetPath.isEmpty())
            promised = PromisedOutput{QStringLiteral("/home/ann/.cache/brimvale/") + title, targetPath};
        const auto text = StatusText(keyword, state, 2560, 1600,
                                     QLocale(QLocale::English, QLocale::UnitedStates), promised);
        QVERIFY(text.has_value());
        QTEST(*text, "expected");
    }

    void unknownKeywordChangesNothing()
    {
        SharedState state;
        // The dimensions of 1 by 1 play no part here; only the keyword decides that nothing is
        // returned.
        QVERIFY(!StatusText(QStringLiteral("whatever"), state, 1, 1).has_value());
        // The texts after a conversion are no keywords: they need the file really written.
        QVERIFY(!StatusText(QStringLiteral("donenewimage"), state, 1, 1).has_value());
        QVERIFY(!StatusText(QStringLiteral("donemodified"), state, 1, 1).has_value());
    }
};

BRIMVALE_TEST_MAIN(TestStatusText)
#include "test_statustext.moc"
