/*
 * Lets game code report what happens without knowing how or where it is sent. Callers pass the
 * facts of the moment, and the implementation behind the interface builds the event. Every
 * operation is pure virtual, so a new one must be added to each concrete implementation before it
 * compiles. Texts are passed as views: the caller keeps them alive during the call, and an
 * implementation that needs one for longer must copy it.
 */
#pragma once

#include "analytics/tracking/ads_types.h"
#include "analytics/tracking/tracking_sources.h"
#include "analytics/tracking/tracking_types.h"

#include <map>
#include <optional>
#include <string_view>

namespace tavrin::pelk {
// A declaration is enough here because the type is only passed by reference. Code that creates or
// reads one needs the full definition.
struct AdUnitRevenueEarnedEventData;
}

namespace tavrin::cindra {

/// One operation for each moment of the game that is measured. An event goes out at once, with its own parameters and
/// then those that describe the player's state. Some operations are told more than they report.
class ITrackingManager {
public:
    /// None is sent as a parameter without a value, which differs from the empty text.
    using OptionalText = std::optional<std::string_view>;
    using ImpressionData = std::map<std::string, std::string>;

    // Allows an implementation to be destroyed through a pointer to this interface.
    virtual ~ITrackingManager() = default;

    virtual int StartedDeckBySession() const = 0;
    // Replaces the count and does not add to it. To count one more deck, a caller reads the
    // current value, say 4, and sets 5.
    virtual void SetStartedDeckBySession(int count) = 0;

    // The app and its services
    virtual void TrackAppStart() = 0;
    virtual void TrackInitApp() = 0;
    virtual void TrackGameScreenReappear(bool isFocus) = 0;
    // Takes the same module value as TrackModulesInited, so the start and the end of one module's
    // initialisation can be matched.
    virtual void TrackInitModules(Module module) = 0;
    virtual void TrackModulesInited(Module module) = 0;
    virtual void TrackUpdatePopupOpen(std::string_view version) = 0;
    virtual void TrackUpdatePopupClose(std::string_view version) = 0;
    virtual void TrackUpdatePopupLinkClick(std::string_view version) = 0;
    virtual void TrackPrivacyPolicyPopupOpen() = 0;
    virtual void TrackPrivacyPolicyPopupClose() = 0;
    virtual void TrackPrivacyPolicyPopupLinkClick() = 0;
    virtual void TrackOpenFaq(int restartCount) = 0;
    virtual void TrackOpenContactUs(int restartCount) = 0;
    virtual void TrackIdfaAuthorize() = 0;
    virtual void TrackIdfaDecline() = 0;
    virtual void TrackSkadNetworkChange(int value) = 0;

    // Advertising
    virtual void InitAdvertisingController(const IAdsTrackingSource& advertisingController) = 0;
    virtual void TrackAdvertisingInited() = 0;
    // The loading calls take an AdsLoadReason and the showing calls an AdsReason. Both enums have
    // an Init, but they are scoped, so the compiler rejects one in place of the other.
    virtual void TrackAdsLoad(AdsType type, AdsLoadReason reason) = 0;
    virtual void TrackAdsLoadFailed(AdsType type, AdsLoadReason reason, std::string_view exeption) = 0;
    virtual void TrackAdsLoaded(AdsType type, AdsLoadReason reason) = 0;
    virtual void TrackAdsExpired(AdsType type, AdsLoadReason reason) = 0;
    // For an ad without a link or project, pass std::nullopt; "" would count as a text that is
    // present.
    virtual void TrackAdsShow(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                              OptionalText crossPromoProjectId) = 0;
    virtual void TrackAdsShowFailed(AdsType type, AdsReason reason) = 0;
    // The project is an enum here and in TrackAdsClosed, but an optional text in TrackAdsShow and
    // TrackAdsClick. Here CrossPromoProject::None stands for no project.
    virtual void TrackAdsShown(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                               CrossPromoProject crossPromoProject) = 0;
    virtual void TrackAdsClick(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                               OptionalText crossPromoProjectId) = 0;
    virtual void TrackAdsClosed(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                                CrossPromoProject crossPromoProject) = 0;
    virtual void TrackAdsNoAvailable(AdsType type, AdsReason reason) = 0;
    // The map is ordered by key, so the order in which the values were inserted is not kept.
    virtual void ImpressionTracked(AdsType type, AdsReason reason, const ImpressionData& impressionData) = 0;
    virtual void AdRevenueEarned(const pelk::AdUnitRevenueEarnedEventData& data) = 0;

