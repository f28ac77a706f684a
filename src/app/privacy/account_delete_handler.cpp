/*
 * Forgets the user on this device: the login goes first, then the stored id and the preferences,
 * and the saves last.
 */
#include "app/privacy/account_delete_handler.h"

#include "engine/preferences.h"
#include "game/core/records/save_load_controller.h"
#include "platform/core/device/keychain_manager.h"
#include "platform/networking/authorization/authorization_handler.h"
#include "platform/networking/http/i_http_client.h"

namespace tavrin::cindra {

void AccountDeleteHandler::OnAccountDeleted() {
    m_HttpClient.AuthorizationHandler().RemoveUser();
    pelk::KeychainManager::Remove("UserId", pelk::KeychainAccessGroup::App);
    Preferences::Instance().DeleteAll();
    // Saving goes off before the saves are cleared, or a later save could write the old data back.
    m_SaveLoad.DisableSave();
    m_SaveLoad.ClearAllSaves();
}

} // namespace tavrin::cindra
