/*
 * Turns calls from the game into named analytics events with parameters. A typical event method
 * picks the event name, adds the parameters that belong to that event alone and hands both to
 * SendTrack; ad revenue and the two IDFA answers take shorter routes. The data behind the
 * parameters is held by reference or plain pointer, so the manager owns none of it and those
 * objects must outlive it. League, themes and the ad source arrive after construction, through
 * Construct and InitAdvertisingController, and their pointers are null until then.
 */
#pragma once

#include "analytics/catalogue/device_tracking_source.h"
#include "analytics/catalogue/event_parameters.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::cindra {

// Forward declarations are enough while the class just holds references to these types. A source
// file that reads their fields has to include the full definition, as the one for ads does for the
// context.
class AdsData;
struct DailyChallengeGameData;
struct DeskUserData;
struct GameUserData;
struct GlobalAnalyticsContext;
struct OptionsGameData;
struct RemoteConfigSettings;

/// The catalogue of analytics events. Each group of events has a source file of its own.
class TrackingManager : public QObject, public ITrackingManager {
public:
    // All nine arguments are references, so a manager cannot be made without one of them. A
    // temporary would still compile for the const ones and could leave a member bound to a
    // destroyed object, so pass objects that live on.
    TrackingManager(const DailyChallengeGameData& daily, const GameUserData& game, const OptionsGameData& options,
                    const DeskUserData& desk, const AdsData& ads, const RemoteConfigSettings& remoteConfig,
                    const GlobalAnalyticsContext& context, IDeviceTrackingSource& device, sdk::IAnalytics& analytics);

    /// These two send events themselves, so they come later. Until then events report no league and no skins.
    void Construct(const ILeagueTrackingSource& league) { m_League = &league; }
    // The argument's type alone picks the overload, so an object that implements both interfaces
    // needs a cast to be passed. Only the address is kept: the source must stay alive as long as
    // events are sent, and a second call replaces the first source.
    void Construct(const IThemeTrackingSource& themes) { m_Themes = &themes; }

    int StartedDeckBySession() const override { return m_StartedDeckBySession; }
    // Replaces the count and adds nothing to it: after a call with 5, StartedDeckBySession returns
    // 5 whatever it held before. The caller does the counting.
    void SetStartedDeckBySession(int count) override { m_StartedDeckBySession = count; }
    int TotalStartedDesk() const;

    // This and TreeDecksComplete are not marked override, unlike the other event methods, so the
    // compiler does not check their signatures against ITrackingManager.
    void TrackErrorEvent(std::string_view condition, std::string_view stacktrace);
    void TreeDecksComplete();

    // The app and its services
    void TrackAppStart() override;
    void TrackInitApp() override;
    void TrackGameScreenReappear(bool isFocus) override;
    // The module is turned into a service name in the same way here and in TrackModulesInited,
    // which lets the start and the completion of one module be matched by that name.
    void TrackInitModules(Module module) override;
    void TrackModulesInited(Module module) override;
    void TrackUpdatePopupOpen(std::string_view version) override;
    void TrackUpdatePopupClose(std::string_view version) override;
    void TrackUpdatePopupLinkClick(std::string_view version) override;
    void TrackPrivacyPolicyPopupOpen() override;
    void TrackPrivacyPolicyPopupClose() override;
    void TrackPrivacyPolicyPopupLinkClick() override;
    void TrackOpenFaq(int restartCount) override;
    void TrackOpenContactUs(int restartCount) override;
    void TrackIdfaAuthorize() override;
    void TrackIdfaDecline() override;
    void TrackSkadNetworkChange(int value) override;

    // Advertising
    void InitAdvertisingController(const IAdsTrackingSource& advertisingController) override;
    // Independent of InitAdvertisingController: it sends its event without setting or checking
    // m_AdPolicy.
    void TrackAdvertisingInited() override;
    // Loading events take an AdsLoadReason and showing events an AdsReason. The two types are
    // worded by different functions, so they cannot stand in for each other.
    void TrackAdsLoad(AdsType type, AdsLoadReason reason) override;
    void TrackAdsLoadFailed(AdsType type, AdsLoadReason reason, std::string_view exeption) override;
    void TrackAdsLoaded(AdsType type, AdsLoadReason reason) override;
    void TrackAdsExpired(AdsType type, AdsLoadReason reason) override;
    void TrackAdsShow(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                      OptionalText crossPromoProjectId) override;
    void TrackAdsShowFailed(AdsType type, AdsReason reason) override;
    // Shown and closed take the project as an enum value and send its name, while show and click
    // take a project id as text and send both a name and the id.
    void TrackAdsShown(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                       CrossPromoProject crossPromoProject) override;
    void TrackAdsClick(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                       OptionalText crossPromoProjectId) override;
    void TrackAdsClosed(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                        CrossPromoProject crossPromoProject) override;
    void TrackAdsNoAvailable(AdsType type, AdsReason reason) override;
    void ImpressionTracked(AdsType type, AdsReason reason, const ImpressionData& impressionData) override;
    void AdRevenueEarned(const pelk::AdUnitRevenueEarnedEventData& data) override;