    // Dealing and play
    virtual void TrackStartDealCards() = 0;
    virtual void TrackRequestNewDeck() = 0;
    // Six integers in a row, so swapped arguments compile unnoticed. The streak pair comes first,
    // and the remaining four follow in the order that TrackStartDeck uses.
    virtual void TrackStartWinnableDeck(int streakCount, int streakGoal, int repeat, int missionCompleteTotal,
                                        int missionCompleteMonth, int steakCurrentChallengeStart) = 0;
    // Has no streak values, so the first number is repeat: (2, 10, 3, 1) means repeat 2, 10
    // missions in total, 3 in the month and 1 for the challenge.
    virtual void TrackStartDeck(int repeat, int missionCompleteTotal, int missionCompleteMonth,
                                int steakCurrentChallengeStart) = 0;
    virtual void TrackNewGameStart() = 0;
    virtual void TrackRestartDeck(int restartCount, int streakCount, int streakGoal, int repeat) = 0;
    virtual void TrackFirstTurn(int streakCount, int streakGoal) = 0;
    // The four card and deck moves share this parameter list, so calling the wrong one still
    // compiles. isAutofinished is an int; a bool passed for it arrives as 1 or 0.
    virtual void TrackMoveCardFromDeck(int restartCount, int deckTime, int isAutofinished, int streakCount,
                                       int streakGoal, int repeat) = 0;
    virtual void TrackMoveCardToCard(int restartCount, int deckTime, int isAutofinished, int streakCount,
                                     int streakGoal, int repeat) = 0;
    virtual void TrackMoveCardToDeck(int restartCount, int deckTime, int isAutofinished, int streakCount,
                                     int streakGoal, int repeat) = 0;
    virtual void TrackMoveDeck(int restartCount, int deckTime, int isAutofinished, int streakCount, int streakGoal,
                               int repeat) = 0;
    // Extends the list of the other moves by three values, with a bool between two integers.
    // Swapping the last two compiles: 12 and false would arrive as isFree true and
    // totalSessionUndo 0.
    virtual void TrackMoveCancel(int restartCount, int deckTime, int isAutofinished, int streakCount, int streakGoal,
                                 int repeat, int undoLeft, bool isFree, int totalSessionUndo) = 0;
    virtual void TrackResumeGame(int restartCount, int streakCount, int streakGoal, bool isClick) = 0;
    // The count sits between two flags, and bool and int convert silently, so the order of
    // arguments needs care.
    virtual void TrackGameHelp(bool hintAvailable, int hintsLeft, bool isFree) = 0;
    virtual void TrackGameHelpAds() = 0;
    virtual void TrackGameNoMovesMessage() = 0;
    // The total comes before what is left. TrackShuffleAds takes the same kind of reason but no
    // counts.
    virtual void TrackShuffleDeck(int restartCount, int shuffleTotal, int shuffleLeft, ShuffleReason reason,
                                  bool isFree) = 0;
    virtual void TrackShuffleAds(ShuffleReason reason) = 0;
    virtual void TrackOpenConfirmWindow() = 0;
    virtual void TrackConfirmationOkClick() = 0;
    virtual void TrackTenPlayedGames() = 0;
    virtual void TrackTenPlayedGamesWithThreeMoves() = 0;
    virtual void DeckComplete(std::string_view key) = 0;
    // Here repeat comes first and restartCount second, whereas the move operations start with
    // restartCount and end with repeat. The reward text separates the streak and mission counts
    // from the deck's own results, which end the list as IQ, score and moves.
    virtual void TrackDeckComplete(int repeat, int restartCount, int deckTime, bool isStreak, int streakCount,
                                   int streakGoal, int streakCountTotal, int missionCompleteTotal,
                                   int missionCompleteMonth, std::string_view rewardType, int deckIq, int deckScore,
                                   int deckMoves) = 0;
    virtual void TrackStreakAchieved(int restartCount, int streakCount, int streakGoal) = 0;

