/*
 * Gathers references to the interfaces that the table calls, so that they travel as one argument.
 * The struct owns none of them, and each must outlive every copy of it. As its members are all
 * references, it cannot be default-constructed or assigned, and a new port has to be bound
 * wherever the struct is built.
 */
#pragma once

#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "game/core/ports/i_ads_policy.h"
#include "game/core/ports/i_daily_challenges.h"
#include "game/core/ports/i_help_desk.h"
#include "game/core/ports/i_league.h"
#include "game/core/ports/i_league_popups.h"
#include "game/core/ports/i_main_screen.h"
#include "game/core/ports/i_menu_listener.h"
#include "game/core/ports/i_menus.h"
#include "game/core/ports/i_prompts.h"
#include "game/core/ports/i_push_notification_requester.h"
#include "game/core/ports/i_rate_us.h"
#include "game/core/ports/i_reward_menu.h"
#include "game/core/ports/i_sound_manager.h"
#include "game/core/ports/i_startup_timing.h"
#include "game/core/ports/i_streak_warning.h"
#include "game/core/ports/i_vibration.h"
#include "game/core/ports/i_win_streak.h"

namespace tavrin::cindra {

/// Everything that the table calls above itself.
struct TablePorts {
    IAdsPolicy& Ads;
    ITrackingManager& Tracking;
    pelk::IMarketingManager& Marketing;
    IMenuListener& MenuListener;
    IMenus& Menus;
    IMainScreen& Screen;
    IPrompts& Prompts;
    ISoundManager& Sound;
    IVibration& Vibration;
    IWinStreak& WinStreak;
    IStreakWarning& StreakWarning;
    IRewardMenu& RewardMenu;
    IRateUs& RateUs;
    IDailyChallenges& Daily;
    ILeague& League;
    // Only const methods can be called through this port, unlike through the others.
    const ILeaguePopups& LeaguePopups;
    IPushNotificationRequester& Push;
    IHelpDesk& HelpDesk;
    IStartupTiming& StartupTiming;
};

} // namespace tavrin::cindra
