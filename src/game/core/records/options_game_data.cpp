/*
 * Stores the settings through the shared record format; no field is left out, so their order is
 * free.
 */
#include "game/core/records/options_game_data.h"

#include "game/core/records/record_format.h"

namespace tavrin::cindra {

std::vector<std::string> OptionsGameData::Save() const {
    return record_format::SaveFields(*this);
}

void OptionsGameData::Load(std::span<const std::string> lines) {
    record_format::LoadFields(*this, lines);
}

} // namespace tavrin::cindra
