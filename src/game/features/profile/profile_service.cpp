/*
 * Serves the player's profile in two ways, through calls to the game server or from two
 * preferences without any network.
 */
#include "game/features/profile/profile_service.h"

#include "engine/preferences.h"

namespace tavrin::cindra {
namespace {

using Profile = IProfileService::Profile;

// Builds a new message at each call, so a reply handed out earlier does not change with a later
// save.
Reply<Profile> StoredProfile() {
    auto profile = std::make_shared<Profile>();
    profile->set_name(Preferences::Instance().GetString("Name"));
    profile->set_country(Preferences::Instance().GetString("Country"));
    return profile;
}

} // namespace

Task<Reply<Profile>> ProfileService::SaveProfileAsync(proto::game::ProfileSaveRequest request) {
    return Call<Profile>(ProfileConstants::SaveProfileUrl, request);
}

Task<Reply<Profile>> ProfileService::GetProfileAsync() {
    return Call<Profile>(ProfileConstants::GetProfileUrl);
}

SandboxProfileService::SandboxProfileService() : m_Profile(StoredProfile()) {}

Task<Reply<Profile>> SandboxProfileService::SaveProfileAsync(proto::game::ProfileSaveRequest request) {
    Preferences::Instance().SetString("Country", request.country());
    Preferences::Instance().SetString("Name", request.name());
    // Reads the preferences back, so this reply carries the new values, while m_Profile stays as
    // it was read at construction.
    co_return StoredProfile();
}

Task<Reply<Profile>> SandboxProfileService::GetProfileAsync() {
    co_return m_Profile;
}

} // namespace tavrin::cindra
