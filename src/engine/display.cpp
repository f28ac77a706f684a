/*
 * Converts the device's pixel measures, and keeps Qt's drag distance in step with the window's
 * scale.
 */
#include "engine/display.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>

namespace tavrin {

Display::Display(Device device) : m_Device(device) {}

Display* Display::create(QQmlEngine*, QJSEngine*) {
    // QML would otherwise own and delete what it gets here, though `Engine` holds it as a member.
    QJSEngine::setObjectOwnership(&Instance(), QJSEngine::CppOwnership);
    return &Instance();
}

double Display::DiagonalInches() const {
    return std::hypot(m_Device.Width, m_Device.Height) / m_Device.Dpi;
}

void Display::SetPixelRatio(qreal ratio) {
    m_PixelRatio = ratio;
    // Follows the new ratio, so it must already be stored.
    SetDragThreshold(m_DragThreshold);
    emit changed();
}

void Display::SetBannerHeight(qreal height) {
    m_BannerHeight = height;
    emit bannerChanged();
}

void Display::SetPlaysVideo(bool plays) {
    m_PlaysVideo = plays;
    emit changed();
}

void Display::SetDragThreshold(int devicePixels) {
    m_DragThreshold = devicePixels;
    // On a density of 2.625 at ratio 2, 10 device pixels give 7.62, rounded to 8 window pixels.
    QGuiApplication::styleHints()->setStartDragDistance(qRound(devicePixels / m_Device.Density * m_PixelRatio));
}

} // namespace tavrin
