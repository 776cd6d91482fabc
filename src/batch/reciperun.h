#pragma once

#include "batch/batchengine.h"
#include "cli/commandline.h"
#include "state/recipe.h"
#include "state/sharedstate.h"

#include <QString>
#include <QStringList>

namespace brimvale
{

// The choices in force in the window as a recipe named `name` with the id `id`: the size, quality,
// file-size limit and never-enlarge as its one output (labelled "main", each picture keeping its type),
// the metadata choice, watermark, new or modify, Trash, output folder, file dates and logo.
Recipe RecipeFromState(const SharedState& state, const QString& id, const QString& name);

// The run of `recipe` over `inputs` (pictures and folders) as the command line plans it: the request
// starts from the window's settings, as the command line's starts from the same system.txt and
// brimvale.conf, and then follows the recipe (cli::FollowRecipe), so both make the same files.
cli::Request RecipeRequest(const SharedState& state, const Recipe& recipe, const QStringList& inputs);

} // namespace brimvale
