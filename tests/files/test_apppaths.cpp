/*
 * Checks where AppPaths::ForProgramFolder puts settings, recipes and scratch data for each pairing
 * of an installed-looking program folder and a writable one. Each row builds a temporary bin
 * folder, adds a desktop entry file when the row is installed, and removes write rights when it is
 * not writable. Only the writable, not-installed layout keeps everything in bin. Every other
 * layout must use the user's config and cache folders, taken from XDG_CONFIG_HOME and
 * XDG_CACHE_HOME, create them, and leave bin empty.
 */
#include "coretestsupport.h"
#include "files/apppaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

using namespace brimvale;

class TestAppPaths : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    void ownFolderOnlyForBuildTreesAndPortableCopies_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("usesProgramFolder");
        QTest::newRow("build tree or portable copy") << false << true << true;
        QTest::newRow("installed where the user may write (root, ~/.local)") << true << true << false;
        QTest::newRow("installed read-only") << true << false << false;
        QTest::newRow("read-only copy") << false << false << false;
    }

    void ownFolderOnlyForBuildTreesAndPortableCopies()
    {
        QFETCH(bool, installed);
        QFETCH(bool, writable);
        QFETCH(bool, usesProgramFolder);
        if (!writable && ::geteuid() == 0)
            QSKIP("root may write into read-only folders, so this layout cannot be made here");

        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        if (installed) {
            // BRIMVALE_DESKTOP_ENTRY_FROM_BIN is a path relative to bin, so its parent folders are
            // made first by the mkpath below.
            const QString entry = QDir(bin).filePath(QStringLiteral(BRIMVALE_DESKTOP_ENTRY_FROM_BIN));
            QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
            QFile file(entry);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Owner read and execute without write makes bin unwritable while still letting
        // ForProgramFolder look inside it.
        if (!writable)
            QVERIFY(QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner));

        const AppPaths paths = AppPaths::ForProgramFolder(bin);
        // Write rights come back straight after the call, before any check can end the test, so
        // QTemporaryDir can still remove bin and what it holds.
        QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        if (usesProgramFolder) {
            QCOMPARE(paths.settingsFile, QDir(bin).filePath(QStringLiteral("system.txt")));
            QCOMPARE(paths.dataFolder, bin);
            // The recipes live beside the settings, wherever those are.
            QCOMPARE(paths.recipeFolder, QDir(bin).filePath(QStringLiteral("recipes")));
            return;
        }
        // The user's folders (pinned by the test environment) are used and made ready; the program's
        // own folder is left exactly as it was.
        const QString config = QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME"));
        const QString cache = QDir::cleanPath(qEnvironmentVariable("XDG_CACHE_HOME"));
        // An empty variable would turn the prefix below into "/", which any absolute path starts
        // with, so both must be set.
        QVERIFY(!config.isEmpty() && !cache.isEmpty());
        QVERIFY2(paths.settingsFile.startsWith(config + QLatin1Char('/')), qPrintable(paths.settingsFile));
        QVERIFY(paths.settingsFile.endsWith(QLatin1String("/system.txt")));
        QCOMPARE(paths.recipeFolder, QFileInfo(paths.settingsFile).dir().filePath(QStringLiteral("recipes")));
        QVERIFY(QFileInfo(QFileInfo(paths.settingsFile).path()).isDir());
        QVERIFY2(paths.dataFolder.startsWith(cache + QLatin1Char('/')), qPrintable(paths.dataFolder));
        QVERIFY(QFileInfo(paths.dataFolder).isDir());
        // Preview and capture files are derived from dataFolder.
        QVERIFY(paths.previewFile(QStringLiteral("jpg")).startsWith(paths.dataFolder));
        QVERIFY(paths.captureFile().startsWith(paths.dataFolder));
        // Hidden is included so a dot-file left in bin would also fail the test.
        QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

BRIMVALE_TEST_MAIN(TestAppPaths)
#include "test_apppaths.moc"
