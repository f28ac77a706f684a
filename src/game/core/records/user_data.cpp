/*
 * Resets, saves and loads the statistics by walking their described fields, so a field left out of
 * `BOOST_DESCRIBE_STRUCT` is neither cleared nor stored.
 */
#include "game/core/records/user_data.h"

#include "game/core/records/record_format.h"

namespace tavrin::cindra {

void UserData::Clear() {
    boost::mp11::mp_for_each<record_format::Fields<UserData>>([this](auto field) { this->*field.pointer = 0; });
}

std::vector<std::string> UserData::Save() const {
    return record_format::SaveFields(*this);
}

void UserData::Load(std::span<const std::string> lines) {
    record_format::LoadFields(*this, lines);
}

} // namespace tavrin::cindra
