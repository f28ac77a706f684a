/*
 * Fills four screen contracts with one object that keeps no state and ignores what it is told.
 */
#pragma once

#include "game/core/ports/i_main_screen.h"
#include "game/core/ports/i_menu_listener.h"
#include "game/core/ports/i_menus.h"
#include "game/core/ports/i_prompts.h"

namespace tavrin::cindra {

/// A table with nothing around it.
struct PendingScreens : IMenuListener, IMenus, IMainScreen, IPrompts {
    void UpdateScoreData(const ScoreData&) override {}
    void HideDailyChallengeWithoutAds() override {}
    void OpenThemesMenu(bool) override {}
    void CloseThemesMenu() override {}

    void CheckPromotion() override {}
    void DisableHintLoading() override {}
    void ShowMissedAds(AdsTrigger) override {}

    // The three tutorials drop their action without calling it, so a caller must not rely on it to
    // go on.
    void OpenHintTutorial(Action) override {}
    void OpenShuffleTutorial(Action) override {}
    void OpenCustomizationTutorial(Action) override {}
    void OpenPushRequest() override {}
};

} // namespace tavrin::cindra
