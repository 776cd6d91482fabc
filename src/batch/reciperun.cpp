/*
 * Turns the window's shared state into a recipe and into a command-line request, so a recipe saved
 * from the window and a run planned from it start from the same conversion settings.
 * RecipeFromState reads the settings once through ConversionSettingsFromState and copies them
 * field by field into one output and the recipe's other choices. RecipeRequest starts a request
 * from those same settings, then lets cli::FollowRecipe overwrite what the recipe carries.
 */
#include "batch/reciperun.h"

#include "convert/conversion.h"
#include "convert/watermark.h"

namespace brimvale
{

Recipe RecipeFromState(const SharedState& state, const QString& id, const QString& name)
{
    const ConversionSettings settings = ConversionSettingsFromState(state);
    Recipe recipe;
    recipe.id = id;
    recipe.name = name;
    OutputChoice output;
    output.label = QStringLiteral("main");
    output.width = settings.width;
    output.height = settings.height;
    output.quality = settings.quality;
    output.maxKb = settings.extra.maxKb;
    output.neverEnlarge = settings.extra.neverEnlarge;
    output.smallerPng = settings.extra.smallerPng;
    // The recipe gets exactly one output, replacing whatever list a new Recipe holds.
    recipe.outputs = {output};
    recipe.metadata = settings.extra.metadata;
    if (settings.watermark) {
        const WatermarkSettings& mark = *settings.watermark;
        recipe.watermark.on = true;
        recipe.watermark.text = mark.text;
        recipe.watermark.font = mark.font;
        recipe.watermark.sizePoints = mark.sizePoints;
        recipe.watermark.color = mark.color;
        recipe.watermark.angle = mark.angle;
        recipe.watermark.xPercent = mark.xPercent;
        recipe.watermark.yPercent = mark.yPercent;
        // Bold and italic are read straight from the state; any non-zero number turns them on.
        recipe.watermark.bold = state.WatermarkBold.toNumber() != 0;
        recipe.watermark.italic = state.WatermarkItalic.toNumber() != 0;
    }
    // Only the exact flag "m" means modify; any other value, the empty one included, makes new
    // files.
    recipe.modify = state.ModifyFlag == QLatin1String("m");
    recipe.keepReplacedInTrash = settings.extra.keepReplacedInTrash;
    recipe.outputFolder = settings.extra.outputFolder;
    recipe.keepDates = settings.extra.keepDates;
    recipe.logo = settings.extra.logo;
    recipe.namePattern = settings.extra.namePattern;
    recipe.includeSubfolders = settings.extra.includeSubfolders;
    recipe.keepStructure = settings.extra.keepStructure;
    return recipe;
}

cli::Request RecipeRequest(const SharedState& state, const Recipe& recipe, const QStringList& inputs)
{
    cli::Request request;
    request.settings = ConversionSettingsFromState(state);
    request.modify = state.ModifyFlag == QLatin1String("m");
    request.inputs = inputs;
    // FollowRecipe runs last, so the recipe's outputs, watermark, mode and folders replace what
    // was just taken from the state.
    cli::FollowRecipe(recipe, request);
    return request;
}

} // namespace brimvale
