/*
 * Shows and hides the menu panels through one pair of helpers, which also set the drag threshold,
 * the back key's state and the left-handed layout. The public methods add the signals that the
 * rest of the game listens to, and their order differs between panels. Features extend the main
 * menu with rows, which the controller owns.
 */
#include "game/features/menus/menu_controller.h"

#include "engine/app_info.h"
#include "engine/display.h"
#include "engine/text.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/options_game_data.h"

#include <fmt/format.h>

#include <utility>

namespace tavrin::cindra {
namespace {

// In device pixels. A finger that slips on a menu's row still taps it, while a card follows at once.
constexpr int MenuDragThreshold = 140;
constexpr int TableDragThreshold = 10;

// The placeholders are numbered in the order of the arguments in UpdateScoreData; the two must
// change together.
constexpr std::string_view ScoreRules = "Card from the stock to a column\t{0}\n"
                                        "Card to a foundation\t{1}\n"
                                        "Shuffle\t{2}\n"
                                        "Card back from a foundation\t{3}\n"
                                        "Turning the stock over in Draw 1\t{4}\n"
                                        "Every 10 seconds of play\t{5}";

} // namespace

// Only the how-to-play panel gets its looks here, with the controller itself as the model.
MenuController::MenuController(const OptionsGameData& options, AdsData& adsData)
    : m_Options(options), m_AdsData(adsData) {
    HowToPlay.Attach("Cindra.Menus/HowToPlayPage", this);
}

void MenuController::ShowMainMenu() {
    ShowMenu(MainMenu);
    emit OnMenuShown();
}

void MenuController::HideMainMenu() {
    HideMenu(MainMenu);
    emit OnSettingsHidden();
    emit OnMenuHidden();
}

void MenuController::ShowDailyChallenge() {
    ShowMenu(DailyChallenge);
    emit OnMenuShown();
    emit OnDailyChallengeShown();
}

void MenuController::HideDailyChallenge() {
    HideMenu(DailyChallenge);
    emit OnMenuHidden();
    emit OnDailyChallengeHideAction();
}

// The signal goes out before the panel is shown, whereas the main menu announces itself
// afterwards.
void MenuController::OpenThemesMenu(bool /*fromGameBoard*/) {
    emit OnCustomizationShown();
    ShowMenu(Themes);
}

void MenuController::CloseThemesMenu() {
    emit OnCustomizationHidden();
    HideMenu(Themes);
}

// The first call settles the text; later score data is ignored.
void MenuController::UpdateScoreData(const ScoreData& scoreData) {
    if (!m_ScoreText.isEmpty())
        return;
    m_ScoreText = ToQString(fmt::format(ScoreRules, scoreData.Card_from_Stock_to_Tableau, scoreData.Card_to_Foundation,
                                        scoreData.Shuffle, scoreData.Card_from_Foundation, scoreData.Flip_Stock,
                                        scoreData.Time_Spent));
    emit scoreTextChanged();
}

void MenuController::ShowSupportForDeleteAccount() {
    // Coming back from the help desk is not a return to the game, which could carry an ad.
    m_AdsData.FocusFromAds = true;
    emit OnConversationRequested(fmt::format("Hi there!\nPlease delete my {} account and all my personal information "
                                             "associated with the account.\nKeep me informed.",
                                             app_info::Name),
                                 {"delete_account"});
}

MenuButton& MenuController::AddRow(MenuSection section, MenuLabel label, Action action) {
    auto* row = new MenuButton(std::move(label), this);
    row->SetAction(std::move(action));
    // Indexed by the value of MenuSection, so the order here must match the enum: Help is 1 and
    // picks m_HelpRows. A value outside the enum makes at() throw.
    const std::array sections{&m_GameRows, &m_HelpRows, &m_AccountRows};
    sections.at(static_cast<std::size_t>(section))->append(row);
    emit rowsChanged();
    return *row;
}

void MenuController::ShowMenu(MenuPanel& panel) {
    Display::Instance().SetDragThreshold(MenuDragThreshold);
    // Opening the main menu enables its back button, and opening another panel, such as the
    // statistics, disables it. HideMenu does the reverse, so closing the statistics gives the key
    // back to the main menu.
    EnableMainMenuBackButton(&panel == &MainMenu);
    // The option is read at each opening, and set before Show so that a newly created view starts
    // on the right side.
    panel.SetLeftHand(m_Options.LeftHanded);
    panel.Show();
}

void MenuController::HideMenu(MenuPanel& panel) {
    Display::Instance().SetDragThreshold(TableDragThreshold);
    EnableMainMenuBackButton(&panel != &MainMenu);
    panel.SetLeftHand(m_Options.LeftHanded);
    panel.Hide();
}

void MenuController::EnableMainMenuBackButton(bool enabled) {
    // Signals only a real change, as menus often ask for the state that already holds.
    if (std::exchange(m_MainMenuBackButton, enabled) != enabled)
        emit mainMenuBackButtonChanged();
}

} // namespace tavrin::cindra
