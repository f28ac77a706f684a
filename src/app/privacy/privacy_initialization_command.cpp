/*
 * Applies the account's privacy statuses, first in `Init` and then each time the HTTP client
 * reports an identification. The opt-out is handled on each pass, before the check for a removed
 * account. On removal the order is fixed: stop listening, set the flag, emit the signal, wipe,
 * show the notice.
 */
#include "app/privacy/privacy_initialization_command.h"

#include "app/privacy/account_delete_handler.h"
#include "app/privacy/privacy_account_deleted_view_controller.h"
#include "engine/container.h"
#include "game/core/records/save_load_controller.h"
#include "platform/advertising/i_advertising_manager.h"
#include "platform/networking/authorization/identification_data.h"
#include "platform/privacy/privacy_manager.h"
#include "sdk/audience_network/i_audience_network.h"

namespace tavrin::cindra {
namespace {

constexpr char LimitedDataUse[] = "LDU";
constexpr sdk::IAudienceNetwork::Location California{.Country = 1, .State = 1000};

// On a reload the manager bound by an earlier run is resolved again instead of being bound twice.
// As the constructor calls this, the manager is there before `Init`.
pelk::PrivacyManager& ProvideManager(const InitializationContext& context, pelk::IHttpClient& httpClient) {
    Container& container = context.Container;
    if (!context.IsReloading)
        container.BindInstance<pelk::PrivacyManager>(container.Own(std::make_unique<pelk::PrivacyManager>(httpClient)));
    return container.Resolve<pelk::PrivacyManager>();
}

} // namespace

PrivacyInitializationCommand::PrivacyInitializationCommand(const InitializationContext& context,
                                                           pelk::IHttpClient& httpClient)
    : InitializationCommand(context), m_HttpClient(httpClient), m_PrivacyManager(ProvideManager(context, httpClient)) {}

void PrivacyInitializationCommand::Init() {
    // Set before the first check, which calls through this pointer at once if the account is
    // already removed.
    m_PrivacyManager.AccountDeleteHandler = &Context.Container.Own(Context.Container.Create<AccountDeleteHandler>());

    // The login came before this command.
    IdentifiedHandler();
    // An account found removed just now has been wiped already, so there is nothing left to listen
    // for.
    if (!m_IsAccountRemoved && !Context.IsReloading)
        m_Subscription = connect(&m_HttpClient, &pelk::IHttpClient::OnIdentified, this,
                                 &PrivacyInitializationCommand::IdentifiedHandler);
}

void PrivacyInitializationCommand::IdentifiedHandler() {
    SetCcpaOptOutOfSaleStatus(m_PrivacyManager.GetCcpaStatus() == proto::auth::CCPA_STATUS_OPT_OUT_OF_SALE);
    if (!m_PrivacyManager.IsAccountRemoved())
        return;

    // Keeps a later identification from wiping again. When called from `Init` the connection is
    // still empty, and disconnecting it does nothing.
    disconnect(m_Subscription);
    m_IsAccountRemoved = true;
    // Slots connected directly run here, with `IsAccountRemoved()` already true and the saves not
    // yet cleared.
    emit OnAccountRemoved();
    m_PrivacyManager.AccountDeleteHandler->OnAccountDeleted();
    PrivacyAccountDeletedViewController::ShowPopup(*this);
}

void PrivacyInitializationCommand::SetCcpaOptOutOfSaleStatus(bool isOptOutOfSale) {
    if (isOptOutOfSale)
        m_Logger.Information(
            "User CCPA status is set to opt out of sale. Passing this flag to all third party modules");
    Context.Container.Resolve<pelk::IAdvertisingManager>().SetCcpaOptions(isOptOutOfSale);

    auto& network = Context.Container.Resolve<sdk::IAudienceNetwork>();
    // The other case sends empty options instead of skipping the call, since the status may have
    // changed since the last identification.
    if (isOptOutOfSale)
        network.SetDataProcessingOptions({LimitedDataUse}, California);
    else
        network.SetDataProcessingOptions({}, std::nullopt);
}

} // namespace tavrin::cindra
