#pragma once

#include "app/initialization/initialization_command.h"

namespace tavrin::sdk {
class IAnalytics;
class ICrashReporting;
} // namespace tavrin::sdk

namespace tavrin::pelk {
class IHttpClient;
struct IdentificationData;
} // namespace tavrin::pelk

namespace tavrin::cindra {

struct GameUserData;
class SaveLoadController;

/// Logs in unless the stored token is still good, and records the outcome of every identification of the run.
class ServerLoginInitializationCommand final : public AsyncInitializationCommand {
public:
    ServerLoginInitializationCommand(const InitializationContext& context, GameUserData& userModel,
                                     pelk::IHttpClient& httpClient, SaveLoadController& saves,
                                     sdk::ICrashReporting& crashReporting, sdk::IAnalytics& analytics);

    std::string Name() const override { return "server_login"; }

    /// Succeeds whether or not the login does: the client tries again before its next request.
    Task<> InitAsync() override;

private:
    Task<> HardIdentification();
    void IdentifiedHandler(const pelk::IdentificationData& data);

    pelk::Logger m_Logger = InitializationConstants::Logger().ForContext(typeid(ServerLoginInitializationCommand));
    GameUserData& m_UserModel;
    pelk::IHttpClient& m_HttpClient;
    SaveLoadController& m_Saves;
    sdk::ICrashReporting& m_CrashReporting;
    sdk::IAnalytics& m_Analytics;
};

} // namespace tavrin::cindra
