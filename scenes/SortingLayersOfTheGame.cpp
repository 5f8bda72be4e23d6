/*
 * Hands the engine the layer names in kOrder's sequence, copied into strings.
 */
#include "scenes/SortingLayersOfTheGame.hpp"

#include <string>
#include <vector>

#include "engine/render/SortingLayers.hpp"

void battle_layers::Apply() {
  std::vector<std::string> names(std::begin(kOrder), std::end(kOrder));
  engine::SortingLayers::Set(names);
}
