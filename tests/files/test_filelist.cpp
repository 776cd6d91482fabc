/*
 * Checks FileList, which returns the names in a folder that match ImagePatterns, sorted.
 * Extensions match whatever their case, and a folder is never listed even when its name matches.
 * When the third argument is true, hidden files are left out. A folder that cannot be read gives
 * an empty list and a false ok flag.
 */
#include "coretestsupport.h"
#include "files/filelist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace brimvale;

class TestFileList : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void matchesPatternsCaseInsensitivelySorted()
    {
        QTemporaryDir dir;
        for (const char* name :
             {"b.JPG", "a.jpeg", "c.Png", "notes.txt", ".hidden.jpg", "d.tiff", "e.gif.bak"}) {
            QFile f(dir.filePath(QString::fromUtf8(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // A folder whose name matches a pattern must still be left out.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
        QCOMPARE(FileList(dir.path(), ImagePatterns(), true),
                 QStringList({"a.jpeg", "b.JPG", "c.Png", "d.tiff"}));
        QCOMPARE(FileList(dir.path(), ImagePatterns(), false),
                 QStringList({".hidden.jpg", "a.jpeg", "b.JPG", "c.Png", "d.tiff"}));
    }

    void unreadableFolderGivesNothing()
    {
        // ok starts true so the check proves FileList clears it rather than leaving it untouched.
        bool ok = true;
        QVERIFY(FileList(QStringLiteral("/no/such/folder"), ImagePatterns(), false, &ok).isEmpty());
        QVERIFY(!ok);
    }
};

BRIMVALE_TEST_MAIN(TestFileList)
#include "test_filelist.moc"
