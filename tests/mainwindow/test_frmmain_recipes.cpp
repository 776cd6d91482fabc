// Recipes in the window: saved from the options, chosen, renamed, deleted, imported, and a chosen recipe's
// conversions making the same files as the command line.
#include "../options/optionsdriver.h"
#include "options/frmoptions.h"
#include "state/recipe.h"
#include "state/sizepresets.h"
#include "widgets/imageviewer.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace brimvale;

namespace
{

// Every file under `folder` with its bytes, to see that nothing changed.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    // Keyed by full path, so two snapshots compare equal only when the same files exist with the
    // same bytes. Hidden files and subfolders are included, so a stray file written anywhere under
    // the folder makes the snapshots differ.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, test::readBytes(path));
    }
    return files;
}

// Returns the combo box texts in order, including the first entry, which the tests expect to read
// "None". The tests compare the list whole, so order and duplicates both count.
QStringList shownRecipes(const frmOptions& dialog)
{
    QStringList names;
    for (int i = 0; i < dialog.cboRecipe->count(); ++i)
        names << dialog.cboRecipe->itemText(i);
    return names;
}

} // namespace

// Each test starts a fresh window in init and stops it in cleanup. m_services answers the window's
// prompts (text, confirmation, open and save file) from queues the test fills before clicking.
// Recipes are read from and written to the recipes folder under m_data.
class TestFrmMainRecipes : public test::WindowTestBase
{
    Q_OBJECT

    QString recipeFolder() const { return QDir(m_data->path()).filePath(QStringLiteral("recipes")); }

    // Clicks Options and lets `drive` work the real dialog; a dialog left open is cancelled.
    bool throughOptions(const std::function<void(frmOptions&)>& drive)
    {
        // Set only once the dialog has been found, so a click that never showed the dialog makes
        // the call return false instead of passing silently.
        bool opened = false;
        // The dialog is modal, so the click below does not return while it is open. A
        // zero-interval timer fires from the dialog's own event loop, which is how drive gets to
        // work on it.
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            // A QPointer, so the visibility check after drive stays valid even if the dialog is
            // destroyed while drive runs.
            QPointer<frmOptions> dialog = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
            // Until the dialog is up there is no modal widget, so the timer keeps firing until one
            // appears.
            if (!dialog)
                return;
            // Stopped before drive runs, so that any event loop started during drive cannot call
            // drive a second time.
            driver.stop();
            opened = true;
            test::showSecondPage(*dialog);
            drive(*dialog);
            // A dialog that drive left open is rejected, so the click can return and its changes
            // are dropped.
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
        driver.start();
        QTest::mouseClick(m_window->btnOptions, Qt::LeftButton);
        // True only if the dialog was seen and no modal widget is left afterwards, that is, the
        // dialog closed.
        return opened && QApplication::activeModalWidget() == nullptr;
    }

    // Saves the choices shown, with the size 64 by 48 typed, as a recipe called `name` through the
    // dialog; its id.
    QString saveRecipe(const QString& name)
    {
        // The new recipe's id is found by difference: the .json files in the recipes folder before
        // and after the save. A recipe that already existed therefore does not count.
        const QStringList before = QDir(recipeFolder()).entryList({QStringLiteral("*.json")});
        // The name prompt raised by the Save Recipe button is answered from this queue, so the
        // name must be queued before the dialog opens.
        m_services->textAnswers.enqueue(name);
        throughOptions([](frmOptions& dialog) {
            // Choosing the own-size preset makes the width and height typed next the ones that are
            // saved.
            test::choose(dialog, PresetIndexForId(QLatin1String(kOwnSizePresetId)));
            test::typeInto(dialog.txtW, QStringLiteral("64"));
            test::typeInto(dialog.txtH, QStringLiteral("48"));
            dialog.btnSaveRecipe->click();
        });
        QStringList after = QDir(recipeFolder()).entryList({QStringLiteral("*.json")});
        for (const QString& file : before)
            after.removeAll(file);
        // Empty when no new file or more than one new file appeared. Otherwise the id is the file
        // name without its extension, e.g. web-small.json gives web-small.
        return after.size() == 1 ? QFileInfo(after.front()).completeBaseName() : QString();
    }

  private Q_SLOTS:
    // Runs before every test, so each test sees a new window and empty fake queues.
    void init() { QVERIFY(startWindow()); }
    void cleanup() { stopWindow(); }

