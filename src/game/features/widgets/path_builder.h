#pragma once

#include <QVector3D>

#include <vector>

namespace tavrin::cindra {

/// Curved flight paths, such as those of the reward icons.
struct PathBuilder {
    /// The start, a point of the curve for each `step` (kept within 0.05 and 0.1), and the end once more.
    static std::vector<QVector3D> GetPath(QVector3D startPoint, QVector3D middlePoint, QVector3D endPoint, float step);

    /// The point at `t`, from 0 to 1, of the quadratic curve from `a` to `c` that `b` bends.
    static QVector3D LerpBezier(QVector3D a, QVector3D b, QVector3D c, float t);

    /// A control point beside the middle of the line, on `side` 1 or -1, at `relativeHeight` times the line's length.
    static QVector3D FindMiddlePoint(QVector3D startPoint, QVector3D endPoint, int side, float relativeHeight);
};

} // namespace tavrin::cindra
