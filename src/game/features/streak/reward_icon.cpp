/*
 * Takes a reward's icon from waiting to its end stage, either shining in place or flying to a
 * target. Each stage change is signalled, as is each step of the flight. The flight is a task that
 * Hide can stop midway.
 */
#include "game/features/streak/reward_icon.h"

#include "engine/wait.h"
#include "game/features/widgets/path_builder.h"

#include <algorithm>

namespace tavrin::cindra {
namespace {

constexpr auto FlightTime = 1s;
constexpr float PathStep = 0.1f;
constexpr qreal FlightRise = 160;

// With 11 points, a share of 0.25 gives place 2.5, halfway between points 2 and 3. A share of 1 is
// held to segment 9 and ends exactly on the last point. The path needs at least two points, or the
// unsigned subtraction wraps.
QPointF PointOnPath(const std::vector<QVector3D>& path, float share) {
    const float place = share * static_cast<float>(path.size() - 1);
    const std::size_t segment = std::min(static_cast<std::size_t>(place), path.size() - 2);
    return (path[segment] + (path[segment + 1] - path[segment]) * (place - static_cast<float>(segment))).toPointF();
}

} // namespace

void RewardIcon::Init(int count) {
    m_Count = count;
    m_IsShown = true;
    emit changed();
}

void RewardIcon::Hide() {
    // Stopped first, or the flight would go on moving the icon and later set Landed.
    m_Flight.Stop();
    m_IsShown = false;
    SetStage(Stage::Waiting);
}

void RewardIcon::Animate(QPointF endPoint) {
    if (TargetReward == RewardType::NoAds)
        SetStage(Stage::Shining);
    else
        m_Flight = Fly(endPoint);
}

void RewardIcon::SetStage(Stage stage) {
    m_Stage = stage;
    emit changed();
}

Task<> RewardIcon::Fly(QPointF endPoint) {
    emit takingOff();
    // Directly above or below the target and 160 above the start, as y grows downwards: from (100,
    // 500) to (300, 80) it is (300, 340).
    const QPointF middlePoint(endPoint.x(), m_Position.y() - FlightRise);
    const auto path =
        PathBuilder::GetPath(QVector3D(m_Position), QVector3D(middlePoint), QVector3D(endPoint), PathStep);
    const auto step = [this, &path](float share) {
        m_Position = PointOnPath(path, share);
        emit moved();
    };
    SetStage(Stage::Flying);
    co_await Tween(FlightTime, step);
    SetStage(Stage::Landed);
}

} // namespace tavrin::cindra
