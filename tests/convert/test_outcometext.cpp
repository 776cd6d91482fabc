/*
 * Checks the wording DescribeOutcome gives one file's outcome for each OutcomeReader, with the
 * result split into three slots: failure, dropped and note. The helpers build FileOutcome values
 * for a refused file, an output that could not be written and a written output. Each data row
 * pairs one outcome with a reader, a flag for adding the library's own words, and the three
 * expected strings. The test slot passes a naming function that gives the window bare file names
 * and gives the other readers paths relative to /pics. It then compares all three slots.
 */
#include "convert/outcometext.h"
#include "coretestsupport.h"

#include <QDir>
#include <QFileInfo>

using namespace brimvale;

// These declarations let QTest::addColumn and QFETCH carry an OutcomeReader and a FileOutcome as
// row data.
Q_DECLARE_METATYPE(brimvale::OutcomeReader)
Q_DECLARE_METATYPE(brimvale::FileOutcome)

namespace
{

// Short names for the three readers, so that each row stays on a few lines.
constexpr auto kList = OutcomeReader::ResultsList;
constexpr auto kWindow = OutcomeReader::Window;
constexpr auto kTerminal = OutcomeReader::Terminal;

// The source and its output differ, so the rows can tell a blocked output apart from a blocked
// original. Under /pics they print as trip/IMG_1.heic and trip/IMG_1.jpg, or as IMG_1.heic and
// IMG_1.jpg for the window.
const QString kSource = QStringLiteral("/pics/trip/IMG_1.heic");
const QString kOtherTarget = QStringLiteral("/pics/trip/IMG_1.jpg");

// Sets only source, target, reason and detail. The detail is the library's text, and it shows up
// only in terminal rows that ask for library words.
FileOutcome refused(const QString& reason, const QString& detail = QString())
{
    FileOutcome outcome;
    outcome.source = kSource;
    outcome.target = kOtherTarget;
    outcome.reason = reason;
    outcome.detail = detail;
    return outcome;
}

// Marks the write as failed at the given target. Passing kSource makes that target the original
// itself, which changes how the list and the terminal word the failure.
FileOutcome notWritten(const QString& target, const QString& reason)
{
    FileOutcome outcome = refused(reason);
    outcome.target = target;
    outcome.writeFailed = true;
    return outcome;
}

// A converted file. The dropped text fills the second slot and the note fills the third, while
// overTarget and besideOriginal decide which readers hear the note.
FileOutcome written(const QString& dropped, const QString& note, bool overTarget = false,
                    bool besideOriginal = false)
{
    FileOutcome outcome;
    outcome.source = kSource;
    outcome.target = kOtherTarget;
    outcome.written = true;
    outcome.dropped = dropped;
    outcome.note = note;
    outcome.overTarget = overTarget;
    outcome.besideOriginal = besideOriginal;
    return outcome;
}

} // namespace