    // A recipe saved in the window holds the choices in force, and once chosen the window's Convert makes
    // every one of its outputs: the same bytes as brimvale-cli --recipe and --chosen-recipe make of the
    // same picture, and the status line and results name each file.
    void chosenRecipeConvertsLikeTheCommandLine()
    {
        // Set directly in the shared state before saving, so the recipe has to take them from the
        // choices in force. The metadata and keepDates checks below depend on this.
        m_state->Extra.metadata = MetadataChoice::RemoveAll;
        m_state->Extra.keepDates = true;
        const QString id = saveRecipe(QStringLiteral("Web small"));
        // The id is derived from the name: "Web small" becomes web-small.
        QCOMPARE(id, QStringLiteral("web-small"));
        RecipeRead saved = ReadRecipeFile(RecipeFilePath(recipeFolder(), id));
        QVERIFY2(saved.recipe, qPrintable(saved.error));
        QCOMPARE(saved.recipe->name, QStringLiteral("Web small"));
        QCOMPARE(saved.recipe->outputs.size(), 1);
        QCOMPARE(saved.recipe->outputs[0].width, 64);
        // Quality 80 is never set by this test, so it comes from the settings the window starts
        // with.
        QCOMPARE(saved.recipe->outputs[0].quality, 80);
        QCOMPARE(saved.recipe->metadata, MetadataChoice::RemoveAll);
        QVERIFY(saved.recipe->keepDates);
        QVERIFY(!saved.recipe->modify);
        // Saving chose nothing: the conversions still follow the options.
        QCOMPARE(m_state->Extra.recipe, QString());

        // Two more outputs, as a recipe made for the command line may have: a box and a WebP thumbnail.
        OutputChoice box = saved.recipe->outputs[0];
        // Both extra outputs are copies of the first. They differ only in the fields set here, so
        // each file's name, size and format below can be traced to these lines.
        box.label = QStringLiteral("box");
        box.fit = FitMode::Within;
        box.width = 40;
        box.height = 40;
        OutputChoice thumb = saved.recipe->outputs[0];
        thumb.label = QStringLiteral("thumb");
        thumb.width = 24;
        thumb.format = QStringLiteral("webp");
        saved.recipe->outputs << box << thumb;
        // SaveRecipe returns an error text, which is empty on success. Saving under the same id
        // rewrites the file the window reads when the recipe is chosen.
        QCOMPARE(SaveRecipe(*saved.recipe, recipeFolder()), QString());

        // None is always listed first, so index 1 is the one saved recipe. OK makes it the chosen
        // recipe.
        QVERIFY(throughOptions([&](frmOptions& dialog) {
            QCOMPARE(shownRecipes(dialog), (QStringList{"None", "Web small"}));
            dialog.cboRecipe->setCurrentIndex(1);
            dialog.btnOK->click();
        }));
        QCOMPARE(m_state->Extra.recipe, id);
        // The choice is also written to system.txt. The command line reads that file below through
        // --settings, which is how --chosen-recipe finds the recipe.
        QCOMPARE(ReadExtraSettings(ExtraSettingsPath(m_data->filePath("system.txt"))).recipe, id);

        QVERIFY(test::writeImage(test::makeTestImage(120, 90), pic("photo.jpg")));
        m_services->openFileAnswers.enqueue(pic("photo.jpg"));
        // Clicking the viewer raises the open dialog, which takes the queued path.
        QTest::mouseClick(m_window->GdViewerPreview, Qt::LeftButton);
        const test::ResultsSeen results =
            test::runClosingResults([this] { QTest::mouseClick(m_window->btnDoIt, Qt::LeftButton); });
        QVERIFY(results.opened);
        // Each output is named BV_, then the picture's name, then _label, with the output's format
        // as the extension.
        const QStringList made{"BV_photo_main.jpg", "BV_photo_box.jpg", "BV_photo_thumb.webp"};
        // lblLCD[2] is the status line. It names the files in the recipe's output order.
        QCOMPARE(m_window->lblLCD[2]->text(), "3 files created: " + made.join(", "));
        QCOMPARE(results.outputs,
                 QStringList({"main: " + pic(made[0]), "box: " + pic(made[1]), "thumb: " + pic(made[2])})
                     .join('\n'));
        QCOMPARE(test::decodedSize(pic(made[0])), QSize(64, 48));
        // Fit within 40 by 40 keeps the 4:3 shape of the 120 by 90 picture. The width is the
        // limit: 40 wide gives 90 * 40 / 120 = 30 high.
        QCOMPARE(test::decodedSize(pic(made[1])), QSize(40, 30));
        const vips::VImage written = vips::VImage::new_from_file(pic(made[2]).toUtf8().constData());
        // The 120 by 90 picture scaled by 24 / 120 = 0.2 gives 24 by 18. The loader name shows
        // that the file really is WebP, not just named .webp.
        QCOMPARE(QSize(written.width(), written.height()), QSize(24, 18));
        QCOMPARE(QString::fromUtf8(written.get_string("vips-loader")), QStringLiteral("webpload"));

        // The command line on a copy of the picture, with the window's settings file: the same files.
        for (const QStringList& choice :
             {QStringList{"--recipe", "Web small"}, QStringList{"--chosen-recipe"}}) {
            // Each run works on its own copy in a fresh folder. The tool writes beside the copy
            // under the same names, and the window's files are left in place for the comparison.
            QTemporaryDir cliDir;
            QVERIFY(QFile::copy(pic("photo.jpg"), cliDir.filePath("photo.jpg")));
            QProcess cli;
            cli.start(QStringLiteral(BRIMVALE_CLI),
                      QStringList{"--settings", m_data->filePath("system.txt")} + choice +
                          QStringList{cliDir.filePath("photo.jpg")});
            // Allows 60 seconds. A timeout or a nonzero exit fails the test with the tool's error
            // output.
            QVERIFY(cli.waitForFinished(60000));
            QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
            for (const QString& name : made)
                QCOMPARE(test::readBytes(cliDir.filePath(name)), test::readBytes(pic(name)));
        }
    }

