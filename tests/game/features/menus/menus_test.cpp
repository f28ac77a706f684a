/*
 * Drives the menu panels and the settings rows through their real controllers and checks the
 * events they raise, the options they write and the sounds that follow. The fixture subscribes to
 * the signals of the menu, the switches and the audio, and appends what arrives to two logs,
 * Events and Heard; a test acts and then compares a log. Events keeps growing until somebody
 * empties it, so looping tests take its content after every step, and OpenSettings drops what
 * opening the menu raised. The controllers work on the fixture's own Options, which is how a tap
 * on a row shows up as a changed field.
 */
#include "engine/audio.h"
#include "engine/display.h"
#include "game/core/ports/i_vibration.h"
#include "game/core/records/ads_data.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/menus/settings_controller.h"
#include "game/features/sound/sound_manager.h"
#include "support/engine_test.h"

#include <QPointer>
#include <QQuickItem>

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Counts house moves and ignores other moves and the win pattern, so a test can tell how often the
// settings asked for that buzz.
struct CountedVibration : IVibration {
    void HandleGameMove(bool isHouseMove) override { HouseMoves += isHouseMove ? 1 : 0; }
    void StartWinVibration() override {}

    int HouseMoves = 0;
};

class Menus : public test::EngineTest {
protected:
    // Subscribing here, before a test body runs, means that nothing a test does goes unrecorded.
    Menus() {
        Record(Menu, &IMenuListener::OnMenuShown, "shown");
        Record(Menu, &IMenuListener::OnMenuHidden, "hidden");
        Record(Menu, &IMenuListener::OnSettingsHidden, "settings hidden");
        Record(Menu, &IMenuListener::OnDailyChallengeShown, "daily shown");
        Record(Menu, &IMenuListener::OnDailyChallengeHideAction, "daily hidden");
        Record(Menu, &IMenuListener::OnCustomizationShown, "themes shown");
        Record(Menu, &IMenuListener::OnCustomizationHidden, "themes hidden");
        Record(Switches, &ISettingsListener::OnDrawModeChanged, "draw mode");
        Record(Switches, &ISettingsListener::OnTimeMovesVisibilityChanged, "time and moves");
        Record(Switches, &ISettingsListener::OnScoreVisibilityChanged, "score");
        Record(Switches, &ISettingsListener::OnSoundModeChanged, "sound");
        Record(Switches, &ISettingsListener::OnVibrationModeChanged, "vibration");
        Record(Switches, &ISettingsListener::OnMenuLeftHandModeChanged, "hand");
        // Audio is a singleton and outlives the fixture. Naming Sound as the context object ends
        // the connection when Sound is destroyed, which happens before Heard goes, so a later
        // test's sounds cannot reach a dead log.
        QObject::connect(&Audio::Instance(), &Audio::soundPlayed, &Sound,
                         [this](const QUrl& sound) { Heard.push_back(sound.fileName().toStdString()); });
    }

    // The connection has no context object and lasts as long as the sender. That is sound for Menu
    // and Switches, which are declared after Events and so destroyed before it. The name is kept
    // as a bare pointer, so pass a string literal.
    template <class Sender, class Signal>
    void Record(Sender& sender, Signal signal, const char* name) {
        QObject::connect(&sender, signal, [this, name] { Events.emplace_back(name); });
    }

    // Leaves the settings page open and Events empty, so that a test does not have to account for
    // the "shown" event.
    void OpenSettings() {
        Menu.ShowMainMenu();
        WaitFor("settingsPage");
        Events.clear();
    }

    // Rows further down the page may be out of view, and a tap lands on a position, so the row is
    // scrolled to first.
    void TapRow(std::string_view name) {
        ScrollTo(name);
        Tap(name);
    }

    // The order of these members matters: Options, Ads and Vibration must exist before the objects
    // built on them, and Switches comes last because it takes both Menu and Sound.
    Texts Events, Heard;
    OptionsGameData Options;
    AdsData Ads;
    CountedVibration Vibration;
    SoundManager Sound{Options};
    MenuController Menu{Options, Ads};
    SettingsController Switches{Options, Menu, Sound, Vibration};
};

