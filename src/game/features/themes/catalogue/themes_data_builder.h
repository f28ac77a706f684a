#pragma once

#include "game/features/themes/catalogue/customization.h"

#include <vector>

/// The items that come with the game. The first of each list is the default.
namespace tavrin::cindra::themes_data_builder {

std::vector<Customization> BuildLocalBackgrounds();
std::vector<Customization> BuildLocalCardBacks();
std::vector<Customization> BuildLocalCardFaces();

} // namespace tavrin::cindra::themes_data_builder