    // A folder converted with a recipe gets every output of every picture, each listed in the results.
    void chosenRecipeConvertsAFolder()
    {
        // Written straight into the recipes folder and chosen by setting the state, without going
        // through the dialog.
        Recipe recipe;
        recipe.id = QStringLiteral("two");
        recipe.name = QStringLiteral("Two sizes");
        OutputChoice large;
        large.label = QStringLiteral("large");
        large.width = 50;
        // small copies large and changes only its label and width.
        OutputChoice small = large;
        small.label = QStringLiteral("small");
        small.width = 20;
        recipe.outputs = {large, small};
        QCOMPARE(SaveRecipe(recipe, recipeFolder()), QString());
        m_state->Extra.recipe = recipe.id;
        for (const char* name : {"a.png", "b.jpg"})
            QVERIFY(test::writeImage(test::makeTestImage(100, 80), pic(name)));
        // The folder dialog opened by btnFolder is answered with the pictures folder.
        m_services->folderAnswers.enqueue(m_pics->path());
        QTest::mouseClick(m_window->btnFolder, Qt::LeftButton);
        const test::ResultsSeen results = test::runClosingResults([this] {
            QTest::mouseClick(m_window->btnDoIt, Qt::LeftButton);
            // Waits first for the batch to start and then for it to end (up to 120 seconds), so
            // the results window that opens at the end is caught.
            QTRY_VERIFY_WITH_TIMEOUT(m_window->batchRunning(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->batchRunning(), 120000);
        });
        QVERIFY2(results.opened, qPrintable(m_services->messages.join('\n')));
        // Two pictures times two outputs gives 4 images.
        QVERIFY2(results.summary.contains("4 images converted"), qPrintable(results.summary));
        const QStringList lines = results.outputs.split('\n');
        QCOMPARE(lines.size(), 4);
        for (const QString& line : lines) {
            // Each line reads label, then ": ", then a path relative to the pictures folder.
            // section(": ", 1) takes everything after the first separator.
            const QString relative = line.section(": ", 1);
            QVERIFY2(QFileInfo::exists(QDir(m_pics->path()).filePath(relative)), qPrintable(line));
            // Widths 50 and 20 come from the two outputs. Heights are not checked.
            const int width = line.startsWith("large: ") ? 50 : 20;
            QCOMPARE(test::decodedSize(QDir(m_pics->path()).filePath(relative)).width(), width);
        }
    }

    // Rename keeps the id (the file and the window's choice stay valid); Delete asks once and removes only
    // on yes.
    void renameAndDelete()
    {
        // The name "Mail" gives the id mail, which later checks use to find the file.
        const QString id = saveRecipe(QStringLiteral("Mail"));
        QCOMPARE(id, QStringLiteral("mail"));
        QVERIFY(throughOptions([&](frmOptions& dialog) {
            dialog.cboRecipe->setCurrentIndex(1);
            // The rename prompt's answer is queued before the click. The prompt must open with the
            // current name as its initial text.
            m_services->textAnswers.enqueue(QStringLiteral("Mail, 300 KB"));
            dialog.btnRenameRecipe->click();
            QCOMPARE(m_services->textRequests.last().initial, QStringLiteral("Mail"));
            QCOMPARE(shownRecipes(dialog), (QStringList{"None", "Mail, 300 KB"}));
            // The entry's data is the id, which rename leaves as mail, so the file path and the
            // window's choice still hold.
            QCOMPARE(dialog.cboRecipe->currentData().toString(), id);

            // A No answer: the confirmation is asked exactly once, and the file stays.
            m_services->confirmAnswers.enqueue(false);
            dialog.btnDeleteRecipe->click();
            QCOMPARE(m_services->confirmRequests.size(), 1);
            QCOMPARE(m_services->confirmRequests.last().lines, QStringList{"Mail, 300 KB"});
            QVERIFY(QFileInfo::exists(RecipeFilePath(recipeFolder(), id)));

            m_services->confirmAnswers.enqueue(true);
            dialog.btnDeleteRecipe->click();
            QCOMPARE(m_services->confirmRequests.size(), 2);
            QVERIFY(!QFileInfo::exists(RecipeFilePath(recipeFolder(), id)));
            // Deleting the only recipe leaves just None, and Delete is disabled because there is
            // nothing left to act on.
            QCOMPARE(shownRecipes(dialog), QStringList{"None"});
            QVERIFY(!dialog.btnDeleteRecipe->isEnabled());
        }));
        // Read again after the dialog has been cancelled by throughOptions, the file is still
        // gone, so cancelling the dialog does not bring back a deleted recipe.
        const RecipeRead renamed = ReadRecipeFile(RecipeFilePath(recipeFolder(), id));
        QVERIFY(!renamed.recipe);
    }

    // Export writes the recipe's file as it is; an import of a damaged or newer file says the reader's
    // reason and changes nothing.
    void exportAndRefusedImports()
    {
        const QString id = saveRecipe(QStringLiteral("Keep"));
        const QString exported = m_pics->filePath("keep-copy.json");
        // The save dialog's answer gives the export target, which lies outside the data folder.
        m_services->saveFileAnswers.enqueue(exported);
        QVERIFY(throughOptions([&](frmOptions& dialog) {
            dialog.cboRecipe->setCurrentIndex(1);
            dialog.btnExportRecipe->click();
        }));
        // Equal byte for byte: the export copies the stored file as it is.
        QCOMPARE(test::readBytes(exported), test::readBytes(RecipeFilePath(recipeFolder(), id)));

        // Three files, each refused for a different reason: JSON cut off inside the outputs array,
        // a version above the reader's, and a negative width. reason is a fragment the error
        // message must contain.
        const struct {
            const char* file;
            QByteArray bytes;
            const char* reason;
        } refused[] = {
            {"cut.json", R"({"version": 1, "id": "cut", "name": "Cut", "outputs": [)", "is damaged"},
            {"newer.json", R"({"version": 99, "id": "newer", "name": "Newer", "outputs": []})",
             "newer version"},
            {"bad.json",
             R"({"version": 1, "id": "bad", "name": "Bad", "outputs": [{"label": "x", "width": -3}]})",
             "\"width\" is not"},
        };
        for (const auto& entry : refused) {
            const QString path = m_pics->filePath(entry.file);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry.bytes);
            file.close();
            // The snapshot is taken after the file is written into m_pics, so it only catches
            // files that the import adds to or changes in the data folder.
            const QMap<QString, QByteArray> before = filesUnder(m_data->path());
            // Cleared, so the single message counted below belongs to this import.
            m_services->messages.clear();
            m_services->openFileAnswers.enqueue(path);
            QStringList shown;
            QVERIFY(throughOptions([&](frmOptions& dialog) {
                dialog.btnImportRecipe->click();
                shown = shownRecipes(dialog);
            }));
            QCOMPARE(m_services->messages.size(), 1);
            QVERIFY2(m_services->messages[0].startsWith("The recipe could not be imported: ") &&
                         m_services->messages[0].contains(entry.reason),
                     qPrintable(m_services->messages[0]));
            // Only Keep is listed, so a refused import adds no entry.
            QCOMPARE(shown, (QStringList{"None", "Keep"}));
            QCOMPARE(filesUnder(m_data->path()), before);
        }
    }
};

BRIMVALE_TEST_MAIN(TestFrmMainRecipes)
#include "test_frmmain_recipes.moc"