// The cases are one sequence on one Menu, so each starts from the state the one before it left,
// and reordering them changes what they mean. The daily challenge, for example, is first hidden
// without any event, and hiding it again still raises "hidden" and "daily hidden".
TEST_F(Menus, PanelsRaiseTheirEventsInOrder) {
    struct Case {
        Action Operation;
        const MenuPanel& Panel;
        bool IsShown;
        Texts Events;
        // Expected after the step. It does not just mirror IsShown: hiding the main menu leaves it
        // false, while hiding the daily challenge or the themes turns it back on.
        bool MainMenuBackButton;
    };
    const Case cases[] = {
        {[&] { Menu.ShowMainMenu(); }, Menu.MainMenu, true, {"shown"}, true},
        {[&] { Menu.HideMainMenu(); }, Menu.MainMenu, false, {"settings hidden", "hidden"}, false},
        {[&] { Menu.ShowDailyChallenge(); }, Menu.DailyChallenge, true, {"shown", "daily shown"}, false},
        {[&] { Menu.HideDailyChallengeWithoutAds(); }, Menu.DailyChallenge, false, {}, true},
        {[&] { Menu.HideDailyChallenge(); }, Menu.DailyChallenge, false, {"hidden", "daily hidden"}, true},
        {[&] { Menu.OpenThemesMenu(true); }, Menu.Themes, true, {"themes shown"}, false},
        {[&] { Menu.CloseThemesMenu(); }, Menu.Themes, false, {"themes hidden"}, true},
        {[&] { Menu.ShowStatMenu(); }, Menu.Statistic, true, {}, false},
    };
    for (const auto& [operation, panel, isShown, events, mainMenuBackButton] : cases) {
        operation();
        // Takes the log and leaves it empty in one go, so the next case sees nothing but its own
        // events.
        EXPECT_EQ(std::exchange(Events, {}), events);
        EXPECT_EQ(panel.IsShown(), isShown);
        // While a panel is up a drag needs 140 to begin instead of 10, and hiding the panel has to
        // bring the small threshold back.
        EXPECT_EQ(Display::Instance().DragThreshold(), isShown ? 140 : 10);
        EXPECT_EQ(Menu.IsMainMenuBackButtonEnabled(), mainMenuBackButton);
    }
}

TEST_F(Menus, EachSwitchWritesItsOptionAndRaisesItsEvent) {
    // The pointer to member lets one loop read whichever option the row controls. An empty list
    // means that the row raises none of the events recorded by the fixture.
    const std::tuple<std::string_view, bool OptionsGameData::*, Texts> cases[] = {
        {"drawThree", &OptionsGameData::DealThree, {"draw mode"}},
        {"leftHanded", &OptionsGameData::LeftHanded, {"hand"}},
        {"autoHint", &OptionsGameData::AutoHint, {}},
        {"streakWarning", &OptionsGameData::WinStreakWarning, {}},
        {"showScore", &OptionsGameData::ShowScore, {"score"}},
        {"showTurns", &OptionsGameData::ShowTurns, {"time and moves"}},
        {"sounds", &OptionsGameData::Sounds, {"sound"}},
        {"music", &OptionsGameData::Music, {}},
        {"vibration", &OptionsGameData::Vibration, {"vibration"}},
    };
    OpenSettings();
    Screenshot("settings");
    for (const auto& [name, option, events] : cases) {
        const bool before = Options.*option;
        // Two taps per row: the first flips the option, the second restores it. The test therefore
        // does not depend on the defaults, and a row leaves nothing changed for the next.
        for (const bool expected : {!before, before}) {
            TapRow(name);
            EXPECT_EQ(Options.*option, expected) << name;
            EXPECT_EQ(std::exchange(Events, {}), events) << name;
        }
    }
    EXPECT_FALSE(Options.CurrentDealThree) << "The deal in play keeps its draw mode";
    EXPECT_EQ(Vibration.HouseMoves, 1) << "Only switching it on vibrates";
}

TEST_F(Menus, TheStreakSwitchFollowsTheWarningsOwnBox) {
    OpenSettings();
    TapRow("streakWarning");
    EXPECT_TRUE(Options.WinStreakWarning);
    Menu.HideMainMenu();

    // The option changes behind the menu's back while the page is hidden. The page is kept between
    // openings, so its switch has to read the option again when it is shown, or it would still
    // stand as the tap left it.
    Options.WinStreakWarning = false;
    OpenSettings();
    EXPECT_TRUE(Find("streakWarning")->property("checked").toBool());
}

