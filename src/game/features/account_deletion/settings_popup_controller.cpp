/*
 * Keeps two account rows in the settings in step with the stored deletion status. The constructor
 * adds the rows and declares the signals, and Start then subscribes and sets the rows for the
 * first time. Later updates come from the two signals, from the menu being shown, and from a
 * cancellation made on the row itself.
 */
#include "game/features/account_deletion/settings_popup_controller.h"

#include "game/features/account_deletion/deletion_signals.h"
#include "game/features/account_deletion/result_of.h"
#include "game/features/menus/menu_controller.h"
#include "platform/privacy/privacy_manager.h"
#include "platform/signal_bus/signal_bus.h"

namespace tavrin::cindra {

SettingsPopupController::SettingsPopupController(MenuController& menus, pelk::SignalBus& signalBus,
                                                 pelk::PrivacyManager& privacyManager)
    : m_Menus(menus), m_SignalBus(signalBus), m_PrivacyManager(privacyManager),
      m_ScheduleAppleAccountDeletionButton(menus.AddRow(
          MenuSection::Account, {.Name = "scheduleDeletion", .Icon = "trash", .Text = tr("Delete account")})),
      m_CancelAppleAccountDeletionButton(menus.AddRow(
          MenuSection::Account, {.Name = "cancelDeletion", .Icon = "undo", .Text = tr("Cancel deletion")})) {
    m_CancelAppleAccountDeletionButton.SetDetail(tr("Your account is due to be deleted"));
    // The signals are declared here, before Start subscribes to them.
    m_SignalBus.DeclareSignal<SuccessfulScheduleAppleAccountDeletionSignal>();
    m_SignalBus.DeclareSignal<SuccessfulCancelAppleAccountDeletionSignal>();
}

void SettingsPopupController::Start() {
    Subscribe();
    // The signals tell of later changes, so the status at the start has to be read here.
    UpdateButtons();
}

void SettingsPopupController::Subscribe() {
    m_SignalBus.Subscribe<SuccessfulScheduleAppleAccountDeletionSignal>(*this, [this] { UpdateButtons(); });
    m_SignalBus.Subscribe<SuccessfulCancelAppleAccountDeletionSignal>(*this, [this] { UpdateButtons(); });
    m_ScheduleAppleAccountDeletionButton.SetAction([this] { ScheduleAppleAccountDelete(); });
    m_CancelAppleAccountDeletionButton.SetAction([this] { CancelAccountDelete(); });

    // A login during play may have brought another status.
    connect(&m_Menus, &MenuController::OnMenuShown, this, &SettingsPopupController::UpdateButtons);
}

// The status is read anew at each call, so it does not matter which event led here. NONE shows the
// first row and PENDING the second; any other status, such as REMOVED, hides both.
void SettingsPopupController::UpdateButtons() {
    const auto status = m_PrivacyManager.GetAppleAccountDeletionStatus();
    m_ScheduleAppleAccountDeletionButton.SetVisible(status == proto::auth::APPLE_DELETE_ACCOUNT_STATUS_NONE);
    m_CancelAppleAccountDeletionButton.SetVisible(status == proto::auth::APPLE_DELETE_ACCOUNT_STATUS_PENDING);
}

Task<> SettingsPopupController::CancelAccountDelete() {
    // The row stays disabled while the request runs, so a second tap should not send another.
    m_CancelAppleAccountDeletionButton.SetInteractable(false);
    const auto result = co_await ResultOf(m_PrivacyManager.CancelAppleAccountDeletionAsync());
    m_CancelAppleAccountDeletionButton.SetInteractable(true);
    // After a failure the rows stay as they were, and the cancel row can be tapped again.
    if (!result.IsSuccess())
        co_return;
    // This path fires no signal, so the rows are updated directly.
    UpdateButtons();
    // The schedule button now stands where the player tapped.
    m_ScheduleAppleAccountDeletionButton.Settle();
}

} // namespace tavrin::cindra
