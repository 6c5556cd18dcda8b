#pragma once

/** Which of the recipes tab's two workspaces is shown. The numbers are stored in layout keys. */
enum class RecipeWorkspace : int {
    /** Production recipes tied to the inventory ("recipes_autosave.json"). */
    MyRecipes = 0,
    /** Design-only recipes on the whole catalog ("recipe_lab_autosave.json"). */
    RecipeLab = 1,
};