    // Dealing and play
    void TrackStartDealCards() override;
    void TrackRequestNewDeck() override;
    void TrackStartWinnableDeck(int streakCount, int streakGoal, int repeat, int missionCompleteTotal,
                                int missionCompleteMonth, int steakCurrentChallengeStart) override;
    void TrackStartDeck(int repeat, int missionCompleteTotal, int missionCompleteMonth,
                        int steakCurrentChallengeStart) override;
    void TrackNewGameStart() override;
    void TrackRestartDeck(int restartCount, int streakCount, int streakGoal, int repeat) override;
    void TrackFirstTurn(int streakCount, int streakGoal) override;
    // Six ints in a row mean that two swapped arguments still compile. The first three reach the
    // event; the streak values and repeat do not. The same holds for the next three methods.
    void TrackMoveCardFromDeck(int restartCount, int deckTime, int isAutofinished, int streakCount, int streakGoal,
                               int repeat) override;
    void TrackMoveCardToCard(int restartCount, int deckTime, int isAutofinished, int streakCount, int streakGoal,
                             int repeat) override;
    void TrackMoveCardToDeck(int restartCount, int deckTime, int isAutofinished, int streakCount, int streakGoal,
                             int repeat) override;
    void TrackMoveDeck(int restartCount, int deckTime, int isAutofinished, int streakCount, int streakGoal,
                       int repeat) override;
    // Of the arguments after isAutofinished, the streak values and repeat are not sent, while the
    // three about undo are.
    void TrackMoveCancel(int restartCount, int deckTime, int isAutofinished, int streakCount, int streakGoal,
                         int repeat, int undoLeft, bool isFree, int totalSessionUndo) override;
    void TrackResumeGame(int restartCount, int streakCount, int streakGoal, bool isClick) override;
    void TrackGameHelp(bool hintAvailable, int hintsLeft, bool isFree) override;
    void TrackGameHelpAds() override;
    void TrackGameNoMovesMessage() override;
    void TrackShuffleDeck(int restartCount, int shuffleTotal, int shuffleLeft, ShuffleReason reason,
                          bool isFree) override;
    void TrackShuffleAds(ShuffleReason reason) override;
    void TrackOpenConfirmWindow() override;
    void TrackConfirmationOkClick() override;
    void TrackTenPlayedGames() override;
    void TrackTenPlayedGamesWithThreeMoves() override;
    // The key is used as the event name itself, unchanged, so the caller has to pass a complete
    // event name and not a suffix or a parameter.
    void DeckComplete(std::string_view key) override;
    void TrackDeckComplete(int repeat, int restartCount, int deckTime, bool isStreak, int streakCount, int streakGoal,
                           int streakCountTotal, int missionCompleteTotal, int missionCompleteMonth,
                           std::string_view rewardType, int deckIq, int deckScore, int deckMoves) override;
    void TrackStreakAchieved(int restartCount, int streakCount, int streakGoal) override;

    // The result screen, rewards, daily challenges and the tutorial
    void TrackResultScreenOpen(int scoreCount) override;
    void TrackResultDailyChallengeClick() override;
    void TrackResultNextGameClick() override;
    void TrackResultCrossPromoClick(std::string_view project) override;
    void TrackRewardOpen() override;
    void TrackRewardClose() override;
    void TrackRewardCollect(std::string_view cup, std::string_view reward) override;
    void TrackDailyChallengeOpen(int missionCompleteTotal, int missionCompleteMonth,
                                 int steakCurrentChallengeStart) override;
    void TrackDailyChallengeMissionStart(int repeat, int missionCompleteTotal, int missionCompleteMonth,
                                         int steakCurrentChallengeStart) override;
    void TrackDailyChallengeMissionComplete(int repeat, int missionCompleteTotal, int missionCompleteMonth,
                                            int steakCurrentChallengeComplete, std::string_view rewardType) override;
    void TrackTrophyOpen(int rewardNumber) override;
    void TrackDailyChallengeRestart() override;
    void TrackDailyChallengeRestartYes() override;
    void TrackDailyChallengeRestartNo() override;
    void TrackTutorialOpen() override;
    void TrackTutorialStepOpened(int pageIndex, TutorialStep step, int pagesCount) override;
    void TrackTutorialStepCompleted(int pageIndex, TutorialStep step, int pagesCount) override;

