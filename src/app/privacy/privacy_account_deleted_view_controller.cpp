/*
 * Shows the notice of a deleted account as a popup on the system layer, whose button ends the
 * game.
 */
#include "app/privacy/privacy_account_deleted_view_controller.h"

#include "engine/lifecycle.h"
#include "game/features/widgets/popup_container.h"

#include <QFile>

namespace tavrin::cindra {

PrivacyAccountDeletedViewController::PrivacyAccountDeletedViewController()
    : PopupWithMessage("Cindra.Privacy/PrivacyAccountDeletedView", Layer::System) {
    AddFirstButtonClickHandler([] { Lifecycle::Instance().Quit(); });
}

PrivacyAccountDeletedViewController& PrivacyAccountDeletedViewController::ShowPopup(QObject& owner) {
    // Looks in the Qt resources built into the program, not on disk. Keep this path in step with
    // the template name in the constructor.
    if (!QFile::exists(":/qml/Cindra/Privacy/PrivacyAccountDeletedView.qml"))
        throw std::runtime_error("Resource PrivacyAccountDeletedView doesn't exist");
    return PopupContainer::Open<PrivacyAccountDeletedViewController>(owner);
}

} // namespace tavrin::cindra
