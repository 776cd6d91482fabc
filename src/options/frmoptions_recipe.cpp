// The options dialog's recipes: the one the conversions follow, and saving, renaming, deleting, exporting
// and importing them. A recipe is found by its id, never by its place in the list or its name.
#include "batch/reciperun.h"
#include "options/frmoptions.h"
#include "state/recipe.h"
#include "state/sharedstate.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <tuple>

namespace brimvale
{

namespace
{

// Gives the file dialog filter, with the translated word "Recipe" followed by "(*.json)".
QString recipeFilter()
{
    return frmOptions::tr("Recipe (%1)").arg(QStringLiteral("*.json"));
}

} // namespace

// Returns the "recipes" folder inside the folder that holds m_settingsFile. For example, a
// settings file in folder X gives X/recipes.
QString frmOptions::recipeFolder() const
{
    // Beside the settings file, where the command line looks for them too.
    return QFileInfo(m_settingsFile).dir().filePath(QStringLiteral("recipes"));
}

// Builds the recipe group in frm2: a combo across all six grid columns, with the five buttons
// below it in two rows.
QGroupBox* frmOptions::buildRecipeSection()
{
    frmRecipe = new QGroupBox(tr("Recipe"), frm2);
    frmRecipe->setObjectName(QStringLiteral("frmRecipe"));
    auto* grid = new QGridLayout(frmRecipe);
    cboRecipe = new QComboBox(frmRecipe);
    cboRecipe->setObjectName(QStringLiteral("cboRecipe"));
    cboRecipe->setAccessibleName(tr("Recipe"));
    cboRecipe->setAccessibleDescription(
        tr("The outputs, size, type and other choices the conversions follow; None follows the choices of "
           "this dialog"));
    cboRecipe->setToolTip(cboRecipe->accessibleDescription());
    grid->addWidget(cboRecipe, 0, 0, 1, 6);
    // Each entry holds a reference to the member pointer, so the loop below creates the dialog's
    // buttons in place, along with each button's slot and grid cell.
    const struct {
        QPushButton*& button;
        const char* name;
        QString caption;
        void (frmOptions::*handler)();
        int row;
        int column;
    } buttons[] = {
        {btnSaveRecipe, "btnSaveRecipe", tr("Save as recipe…"), &frmOptions::btnSaveRecipe_Click, 1, 0},
        {btnRenameRecipe, "btnRenameRecipe", tr("Rename…"), &frmOptions::btnRenameRecipe_Click, 1, 3},
        {btnDeleteRecipe, "btnDeleteRecipe", tr("Delete"), &frmOptions::btnDeleteRecipe_Click, 2, 0},
        {btnExportRecipe, "btnExportRecipe", tr("Export…"), &frmOptions::btnExportRecipe_Click, 2, 2},
        {btnImportRecipe, "btnImportRecipe", tr("Import…"), &frmOptions::btnImportRecipe_Click, 2, 4},
    };
    for (const auto& entry : buttons) {
        entry.button = new QPushButton(entry.caption, frmRecipe);
        entry.button->setObjectName(QLatin1String(entry.name));
        // The first row's two buttons share it, the second row's three theirs.
        grid->addWidget(entry.button, entry.row, entry.column, 1, entry.row == 1 ? 3 : 2);
        connect(entry.button, &QPushButton::clicked, this, entry.handler);
    }
    // Only a chosen recipe can be renamed, deleted or exported.
    connect(cboRecipe, &QComboBox::currentIndexChanged, this, [this](int index) {
        for (QPushButton* button : {btnRenameRecipe, btnDeleteRecipe, btnExportRecipe})
            button->setEnabled(index > 0);
    });
    return frmRecipe;
}

// Rebuilds the list from the recipe folder on every call, with "None" first, and selects the given
// id. An empty id, or an id no longer on disk (findData gives -1), falls back to "None". Signals
// are blocked, so the index lambda does not run; that is why the three buttons are enabled by hand
// at the end.
void frmOptions::showRecipes(const QString& id)
{
    const QSignalBlocker quiet(cboRecipe);
    cboRecipe->clear();
    cboRecipe->addItem(tr("None"), QString());
    for (const Recipe& recipe : LoadRecipes(recipeFolder()).recipes)
        cboRecipe->addItem(recipe.name, recipe.id);
    const int index = id.isEmpty() ? 0 : cboRecipe->findData(id);
    cboRecipe->setCurrentIndex(std::max(0, index));
    for (QPushButton* button : {btnRenameRecipe, btnDeleteRecipe, btnExportRecipe})
        button->setEnabled(cboRecipe->currentIndex() > 0);
}

void frmOptions::btnSaveRecipe_Click()
{
    const std::optional<QString> asked =
        m_services.AskText(this, tr("Save as recipe"), tr("Name of the new recipe:"), QString());
    // A cancelled prompt, or a name of only spaces, does nothing.
    if (!asked || asked->trimmed().isEmpty())
        return;
    // The choices shown, as "set options" would store them, without storing them yet: Cancel still
    // leaves everything as it was.
    const auto stored = [](SharedState& state) {
        // std::tie returns references into the state, so assigning a tuple to stored(m_state)
        // writes all these fields back at once.
        return std::tie(state.NewWidth, state.NewHeight, state.SizeCaption, state.Quality, state.ModifyFlag,
                        state.KeepAspect, state.WatermarkOn, state.WatermarkFont, state.WatermarkText,
                        state.WatermarkColor, state.WatermarkSize, state.WatermarkAngle, state.WatermarkX,
                        state.WatermarkY, state.WatermarkBold, state.WatermarkItalic, state.Extra);
    };
    // make_tuple stores copies of the values, so kept still holds the earlier choices after
    // storeShownChoices overwrites the state.
    const auto kept =
        std::apply([](const auto&... field) { return std::make_tuple(field...); }, stored(m_state));
    // The current recipe is remembered so that it can be reselected after the list is reloaded.
    const QString chosen = cboRecipe->currentData().toString();
    // If the shown choices cannot be stored, the state is put back and nothing is saved.
    if (!storeShownChoices()) {
        stored(m_state) = kept;
        return;
    }
    // The ids already in the folder are handed to NewRecipeId together with the asked name.
    QStringList taken;
    for (const Recipe& recipe : LoadRecipes(recipeFolder()).recipes)
        taken << recipe.id;
    // The id is made from the name as typed, while the recipe's shown name is trimmed.
    const Recipe recipe = RecipeFromState(m_state, NewRecipeId(*asked, taken), asked->trimmed());
    // The state is restored as soon as the recipe has captured it, before saving, so a failed save
    // also leaves the state as it was.
    stored(m_state) = kept;
    if (const QString problem = SaveRecipe(recipe, recipeFolder()); !problem.isEmpty()) {
        m_services.Message(this, tr("The recipe could not be saved: %1.").arg(problem));
        return;
    }
    // The list is reloaded with the earlier choice selected, not the new recipe.
    showRecipes(chosen);
}

// The recipe is read from its file by id, so the current name the prompt starts with comes from
// disk, not from the combo text.
void frmOptions::btnRenameRecipe_Click()
{
    const QString id = cboRecipe->currentData().toString();
    if (id.isEmpty())
        return;
    RecipeRead read = ReadRecipeFile(RecipeFilePath(recipeFolder(), id));
    if (!read.recipe) {
        m_services.Message(this, tr("The recipe could not be renamed: %1.").arg(read.error));
        return;
    }
    const std::optional<QString> asked =
        m_services.AskText(this, tr("Rename recipe"), tr("New name of the recipe:"), read.recipe->name);
    if (!asked || asked->trimmed().isEmpty())
        return;
    // The id, and so the file and every reference to it, stays as it is.
    read.recipe->name = asked->trimmed();
    if (const QString problem = SaveRecipe(*read.recipe, recipeFolder()); !problem.isEmpty()) {
        m_services.Message(this, tr("The recipe could not be renamed: %1.").arg(problem));
        return;
    }
    showRecipes(id);
}

// Deletes the chosen recipe after a confirmation that lists its shown name. Once it is deleted,
// the list falls back to "None".
void frmOptions::btnDeleteRecipe_Click()
{
    const QString id = cboRecipe->currentData().toString();
    if (id.isEmpty())
        return;
    if (!m_services.ConfirmList(this, tr("Delete recipe"), tr("This recipe will be deleted:"),
                                {cboRecipe->currentText()}, tr("Delete")))
        return;
    if (const QString problem = DeleteRecipe(recipeFolder(), id); !problem.isEmpty()) {
        m_services.Message(this, tr("The recipe could not be deleted: %1.").arg(problem));
        return;
    }
    showRecipes(QString());
}

// Exports the chosen recipe, offering its id plus ".json" as the file name. A cancelled save
// dialog does nothing.
void frmOptions::btnExportRecipe_Click()
{
    const QString id = cboRecipe->currentData().toString();
    if (id.isEmpty())
        return;
    const std::optional<QString> destination = m_services.SaveFile(
        this, tr("Export the recipe"), recipeFilter(), QStringLiteral("json"), id + QStringLiteral(".json"));
    if (!destination)
        return;
    if (const QString problem = ExportRecipe(recipeFolder(), id, *destination); !problem.isEmpty())
        m_services.Message(this, tr("The recipe could not be exported: %1.").arg(problem));
}

// Imports a recipe into the folder, then reloads the list with the current choice still selected
// rather than the imported recipe.
void frmOptions::btnImportRecipe_Click()
{
    const QString source = m_services.OpenFile(this, tr("Import a recipe"), recipeFilter());
    if (source.isEmpty())
        return;
    // A damaged or newer file is refused with the reader's reason; nothing of the folder changes.
    const RecipeRead imported = ImportRecipe(source, recipeFolder());
    if (!imported.recipe) {
        m_services.Message(this, tr("The recipe could not be imported: %1.").arg(imported.error));
        return;
    }
    showRecipes(cboRecipe->currentData().toString());
}

} // namespace brimvale
