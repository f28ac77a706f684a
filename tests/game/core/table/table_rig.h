/*
 * Holds a complete table with test doubles around it, and the fixture that runs it. TableRig wires
 * the real logic, views and records together, and one Surroundings object serves most of their
 * ports. What the table asks of the outside lands in the lists of Surroundings, and the questions
 * it raises wait there until a test answers them. TableTest owns the rig, so tests reach
 * everything through Rig: they change records or flags, start the table, play, and read the
 * results.
 */
#pragma once

#include "analytics/capture/tracking_capture.h"
#include "analytics/marketing/marketing_adapter_stub.h"
#include "analytics/marketing/marketing_manager.h"
#include "engine/lifecycle.h"
#include "game/core/deals/deck_data_manager.h"
#include "game/core/ports/i_current_themes.h"
#include "game/core/ports/i_customization_listener.h"
#include "game/core/table/autocomplete_handler.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/table/table_ports.h"
#include "game/core/table/table_records.h"
#include "game/core/views/card.h"
#include "game/core/views/card_anim_controller.h"
#include "game/core/views/exit_controller.h"
#include "game/core/views/game_background_view.h"
#include "game/core/views/move_sound_controller.h"
#include "game/core/views/table_view.h"
#include "platform/core/environment/env_conf.h"
#include "platform/core/logging/capture/log_capture.h"
#include "support/loopback_server.h"