    // Settings, themes and the league
    void TrackSettingsDealCardsMode(int cards) override;
    void TrackSettingsTimeMovesMode(bool isOn) override;
    void TrackSettingsShowScoreMode(bool isOn) override;
    void TrackSettingsSoundEnabledMode(bool isOn) override;
    void TrackSettingsLeftHandedMode(bool isOn) override;
    void TrackSettingsStatisticsOpen() override;
    void TrackSettingsStatisticsReset() override;
    void TrackSettingsLanguageStart(std::string_view locale) override;
    void TrackSettingsLanguageChange(std::string_view locale) override;
    void TrackSettingsOpen() override;
    void TrackSettingsClose() override;
    void TrackGameChangeSkinCardBack(std::string_view skinId, int unlockReason, int unlockTime) override;
    void TrackGameChangeSkinCardFace(std::string_view skinId, int unlockReason, int unlockTime) override;
    void TrackGameChangeSkinGameBack(std::string_view skinId, int unlockReason, int unlockTime) override;
    // These three send the same event names as the three above, but with the skin id as a
    // parameter of the event and without the reason and time of unlocking.
    void TrackChangeSkinCardFace(std::string_view skinId) override;
    void TrackChangeSkinCardBack(std::string_view skinId) override;
    void TrackChangeSkinGameBack(std::string_view skinId) override;
    void TrackCustomizationOpen() override;
    void TrackCustomizationClose() override;
    void PromotionPopupOpen(PromotionPopupType popup) override;
    void PromotionPopupClick(PromotionPopupType popup) override;
    void TrackOpenLeaderboard(std::string_view popUp) override;
    void TrackLeaderboardJoin() override;
    void TrackLeaderboardJoinLater() override;
    void TrackLeaderboardDeclineExit() override;
    void TrackLeaderboardAcceptExit() override;

private:
    using Parameters = tracking::Parameters;

    Task<> RequestAppSet();

    /// Records the network status and logs the event. `ownText` is for one whose log line is not simply its parameters.
    void SendTrack(std::string_view eventName, const Parameters& own = {},
                   const std::optional<std::string>& ownText = {});
    // Takes the log text before the parameters, the reverse of SendTrack, and the text is not
    // optional. Calling it directly skips the network status that SendTrack records.
    void LogEvent(std::string_view eventName, const std::string& ownText, const Parameters& own);
    // Shared by the three TrackGameChangeSkin methods. Here skinKind labels the skin in the log
    // line and is not sent as a parameter key.
    void SendSkinChange(std::string_view eventName, const char* skinKind, std::string_view skinId, int unlockReason,
                        int unlockTime);

    // Has two outputs: the returned parameters and logText, which the caller must supply as a
    // string that may be changed.
    Parameters GetEndToEndParameters(std::string& logText) const;
    Parameters GetGameParameters() const;
    Parameters GetLeagueAndDeviceParameters() const;
    std::string GetUserSplitData() const;
    std::string GetBackgroundId() const;
    std::string GetCardBackId() const;
    std::string GetCardFaceId() const;

    // References and not copies, so an event sees the values as they are when it is built. Members
    // are initialised in the order declared here, whatever the order in the constructor's list.
    const DailyChallengeGameData& m_Daily;
    const GameUserData& m_Game;
    const OptionsGameData& m_Options;
    const DeskUserData& m_Desk;
    const AdsData& m_Ads;
    const RemoteConfigSettings& m_RemoteConfig;
    const GlobalAnalyticsContext& m_Context;
    // The device source and the analytics service are not const, so even a const method of this
    // class can call functions that change them.
    IDeviceTrackingSource& m_Device;
    sdk::IAnalytics& m_Analytics;
    // Pointers, because these sources are set after construction and a reference could not start
    // out empty. Check for null before use, since events can be sent earlier.
    const ILeagueTrackingSource* m_League = nullptr;
    const IThemeTrackingSource* m_Themes = nullptr;
    const IAdsTrackingSource* m_AdPolicy = nullptr;

    // Optional, so that having no status yet can be told apart from a status whose text is empty.
    std::optional<std::string> m_NetworkStatus;
    IDeviceTrackingSource::AppSet m_AppSet;
    int m_StartedDeckBySession = 0;
    // Fetched by channel name when the manager is constructed, then kept for its lifetime.
    // Changing the text moves the log lines to another channel.
    pelk::Logger m_Logger = pelk::LogManager::ForChannel("TrackingManager");
};

} // namespace tavrin::cindra
