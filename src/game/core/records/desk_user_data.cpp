/*
 * Stores the level-map record through the shared format, leaving out the last described field, the
 * callback DeckDataUpdated.
 */
#include "game/core/records/desk_user_data.h"

#include "game/core/records/record_format.h"

namespace tavrin::cindra {

std::vector<std::string> DeskUserData::Save() const {
    return record_format::SaveFields<1>(*this);
}

void DeskUserData::Load(std::span<const std::string> lines) {
    record_format::LoadFields(*this, lines);
}

} // namespace tavrin::cindra
