/*
 * Joins the settings rows to the popups that carry out the deletion. The schedule row opens the
 * info popup, which leads to the confirmation and from there to the scheduled one, while the
 * cancel row sends its request without a popup.
 */
#pragma once

#include "engine/component.h"
#include "game/features/account_deletion/privacy_account_delete_confirmation_view_controller.h"
#include "game/features/account_deletion/privacy_account_delete_info_view_controller.h"
#include "game/features/account_deletion/privacy_account_delete_scheduled_view_controller.h"

namespace tavrin::cindra {

class MenuButton;
class MenuController;

/// The account's rows in the settings: one starts the deletion of the account, the other cancels a scheduled one.
class SettingsPopupController final : public Component {
public:
    SettingsPopupController(MenuController& menus, pelk::SignalBus& signalBus, pelk::PrivacyManager& privacyManager);

    void Start() override;

private:
    void Subscribe();
    void UpdateButtons();
    void ScheduleAppleAccountDelete() { m_PrivacyAccountDeleteInfoViewController.Show(); }
    Task<> CancelAccountDelete();

    MenuController& m_Menus;
    pelk::SignalBus& m_SignalBus;
    pelk::PrivacyManager& m_PrivacyManager;
    MenuButton& m_ScheduleAppleAccountDeletionButton;
    MenuButton& m_CancelAppleAccountDeletionButton;
    // Members are initialised in the order of their declaration. Each popup here takes a reference
    // to the one above it, and the first two use the references to the privacy manager and the
    // signal bus, so this order must stay.
    PrivacyAccountDeleteScheduledViewController m_Scheduled{m_PrivacyManager, m_SignalBus};
    PrivacyAccountDeleteConfirmationViewController m_Confirmation{m_Scheduled, m_PrivacyManager, m_SignalBus};
    PrivacyAccountDeleteInfoViewController m_PrivacyAccountDeleteInfoViewController{m_Confirmation};
};

} // namespace tavrin::cindra
