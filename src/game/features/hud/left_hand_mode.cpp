/*
 * Passes the stored hand option on to the table, the main screen and a fixed set of menu panels.
 * It runs at Awake, when the setting changes and at each new game, and reads the option afresh
 * each time.
 */
#include "game/features/hud/left_hand_mode.h"

#include "game/core/records/options_game_data.h"
#include "game/core/settings_listener/i_settings_listener.h"
#include "game/core/table/i_card_game_core.h"
#include "game/core/views/table_view.h"
#include "game/features/hud/main_screen.h"
#include "game/features/menus/menu_controller.h"

namespace tavrin::cindra {

LeftHandMode::LeftHandMode(ISettingsListener& settings, ICardGameCore& core, const OptionsGameData& options,
                           TableView& table, MainScreen& screen, MenuController& menus)
    : m_Options(options), m_Table(table), m_Screen(screen), m_Menus(menus) {
    // The slot takes nothing from the signal and reads m_Options, so the option must be stored
    // before the signal goes out.
    connect(&settings, &ISettingsListener::OnMenuLeftHandModeChanged, this, &LeftHandMode::SwitchMode);
    // Where the waste lies depends on the deal's draw mode.
    connect(&core, &ICardGameCore::OnNewGame, this, &LeftHandMode::SwitchMode);
}

void LeftHandMode::SwitchMode() {
    const bool leftHand = m_Options.LeftHanded;
    m_Table.SetLeftHanded(leftHand);
    m_Screen.SetLeftHand(leftHand);
    // A panel outside this list keeps its motion when the hand changes.
    for (MenuPanel* panel : {&m_Menus.MainMenu, &m_Menus.Statistic, &m_Menus.PersonalizationFace,
                             &m_Menus.PersonalizationBack, &m_Menus.PersonalizationBackground})
        panel->SetLeftHand(leftHand);
}

} // namespace tavrin::cindra
