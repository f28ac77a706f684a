#include "game/features/widgets/path_builder.h"

#include <QQuaternion>

#include <algorithm>

namespace tavrin::cindra {

std::vector<QVector3D> PathBuilder::GetPath(QVector3D startPoint, QVector3D middlePoint, QVector3D endPoint,
                                            float step) {
    step = std::clamp(step, 0.05F, 0.1F);
    std::vector path{startPoint};
    float t = 0;
    // The sum may pass 1, and `LerpBezier` clamps it. A step of 0.08 gives 13 curve points, the
    // last at 1.04 taken as 1, so the path has 15 points in all.
    while (t < 1) {
        t += step;
        path.push_back(LerpBezier(startPoint, middlePoint, endPoint, t));
    }
    path.push_back(endPoint);
    return path;
}

QVector3D PathBuilder::LerpBezier(QVector3D a, QVector3D b, QVector3D c, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    const auto p = a + (b - a) * t;
    const auto q = b + (c - b) * t;
    return p + (q - p) * t;
}

QVector3D PathBuilder::FindMiddlePoint(QVector3D startPoint, QVector3D endPoint, int side, float relativeHeight) {
    const auto half = (endPoint - startPoint) / 2;
    const auto quarterTurn = QQuaternion::fromAxisAndAngle(0, 0, 1, static_cast<float>(side) * 90);
    // From (0, 0, 0) to (10, 0, 0) with side 1 and height 0.3, the normal is (0, 1, 0) and the
    // result (5, 3, 0). Equal ends give a null normal, and so the start point.
    const auto normal = quarterTurn.rotatedVector(half).normalized();
    return startPoint + half + normal * (startPoint.distanceToPoint(endPoint) * relativeHeight);
}

} // namespace tavrin::cindra
