/*
 * Fills the statistics panel each time it is shown and lets the player clear the figures after a
 * confirmation. Clearing goes through SolitaireUiController, which owns the step for both draw
 * modes, and the figures are then read again.
 */
#include "game/features/hud/statistics_screen.h"

#include "game/core/table/solitaire_logic.h"
#include "game/core/table/statistic_controller.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/widgets/popup_container.h"

namespace tavrin::cindra {

StatisticsScreen::StatisticsScreen(StatisticController& figures, SolitaireUiController& ui, SolitaireLogic& logic,
                                   MenuController& menus)
    : m_Figures(figures), m_Ui(ui), m_Logic(logic) {
    menus.Statistic.Attach("Cindra.Hud/StatisticsPage", this,
                           {{"figures", QVariant::fromValue(&figures)}, {"menus", QVariant::fromValue(&menus)}});
    connect(&menus.Statistic, &MenuPanel::OnShow, this, &StatisticsScreen::HandleOpen);
}

void StatisticsScreen::HandleOpen() {
    m_Logic.HandleStatisticsOpen();
    m_Figures.Refresh();
    // The panel opens on the tab of the game's own draw mode: 1 for DrawThree, otherwise 0.
    m_Tab = m_Logic.GameDrawMode() == DrawMode::DrawThree ? 1 : 0;
    emit changed();
}

void StatisticsScreen::AskToReset() {
    auto& popup = PopupContainer::Open(*this, "Cindra.Hud/ConfirmReset");
    popup.AddFirstButtonClickHandler([this, &popup] {
        m_Ui.ClearStatistic();
        // The panel's OnShow does not fire again here, so without this call the old figures could
        // stay in view.
        m_Figures.Refresh();
        popup.Close();
    });
    popup.AddSecondButtonClickHandler([&popup] { popup.Close(); });
}

} // namespace tavrin::cindra
