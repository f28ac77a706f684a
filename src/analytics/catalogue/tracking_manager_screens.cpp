#include "analytics/catalogue/analytic_events_constants.h"
#include "analytics/catalogue/analytic_parameters_constants.h"
#include "analytics/catalogue/tracking_manager.h"

namespace tavrin::cindra {

using namespace tracking;
namespace events = AnalyticEventsConstants;
namespace params = AnalyticParametersConstants;

namespace {

Parameters Step(int pageIndex, TutorialStep step, int pagesCount) {
    return {Integer(params::StepNumber, pageIndex), Text(params::StepName, params::GetTutorialPageName(step)),
            Integer(params::TotalStepCount, pagesCount)};
}

} // namespace

void TrackingManager::TrackResultScreenOpen(int scoreCount) {
    const Parameters own{Integer(params::LbScore, scoreCount),
                         Text(params::IsLbRating, m_League ? m_League->IsBeatScore() : "0")};
    SendTrack(events::ResultScreenOpen, own, Readable(own, ", "));
}

void TrackingManager::TrackResultDailyChallengeClick() {
    SendTrack(events::ResultDcClick);
}

void TrackingManager::TrackResultNextGameClick() {
    SendTrack(events::ResultNextGameClick);
}

void TrackingManager::TrackResultCrossPromoClick(std::string_view project) {
    SendTrack(events::ResultCrossPromoClick, {Text(params::CrossPromoProject, ExtractCrossPromoProjectName(project))});
}

void TrackingManager::TrackRewardOpen() {
    SendTrack(events::RewardOpen);
}

void TrackingManager::TrackRewardClose() {
    SendTrack(events::RewardClose);
}

void TrackingManager::TrackRewardCollect(std::string_view cup, std::string_view reward) {
    const Parameters own{Text(params::StreakRewardType, cup), Text(params::StreakReward, reward)};
    SendTrack(events::RewardCollect, own, Readable(own, ", "));
}

void TrackingManager::TrackDailyChallengeOpen(int, int, int) {
    SendTrack(events::DailyChallengeOpen);
}

void TrackingManager::TrackDailyChallengeMissionStart(int, int, int, int) {
    SendTrack(events::DailyChallengeMissionStart);
}

void TrackingManager::TrackDailyChallengeMissionComplete(int, int, int, int, std::string_view rewardType) {
    SendTrack(events::DailyChallengeMissionComplete, {Text(params::RewardType, rewardType)});
}

void TrackingManager::TrackTrophyOpen(int rewardNumber) {
    SendTrack(events::TrophyOpen, {Integer(params::RewardNumber, rewardNumber)});
}

void TrackingManager::TrackDailyChallengeRestart() {
    SendTrack(events::DailyChallengeRestartOpen);
}

void TrackingManager::TrackDailyChallengeRestartYes() {
    SendTrack(events::DailyChallengeRestartYesClick);
}

void TrackingManager::TrackDailyChallengeRestartNo() {
    SendTrack(events::DailyChallengeRestartNoClick);
}

void TrackingManager::TrackTutorialOpen() {
    SendTrack(events::TutorialOpen);
}

void TrackingManager::TrackTutorialStepOpened(int pageIndex, TutorialStep step, int pagesCount) {
    SendTrack(events::TutorialStepOpened, Step(pageIndex, step, pagesCount));
}

void TrackingManager::TrackTutorialStepCompleted(int pageIndex, TutorialStep step, int pagesCount) {
    SendTrack(events::TutorialStepCompleted, Step(pageIndex, step, pagesCount));
}

} // namespace tavrin::cindra
