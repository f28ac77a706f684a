#include "ui/confetti_fall.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavrin::ui {
namespace {

// A fixed scatter from 0 to 1, so that every run of the game looks the same.
double Scatter(int piece, int trait) {
    return std::fmod(std::abs(std::sin(piece * 12.9898 + trait * 78.233) * 43758.5453), 1.0);
}

} // namespace

// Time moves many times a frame, and the pieces move in the next frame's polish.
ConfettiFall::ConfettiFall(QQuickItem* parent) : Arranger(parent) {
    connect(this, &ConfettiFall::timeChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

QList<int> ConfettiFall::byStart(int count) const {
    QList<int> pieces(std::max(count, 0));
    std::iota(pieces.begin(), pieces.end(), 0);
    std::ranges::stable_sort(pieces, {}, &ConfettiFall::startOf);
    return pieces;
}

qreal ConfettiFall::startOf(int index) {
    return Scatter(index, 1) * 0.4;
}

void ConfettiFall::updatePolish() {
    for (const auto& [item, index] : Children()) {
        const double start = startOf(index);
        const double span = 0.4 + Scatter(index, 2) * 0.2;
        const double lane = Scatter(index, 3);
        const double spin = Scatter(index, 4) * 2 - 1;
        const double age = (m_Time - start) / span;

        item->setVisible(age > 0 && age < 1);
        item->setPosition(
            {lane * width() + std::sin(age * 7 + index) * 22, age * (0.7 + 0.3 * age) * (height() + 32) - 16});
        item->setHeight(2 + 12 * std::abs(std::cos(age * 12 + index)));
        item->setRotation(index * 40 + spin * age * 540);
    }
}

} // namespace tavrin::ui
