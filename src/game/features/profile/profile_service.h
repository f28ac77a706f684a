#pragma once

#include "game/features/profile/base_service.h"

#include <profile.pb.h>

namespace tavrin::cindra {

struct ProfileConstants {
    static constexpr char GetProfileUrl[] = "/game/api/v1/profile/get-profile";
    static constexpr char SaveProfileUrl[] = "/game/api/v1/profile/save-profile";
};

/// The name and country under which the player appears in the league.
class IProfileService {
public:
    using Profile = proto::game::ProfileResponse;

    virtual ~IProfileService() = default;

    virtual Task<Reply<Profile>> SaveProfileAsync(proto::game::ProfileSaveRequest request) = 0;
    virtual Task<Reply<Profile>> GetProfileAsync() = 0;
};

class ProfileService final : public IProfileService, BaseService {
public:
    explicit ProfileService(pelk::IHttpClient& client) : BaseService(client) {}

    Task<Reply<Profile>> SaveProfileAsync(proto::game::ProfileSaveRequest request) override;
    Task<Reply<Profile>> GetProfileAsync() override;
};

/// Keeps the profile in the preferences, for work without a server. It answers with what was stored when it was made.
class SandboxProfileService final : public IProfileService {
public:
    SandboxProfileService();

    Task<Reply<Profile>> SaveProfileAsync(proto::game::ProfileSaveRequest request) override;
    Task<Reply<Profile>> GetProfileAsync() override;

private:
    Reply<Profile> m_Profile;
};

} // namespace tavrin::cindra
