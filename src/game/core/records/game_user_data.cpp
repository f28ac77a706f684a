#include "game/core/records/game_user_data.h"

#include "game/core/records/record_format.h"

namespace tavrin::cindra {

std::vector<std::string> GameUserData::Save() const {
    return record_format::SaveFields<1>(*this);
}

void GameUserData::Load(std::span<const std::string> lines) {
    // The saved game is JSON, commas and all.
    record_format::LoadFields(*this, lines, record_format::ValueEnd::EndOfLine);
}

} // namespace tavrin::cindra
