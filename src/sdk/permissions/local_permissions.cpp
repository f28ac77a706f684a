/*
 * Keeps each grant as a file named after the permission, whose existence alone counts. A request
 * shows the dialog, waits for Answer and stores only a yes.
 */
#include "sdk/permissions/local_permissions.h"

#include "engine/file_writer.h"
#include "engine/folders.h"
#include "engine/wait.h"

namespace tavrin::sdk {
namespace {

std::filesystem::path GrantOf(const std::string& permission) {
    return Folders::Instance().State() / "permissions" / permission;
}

} // namespace

bool LocalPermissions::HasUserAuthorizedPermission(const std::string& permission) const {
    std::error_code notGranted;
    // With the error code, a failed lookup reads as not granted and does not throw.
    return std::filesystem::exists(GrantOf(permission), notGranted);
}

Task<bool> LocalPermissions::RequestUserPermission(std::string permission) {
    // A request made while the dialog is open waits for the same answer.
    if (!m_Dialog) {
        m_Answer = {};
        m_Dialog = View(Layer::System, "Cindra.Sdk.Permissions/PermissionDialog", this);
    }
    const bool granted = co_await m_Answer.GetTask();
    if (granted)
        FileWriter::Instance().Write(GrantOf(permission), "granted\n");
    co_await NextTurn();
    co_return granted;
}

void LocalPermissions::Answer(bool granted) {
    m_Dialog.Close();
    m_Answer.SetResult(granted);
}

} // namespace tavrin::sdk