    // The result screen, rewards, daily challenges and the tutorial
    virtual void TrackResultScreenOpen(int scoreCount) = 0;
    virtual void TrackResultDailyChallengeClick() = 0;
    virtual void TrackResultNextGameClick() = 0;
    virtual void TrackResultCrossPromoClick(std::string_view project) = 0;
    virtual void TrackRewardOpen() = 0;
    virtual void TrackRewardClose() = 0;
    // Both arguments are texts, so the compiler cannot tell a swapped cup and reward apart.
    virtual void TrackRewardCollect(std::string_view cup, std::string_view reward) = 0;
    virtual void TrackDailyChallengeOpen(int missionCompleteTotal, int missionCompleteMonth,
                                         int steakCurrentChallengeStart) = 0;
    // Like TrackDailyChallengeOpen, but with repeat in front, which moves the other three along by
    // one place.
    virtual void TrackDailyChallengeMissionStart(int repeat, int missionCompleteTotal, int missionCompleteMonth,
                                                 int steakCurrentChallengeStart) = 0;
    // The last number belongs to the completion of the challenge, where the open and start
    // operations take the one for its start.
    virtual void TrackDailyChallengeMissionComplete(int repeat, int missionCompleteTotal, int missionCompleteMonth,
                                                    int steakCurrentChallengeComplete, std::string_view rewardType) = 0;
    virtual void TrackTrophyOpen(int rewardNumber) = 0;
    virtual void TrackDailyChallengeRestart() = 0;
    virtual void TrackDailyChallengeRestartYes() = 0;
    virtual void TrackDailyChallengeRestartNo() = 0;
    virtual void TrackTutorialOpen() = 0;
    // The step stands between the two integers, so exchanging index and count compiles. The type
    // does not say whether pages count from 0 or 1; this call and TrackTutorialStepCompleted
    // should share one base so that their pages match.
    virtual void TrackTutorialStepOpened(int pageIndex, TutorialStep step, int pagesCount) = 0;
    virtual void TrackTutorialStepCompleted(int pageIndex, TutorialStep step, int pagesCount) = 0;

    // Settings, themes and the league
    virtual void TrackSettingsDealCardsMode(int cards) = 0;
    virtual void TrackSettingsTimeMovesMode(bool isOn) = 0;
    virtual void TrackSettingsShowScoreMode(bool isOn) = 0;
    virtual void TrackSettingsSoundEnabledMode(bool isOn) = 0;
    virtual void TrackSettingsLeftHandedMode(bool isOn) = 0;
    virtual void TrackSettingsStatisticsOpen() = 0;
    virtual void TrackSettingsStatisticsReset() = 0;
    virtual void TrackSettingsLanguageStart(std::string_view locale) = 0;
    virtual void TrackSettingsLanguageChange(std::string_view locale) = 0;
    virtual void TrackSettingsOpen() = 0;
    virtual void TrackSettingsClose() = 0;
    // The three operations of this group differ only in which skin was changed. The reason and the
    // time of the unlocking are bare integers here, so neither an enum nor a unit is checked.
    virtual void TrackGameChangeSkinCardBack(std::string_view skinId, int unlockReason, int unlockTime) = 0;
    virtual void TrackGameChangeSkinCardFace(std::string_view skinId, int unlockReason, int unlockTime) = 0;
    virtual void TrackGameChangeSkinGameBack(std::string_view skinId, int unlockReason, int unlockTime) = 0;
    // Takes the skin's id alone, unlike TrackGameChangeSkinCardFace, which also needs the unlock
    // values.
    virtual void TrackChangeSkinCardFace(std::string_view skinId) = 0;
    virtual void TrackChangeSkinCardBack(std::string_view skinId) = 0;
    virtual void TrackChangeSkinGameBack(std::string_view skinId) = 0;
    virtual void TrackCustomizationOpen() = 0;
    virtual void TrackCustomizationClose() = 0;
    virtual void PromotionPopupOpen(PromotionPopupType popup) = 0;
    virtual void PromotionPopupClick(PromotionPopupType popup) = 0;
    // The popup is a free text here, while the promotion popups use PromotionPopupType, so a
    // misspelt name is not caught at compile time.
    virtual void TrackOpenLeaderboard(std::string_view popUp) = 0;
    virtual void TrackLeaderboardJoin() = 0;
    virtual void TrackLeaderboardJoinLater() = 0;
    virtual void TrackLeaderboardDeclineExit() = 0;
    virtual void TrackLeaderboardAcceptExit() = 0;
};

} // namespace tavrin::cindra
