/*
 * Loads the Battle scene by name when play is clicked.
 */
#include "menus/HomeCtrl.hpp"

#include "engine/core/World.hpp"

void HomeCtrl::OnClickPlay() { world().scenes().LoadScene("Battle"); }
