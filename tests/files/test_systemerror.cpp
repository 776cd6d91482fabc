#include "coretestsupport.h"
#include "files/systemerror.h"

#include <cerrno>

using namespace brimvale;

// A reason is said in the same words wherever a file fails; only a missing path and the few errors that
// mean something else to a reader than to a writer are said according to what was being done.
class TestSystemError : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void words_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("writing");
        QTest::addColumn<QString>("reading");
        QTest::newRow("ENOENT") << int(ENOENT) << "the folder is no longer there"
                                << "no such file";
        QTest::newRow("ENOTDIR") << int(ENOTDIR) << "the folder is no longer there"
                                 << "no such file";
        QTest::newRow("EIO") << int(EIO) << "the disk could not be written"
                             << "a disk error";
        QTest::newRow("EISDIR") << int(EISDIR) << "is a directory"
                                << "a folder";
        QTest::newRow("ELOOP") << int(ELOOP) << "too many levels of symbolic links"
                               << "symbolic link loop";
        QTest::newRow("EACCES") << int(EACCES) << "permission denied"
                                << "permission denied";
        QTest::newRow("EPERM") << int(EPERM) << "permission denied"
                               << "permission denied";
        QTest::newRow("EROFS") << int(EROFS) << "read-only"
                               << "read-only";
        QTest::newRow("ENOSPC") << int(ENOSPC) << "the disk is full"
                                << "the disk is full";
        QTest::newRow("ENAMETOOLONG") << int(ENAMETOOLONG) << "the name is too long"
                                      << "the name is too long";
        QTest::newRow("EMFILE") << int(EMFILE) << "too many files are open"
                                << "too many files are open";
        QTest::newRow("ENOMEM") << int(ENOMEM) << "not enough memory"
                                << "not enough memory";
        // A rare one keeps the system's words, in lower case like the rest, whatever was being done.
        QTest::newRow("EXDEV") << int(EXDEV) << "invalid cross-device link"
                               << "invalid cross-device link";
    }
    void words()
    {
        QFETCH(int, code);
        QTEST(SystemErrorWords(code), "writing");
        QTEST(SystemErrorWords(code, FileAction::Write), "writing");
        QTEST(SystemErrorWords(code, FileAction::Read), "reading");
    }
};

BRIMVALE_TEST_MAIN(TestSystemError)
#include "test_systemerror.moc"
