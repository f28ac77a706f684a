/*
 * Adds the help rows to the menu and ties each to its action: the FAQ, the conversation and the
 * request to delete data. The badge text of the second row comes from m_Badge, which is switched
 * on and off with the main menu.
 */
#include "game/features/support/support_rows.h"

#include "game/core/table/solitaire_logic.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/support/support_controller.h"

namespace tavrin::cindra {

SupportRows::SupportRows(MenuController& menus, SolitaireLogic& logic, SupportController& controller,
                         pelk::ISupportManager& support)
    : m_Badge(support) {
    // The actions hold references, so the logic, the controller and the help desk must live as
    // long as the rows can be clicked.
    menus.AddRow(MenuSection::Help, {.Name = "faq", .Icon = "help", .Text = tr("FAQ")}, [&] {
        logic.HandleOpenFaq();
        support.ShowFAQs();
    });

    MenuButton& contactUs =
        menus.AddRow(MenuSection::Help, {.Name = "contactUs", .Icon = "chat", .Text = tr("Contact us")});
    contactUs.SetAction([&] {
        logic.HandleOpenContactUs();
        controller.OpenSupportWindow();
    });
    connect(&m_Badge, &pelk::SupportNotificationBadge::OnTextChanged, &contactUs, &MenuButton::SetBadge);
    connect(&menus.MainMenu, &MenuPanel::changed, this,
            [this, &menus] { m_Badge.SetActive(menus.MainMenu.IsShown()); });

    menus.AddRow(MenuSection::Help,
                 {.Name = "askForDeletion", .Icon = "mail", .Text = tr("Ask us to delete your data")},
                 [&menus] { menus.ShowSupportForDeleteAccount(); });
    connect(&menus, &MenuController::OnConversationRequested, &support, &pelk::ISupportManager::ShowConversation);
}

} // namespace tavrin::cindra