namespace tavrin::cindra {

using enum CardType;
using enum hint::CardsContainer;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// `code` is the name of a JSON file in the themes folder, without its extension. Sprite paths come
// back as URLs.
ThemeItemConfig LoadThemeItem(const std::string& code);

/// Stands in for everything above the table. It notes what it is asked, and keeps the actions that it is handed.
struct Surroundings : IAdsPolicy,
                      IMenus,
                      IMainScreen,
                      IPrompts,
                      ISoundManager,
                      IVibration,
                      IWinStreak,
                      IStreakWarning,
                      IRewardMenu,
                      IRateUs,
                      IDailyChallenges,
                      ILeague,
                      ILeaguePopups,
                      IHelpDesk,
                      IStartupTiming,
                      ICurrentThemes,
                      IPushNotificationRequester {
    // Keeps a reference to the desk record, which must outlive this object. StartChallenge writes
    // the day's deck id into it.
    explicit Surroundings(DeskUserData& desk) : Desk(desk) {}

    void LoadAdsPoints() override {}
    void Start(int) override {}
    // Notes the reason and runs the callbacks before it returns, so a test sees the outcome
    // without waiting.
    void TryShowAdsPoint(AdsReason reason, AdsCallbacks callbacks) override;
    // Every reason gets the same point, and the pointer stays valid as long as this object does.
    const AdsPoint* GetAdsPoint(AdsReason) const override { return &UndoAd; }
    void ShowBanner() override { Note("banner"); }
    bool IsAdsEnabled() const override { return true; }

    void UpdateScoreData(const ScoreData&) override {}
    void HideDailyChallengeWithoutAds() override { Note("hide calendar"); }
    void OpenThemesMenu(bool) override { Note("open themes"); }
    void CloseThemesMenu() override { Note("close themes"); }
    void CheckPromotion() override { Note("promotion"); }
    void DisableHintLoading() override {}
    void ShowMissedAds(AdsTrigger) override { Note("missed ad"); }

    // A tutorial is kept as a question. The hint and shuffle tutorials put their action under yes.
    void OpenHintTutorial(Action onAccept) override { Ask("hint tutorial", onAccept, {}); }
    void OpenShuffleTutorial(Action onAccept) override { Ask("shuffle tutorial", onAccept, {}); }
    // Here the action belongs to declining, so a test has to answer no to run it.
    void OpenCustomizationTutorial(Action onDecline) override { Ask("themes tutorial", {}, onDecline); }
    void OpenPushRequest() override { Note("push request"); }
    bool IsPushNotificationRequested() const override { return false; }
    Task<> RequestPushAsync() override { co_return; }

    void StopAllSounds() override {}
    // Sounds have a list of their own, in the order played, so tests can compare it without the
    // notes between.
    void PlaySound(int number) override { Sounds.push_back(number); }
    void StopMainMusic() override {}
    void PlayMainMusic() override {}
    void HandleGameMove(bool) override {}
    void StartWinVibration() override {}

    bool IsStreak() const override { return false; }
    int ActualGoalWins() const override { return 7; }
    int ShownWins() const override { return 0; }
    void SetVisibility(bool) override {}
    void AddLose() override { Note("streak lost"); }
    // There is no animation to wait for, so whatever follows the progress line runs inside this
    // call.
    void UpdateProcessLineAnimated(int, Action callback) override { callback(); }
    // Init takes the reject action first, while Ask takes yes first, hence the swap.
    IStreakWarning& Init(Action onReject, Action onAccept) override { return Ask("warning", onAccept, onReject); }
    // Adds to the button instead of replacing it, so the action given to Init still runs, and runs
    // first.
    IStreakWarning& AddOnRejectListener(Action action) override { return Append(No, action); }
    IStreakWarning& AddOnAcceptListener(Action action) override { return Append(Yes, action); }
    void Init(Action onCollect) override { Ask("reward", onCollect, {}); }
    void Animate() override {}
    void ShowRatePanel(int) override {}

    bool IsDailyChallengeActive() const override { return IsChallengeActive; }
    // A repeat needs a challenge that is both active and already won, whereas IsRepeat looks at
    // the win alone.
    bool Repeat() const override { return IsChallengeActive && IsChallengeWon; }
    bool IsRepeat() const override { return IsChallengeWon; }
    bool OpenDcFromWinScreen() const override { return IsCalendarFromWin; }
    int MissionCompleteTotal() const override { return 0; }
    int MissionCompleteMonth() const override { return 0; }
    int StreakCurrentChallengeStart() const override { return 1; }
    std::string MonthCrownName() const override { return "none"; }
    // A fixed date keeps the challenge independent of the day the tests run. March also accounts
    // for the 31 challenges of the month.
    QDate GetActualDailyChallengeDate() const override { return {2027, 3, 15}; }
    int GetActualMonthChallengesCount() const override { return 31; }
    DeckConfig GetActualDailyChallengeDeck() override { return test::ReversedDeal(); }
    void UpdateViewState() override {}
    void ShowConfirmPopup(Action yes, Action no) override { Ask("replay", yes, no); }
    void StartChallenge() override;
    void RestartChallenge() override {}
    // Success and failure both just end the challenge. IsChallengeWon is left alone, so a test
    // that wants a repeat sets it itself.
    void ChallengeGameSuccess() override { IsChallengeActive = false; }
    void ChallengeFailed() override { IsChallengeActive = false; }

    float SeasonMultiplier() const override { return Multiplier; }
    void FinishGameAsync(int score) override { LeagueScores.push_back(score); }
    bool IsAnyPopUpOpen() const override { return IsLeaguePopupOpen; }
    // Waits for CloseLeaguePopup if the popup is open, and otherwise completes without waiting.
    Task<> NoneOpen() const override;
    void CloseLeaguePopup();
    // The callback is dropped and the connection is empty, so popup changes are not reported this
    // way.
    QMetaObject::Connection OnPopUpsChanged(const QObject&, std::function<void()>) const override { return {}; }
    void InitSupport() override {}
    void RecordFirstSceneLoadEnded() override {}

    const ThemeItemConfig& GetCurrentBackground() const override { return Background; }
    const ThemeItemConfig& GetCurrentCardBack() const override { return CardBack; }
    const ThemeItemConfig& GetCurrentCardFace() const override { return CardFace; }

    /// Presses a button of the last question.
    void Answer(bool yes) { Action(yes ? Yes : No)(); }
    // Counts exact matches, so 0 means that the table did not ask for it.
    int Count(std::string_view note) const { return static_cast<int>(std::ranges::count(Notes, note)); }

    void Note(std::string note) { Notes.push_back(std::move(note)); }
    // Replaces both buttons, so the actions of an earlier question are gone once a new one is
    // asked. An empty action marks a button that the question does not have.
    Surroundings& Ask(std::string question, Action yes, Action no);
    Surroundings& Append(Action& button, const Action& action);

    DeskUserData& Desk;
    std::vector<std::string> Notes;
    std::vector<AdsReason> AdMoments;
    std::vector<int> Sounds, LeagueScores;
    // The buttons of the latest question, which Answer presses.
    Action Yes, No;
    AdsPoint UndoAd;
    std::optional<std::string> AdReward; ///< Without one, no rewarded ad is ready.
    float Multiplier = 0;
    // Tests set these directly to choose the situation, and the calls above read them when asked.
    bool IsChallengeActive = false, IsChallengeWon = false, IsCalendarFromWin = false, IsLeaguePopupOpen = false;
    TaskSource<> LeaguePopupClosed;
    // The three items are read from the theme files as the object is built, so the assets must be
    // in reach by then.
    ThemeItemConfig Background = LoadThemeItem("background_0");
    ThemeItemConfig CardBack = LoadThemeItem("cardback_0");
    ThemeItemConfig CardFace = LoadThemeItem("cardface_0");
};

/// One run of the table, on the records that the data folder holds.
struct TableRig : TrackingCapture {
    // Loads the appearance settings and connects the logic, but does not start it. That leaves
    // room to change the records first.
    explicit TableRig(test::EngineTest& test);