TEST_F(Menus, TheBackKeyClosesOnePanelAtATime) {
    Menu.UpdateScoreData({.Id = "1", .Card_from_Stock_to_Tableau = 5, .Card_to_Foundation = 10, .Shuffle = -50});
    // An empty set of scores must not wipe the one before it: the rules page still shows +10 and
    // -50 further down.
    Menu.UpdateScoreData({});
    OpenSettings();
    Tap("howToPlay");
    WaitFor("howToPlayPage");
    Screenshot("how-to-play");
    ScrollTo("scoreRules");
    Screenshot("how-to-play-scoring");
    EXPECT_TRUE(ShowsText("+10") && ShowsText("-50"));

    PressBack();
    WaitUntilGone("howToPlayPage");
    // Going back from the inner page is no closing of the menu, so nothing is raised yet.
    EXPECT_THAT(Events, IsEmpty());

    // The key presses the main menu's close button, but not while a panel opened from the menu is up, even one that
    // has no page here.
    EXPECT_TRUE(IsShown("settingsPage/close/MainMenuBackButton"));
    Menu.ShowStatMenu();
    PressBack();
    EXPECT_TRUE(IsShown("settingsPage"));
    Menu.HideStatMenu();
    EXPECT_THAT(Events, IsEmpty());

    PressBack();
    WaitUntilGone("settingsPage");
    EXPECT_THAT(Events, ElementsAre("settings hidden", "hidden"));
}

TEST_F(Menus, AClosedPageLetsGoOfItsLooksUnlessItIsOpenedOften) {
    OpenSettings();
    // A QPointer turns null when its object is destroyed, which tells a page that was dropped from
    // one that is merely hidden.
    const QPointer settings = Find("settingsPage");
    Tap("howToPlay");
    WaitFor("howToPlayPage");
    const QPointer howToPlay = Find("howToPlayPage");
    PressBack();
    WaitUntilGone("howToPlayPage");
    Step(0.3s);
    EXPECT_FALSE(howToPlay);

    Menu.HideMainMenu();
    Step(0.3s);
    EXPECT_TRUE(settings);
    Menu.ShowMainMenu();
    WaitFor("settingsPage");
    // The same object as before, not a new page that happens to have the same name.
    EXPECT_EQ(Find("settingsPage"), settings);
}

TEST_F(Menus, ARowCanAskTheHelpDeskToDeleteTheAccount) {
    Menu.AddRow(MenuSection::Help, {.Name = "delete", .Icon = "trash", .Text = "Delete my account"},
                [this] { Menu.ShowSupportForDeleteAccount(); })
        .SetBadge("2");
    Texts request;
    QObject::connect(&Menu, &MenuController::OnConversationRequested, [&](const std::string& text, const Texts& tags) {
        // The flag has to be set before the signal goes out, since a listener may leave the app at
        // once.
        EXPECT_TRUE(Ads.FocusFromAds);
        // The tags come first and the text is added last, the order in which the expectation below
        // lists them.
        request = tags;
        request.push_back(text);
    });
    OpenSettings();
    TapRow("delete");
    Screenshot("settings-end");
    EXPECT_THAT(request,
                ElementsAre("delete_account", "Hi there!\nPlease delete my Cindra Solitaire account and all my "
                                              "personal information associated with the account.\nKeep me "
                                              "informed."));
}

TEST_F(Menus, SoundAndMusicFollowTheirSwitchesAtOnce) {
    Sound.Awake();
    EXPECT_TRUE(Audio::Instance().IsMusicAudible());
    Sound.PlaySound(clip::CardTouch);
    Sound.PlaySound(clip::Deal);
    Switches.SetSounds(false);
    Sound.PlaySound(clip::InvalidMove);
    // The move made while sounds were off left no entry, neither then nor later.
    EXPECT_THAT(Heard, ElementsAre("7.wav", "10.wav"));
    Switches.SetSounds(true);
    // The numbers just below and just above the valid range are ignored: they add nothing to Heard
    // and do not stop the next clip from playing.
    Sound.PlaySound(-1);
    Sound.PlaySound(SoundManager::ClipCount);
    Sound.PlaySound(clip::InvalidMove);
    EXPECT_THAT(Heard, ElementsAre("7.wav", "10.wav", "12.wav"));

    Sound.StopMainMusic();
    EXPECT_FALSE(Audio::Instance().IsMusicAudible());
    Sound.PlayMainMusic();
    EXPECT_TRUE(Audio::Instance().IsMusicAudible());
    Switches.SetMusic(false);
    // With the music option off, an explicit request to play must stay without effect.
    Sound.PlayMainMusic();
    EXPECT_FALSE(Audio::Instance().IsMusicAudible());
}

TEST_F(Menus, SoundAndMusicStayOffAtLaunch) {
    Options.Sounds = Options.Music = false;
    // The fixture's own manager was built before the options changed, so a second one stands for a
    // fresh launch. Heard listens to Audio and not to a manager, and would catch this one's sounds
    // too.
    SoundManager launched(Options);
    launched.Awake();
    launched.PlaySound(clip::Deal);
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_FALSE(Audio::Instance().IsMusicAudible());
}

} // namespace
} // namespace tavrin::cindra