// One file's outcome as each reader is told it. Names go through the reader's own naming (here: within
// /pics), so a sentence never names a file some other way.
class TestOutcomeText : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // The last column lists the expected strings in the order failure, dropped, note, and an empty
    // string means that slot stays silent.
    void sentences_data()
    {
        QTest::addColumn<FileOutcome>("outcome");
        QTest::addColumn<OutcomeReader>("reader");
        QTest::addColumn<bool>("libraryWords");
        QTest::addColumn<QStringList>("said"); // failure, dropped, note

        // The detail holds a line break. The terminal row with library words expects it joined
        // into a single line inside "[libvips: ...]", so "premature end\nof file" becomes
        // "premature end of file".
        const FileOutcome damaged = refused(QStringLiteral("damaged or incomplete picture"),
                                            QStringLiteral("VipsJpeg: premature end\nof file"));
        QTest::newRow("refused, list")
            << damaged << kList << false
            << QStringList{"trip/IMG_1.heic: damaged or incomplete picture", "", ""};
        QTest::newRow("refused, window")
            << damaged << kWindow << false << QStringList{"damaged or incomplete picture", "", ""};
        QTest::newRow("refused, terminal")
            << damaged << kTerminal << false
            << QStringList{"trip/IMG_1.heic: damaged or incomplete picture", "", ""};
        QTest::newRow("refused, terminal, the library's words")
            << damaged << kTerminal << true
            << QStringList{
                   "trip/IMG_1.heic: damaged or incomplete picture [libvips: VipsJpeg: premature end of "
                   "file]",
                   "", ""};
        // Even when library words are asked for, an empty detail adds no bracket.
        QTest::newRow("refused, no library words to add")
            << refused(QStringLiteral("not a picture")) << kTerminal << true
            << QStringList{"trip/IMG_1.heic: not a picture", "", ""};

        // Each reader orders this case differently. The list leads with the source and then names
        // the target, the window names only the target file, and the terminal leads with the
        // target and puts the source in parentheses.
        const FileOutcome outputInTheWay = notWritten(kOtherTarget, QStringLiteral("read-only"));
        QTest::newRow("output not written, list")
            << outputInTheWay << kList << false
            << QStringList{"trip/IMG_1.heic: trip/IMG_1.jpg cannot be written (read-only)", "", ""};
        QTest::newRow("output not written, window")
            << outputInTheWay << kWindow << false
            << QStringList{"IMG_1.jpg cannot be written (read-only)", "", ""};
        QTest::newRow("output not written, terminal")
            << outputInTheWay << kTerminal << false
            << QStringList{"trip/IMG_1.jpg: read-only (the output of trip/IMG_1.heic)", "", ""};

        // Replacing the original itself: the list and the terminal name it once.
        const FileOutcome originalInTheWay = notWritten(kSource, QStringLiteral("permission denied"));
        QTest::newRow("original not replaced, list")
            << originalInTheWay << kList << false
            << QStringList{"trip/IMG_1.heic: permission denied", "", ""};
        QTest::newRow("original not replaced, window")
            << originalInTheWay << kWindow << false
            << QStringList{"IMG_1.heic cannot be written (permission denied)", "", ""};
        QTest::newRow("original not replaced, terminal")
            << originalInTheWay << kTerminal << false
            << QStringList{"trip/IMG_1.heic: permission denied", "", ""};

        // A written file with dropped content fills only the middle slot. The window turns it into
        // a sentence of its own, starting "was converted, but" and ending with a period.
        const FileOutcome pages =
            written(QStringLiteral("has 3 pages, and a JPEG file holds one"), QString());
        QTest::newRow("pages dropped, list")
            << pages << kList << false
            << QStringList{"", "trip/IMG_1.heic: converted, but it has 3 pages, and a JPEG file holds one",
                           ""};
        QTest::newRow("pages dropped, window")
            << pages << kWindow << false
            << QStringList{"", "IMG_1.heic was converted, but it has 3 pages, and a JPEG file holds one.",
                           ""};
        QTest::newRow("pages dropped, terminal")
            << pages << kTerminal << false
            << QStringList{"", "trip/IMG_1.heic: converted, but it has 3 pages, and a JPEG file holds one",
                           ""};

        // Every note goes to the list; the terminal says only what a script's user must know.
        const FileOutcome atSize = written(QString(), QStringLiteral("already at size"));
        // A note without overTarget or besideOriginal reaches only the list, and both other
        // readers get three empty strings.
        QTest::newRow("already at size, list")
            << atSize << kList << false << QStringList{"", "", "trip/IMG_1.heic: already at size"};
        QTest::newRow("already at size, window") << atSize << kWindow << false << QStringList{"", "", ""};
        QTest::newRow("already at size, terminal") << atSize << kTerminal << false << QStringList{"", "", ""};
        const FileOutcome beside = written(
            QString(), QStringLiteral("the original is kept; written beside it as IMG_1.jpg"), false, true);
        QTest::newRow("beside the original, list")
            << beside << kList << false
            << QStringList{"", "", "trip/IMG_1.heic: the original is kept; written beside it as IMG_1.jpg"};
        // For the terminal, a note on a file written beside its original is prefixed with
        // "converted; ".
        QTest::newRow("beside the original, terminal")
            << beside << kTerminal << false
            << QStringList{
                   "", "",
                   "trip/IMG_1.heic: converted; the original is kept; written beside it as IMG_1.jpg"};
        // With overTarget set, both the dropped text and the note reach the terminal and the
        // window.
        const FileOutcome over = written(QStringLiteral("has 2 frames, and a JPEG file holds one"),
                                         QStringLiteral("larger than 50 KB even at quality 10"), true);
        QTest::newRow("over the target size, terminal")
            << over << kTerminal << false
            << QStringList{"", "trip/IMG_1.heic: converted, but it has 2 frames, and a JPEG file holds one",
                           "trip/IMG_1.heic: converted; larger than 50 KB even at quality 10"};
        // The window says what the terminal says, as a sentence of its own.
        QTest::newRow("over the target size, window")
            << over << kWindow << false
            << QStringList{"", "IMG_1.heic was converted, but it has 2 frames, and a JPEG file holds one.",
                           "IMG_1.heic was converted; larger than 50 KB even at quality 10."};
        QTest::newRow("beside the original, window")
            << beside << kWindow << false
            << QStringList{"", "",
                           "IMG_1.heic was converted; the original is kept; written beside it as IMG_1.jpg."};
        // A plain size note, with neither flag set, stays out of the window.
        QTest::newRow("within the target size, window")
            << written(QString(), QStringLiteral("quality 40 for at most 50 KB")) << kWindow << false
            << QStringList{"", "", ""};
    }
    void sentences()
    {
        QFETCH(FileOutcome, outcome);
        QFETCH(OutcomeReader, reader);
        QFETCH(bool, libraryWords);
        QFETCH(QStringList, said);
        // This is the root that the list and terminal names are made relative to.
        const QDir pictures(QStringLiteral("/pics"));
        const OutcomeSentences sentences = DescribeOutcome(
            outcome, reader,
            [&](const QString& path) {
                // Gives the window the bare file name and every other reader the path below /pics.
                // For example, /pics/trip/IMG_1.jpg becomes IMG_1.jpg for the window and
                // trip/IMG_1.jpg for the others.
                return reader == kWindow ? QFileInfo(path).fileName() : pictures.relativeFilePath(path);
            },
            libraryWords);
        // Comparing all three slots at once makes a stray sentence in any slot fail the row.
        QCOMPARE((QStringList{sentences.failure, sentences.dropped, sentences.note}), said);
    }
};

BRIMVALE_TEST_MAIN(TestOutcomeText)
#include "test_outcometext.moc"
