/*
 * Makes the built-in lists from a code prefix, a count and the numbers that are not free. Codes
 * count from 0, so the backgrounds run from "background_0" to "background_37", and "background_4"
 * is premium.
 */
#include "game/features/themes/catalogue/themes_data_builder.h"

#include <set>

namespace tavrin::cindra::themes_data_builder {
namespace {

std::vector<Customization> BuildList(const std::string& prefix, int count, const std::set<int>& premium) {
    std::vector<Customization> items(count);
    for (int number = 0; number < count; ++number) {
        items[number].set_code(prefix + std::to_string(number));
        items[number].set_is_free(!premium.contains(number));
    }
    return items;
}

} // namespace

// Keep 0 out of the premium numbers: the first item is the default that replaces a lapsed pick, so
// it has to be free.
std::vector<Customization> BuildLocalBackgrounds() {
    const std::set premiumBackgrounds{4, 7, 8, 9, 10, 16, 17, 18, 21, 22, 28, 29};
    return BuildList("background_", 38, premiumBackgrounds);
}

std::vector<Customization> BuildLocalCardBacks() {
    const std::set premiumCardBacks{7, 8, 9, 16, 17, 18, 19, 20, 25, 26, 27, 28, 29};
    return BuildList("cardback_", 30, premiumCardBacks);
}

std::vector<Customization> BuildLocalCardFaces() {
    return BuildList("cardface_", 6, {});
}

} // namespace tavrin::cindra::themes_data_builder
