#pragma once

#include "platform/privacy/i_account_delete_handler.h"

namespace tavrin::pelk {
class IHttpClient;
}

namespace tavrin::cindra {

class SaveLoadController;

/// Wipes the login, the preferences and the data folder. None of them is written again in this run.
class AccountDeleteHandler final : public pelk::IAccountDeleteHandler {
public:
    AccountDeleteHandler(pelk::IHttpClient& httpClient, SaveLoadController& saveLoad)
        : m_HttpClient(httpClient), m_SaveLoad(saveLoad) {}

    void OnAccountDeleted() override;

private:
    pelk::IHttpClient& m_HttpClient;
    SaveLoadController& m_SaveLoad;
};

} // namespace tavrin::cindra