    pelk::LogCapture Log;
    DealOneUserData DealOne;
    DealThreeUserData DealThree;
    DateTimeData Dates;
    // Members are built in the order they stand in, and most hold references to earlier ones. A
    // new member has to come after all that it refers to, and it is destroyed before them.
    SaveGameManager SavedGame{Game};
    SaveLoadController Files{DealOne, DealThree, Ads, Dates, Daily, Options, Game, Desk};
    TableRecords Records{Game, Desk, Options, Ads, Dates, DealOne, DealThree, SavedGame, Files, RemoteConfig};

    // Shares the desk record with Files and Records, so what a challenge writes there is what the
    // table reads.
    Surroundings Around{Desk};
    IMenuListener Menu;
    ICustomizationListener Customization;
    pelk::MarketingAdapterStub MarketingAdapter;
    pelk::MarketingManager Marketing{MarketingAdapter};
    // The same object fills slot after slot, each time as another interface. Requests through
    // different ports therefore end up in one list, in the order they came.
    TablePorts Ports{Around, Manager, Marketing, Menu,   Around, Around, Around, Around, Around, Around,
                     Around, Around,  Around,    Around, Around, Around, Around, Around, Around};

    DeckDataManager Decks{Desk, Game, RemoteConfig};
    GameBackgroundView Background{Around, Customization};
    TableView Table{Game, Options, Around, Customization};
    CardAnimController WinAnimation{Table, Game, Around, Around, Around};
    MoveSoundController MoveSound{Around};
    GameTimeController Timer;
    // Comes after the views, the timer and the decks because it works on all of them. It is usable
    // once the constructor has passed it the ports.
    SolitaireLogic Logic{Table, WinAnimation, MoveSound, Timer, Decks, Records};
    AutocompleteHandler Finish{Logic, Table, Game};
    ExitController Exit;
    // Last of the table's parts, since it taps the cards of Table and asks Logic when they have
    // settled.
    test::TableDriver Player;

    // Filled by the logic's signals from the constructor on, so they count for one run and start
    // empty after a relaunch.
    std::vector<RoundResult> Wins;
    int Losses = 0;
    int NoHintNotices = 0;
};

/// Every deal is the reversed one. The records may be changed through `Rig` until `Start`.
class TableTest : public test::EngineTest {
public:
    using Piles = std::map<hint::CardsContainer, std::vector<CardType>>;

    // Writes the deal files before it builds the rig, so the first run already finds them.
    TableTest();

    /// Starts the table and waits until it takes input.
    void Start();
    /// Starts on a saved game with these open cards, on top of the `hidden` ones. The rest lie in the stock.
    void StartFrom(const Piles& open, const Piles& hidden = {}, int step = 1);
    /// Quits, and builds the next run without starting it.
    void Relaunch(const Action& meanwhile = {});
    /// Wins a deal that has had one move, and waits until the animation is over.
    void Win();

    // Asks the logic and not the view, so the answer can be ahead of a card that is still flying.
    hint::CardsContainer PileOf(CardType card);
    // Goes column by column, and from the top down within each, over the cards whose face shows in
    // the view.
    std::vector<CardType> OpenColumnCards();
    /// Every card lies in its slot of the pile that the rules give it, and shows the right side.
    void ExpectTableShowsPosition();

    /// Deal files come from no server unless a test names one.
    pelk::EnvConf::Scope Environment{"", test::RefusingUrl};
    // Optional so that Relaunch can destroy one run and build the next. References to cards or
    // other parts of the rig do not survive that and must be fetched again.
    std::optional<TableRig> Rig;
};

} // namespace tavrin::cindra
