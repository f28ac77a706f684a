#pragma once

#include "engine/device.h"
#include "engine/service.h"

#include <QObject>
#include <QQmlEngine>
#include <QRectF>

namespace tavrin {

/// The device's screen, and how it is scaled into the window. Lengths are QML's units unless they say otherwise.
class Display : public QObject, public Service<Display> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSizeF size READ Size CONSTANT)
    Q_PROPERTY(QRectF safeArea READ SafeArea CONSTANT)
    Q_PROPERTY(qreal safeTop READ SafeTop CONSTANT)
    Q_PROPERTY(qreal safeBottom READ SafeBottom CONSTANT)
    Q_PROPERTY(qreal pixelRatio READ PixelRatio NOTIFY changed)
    Q_PROPERTY(qreal bannerHeight READ BannerHeight NOTIFY bannerChanged)
    Q_PROPERTY(bool playsVideo READ PlaysVideo NOTIFY changed)

public:
    explicit Display(Device device);
    static Display* create(QQmlEngine*, QJSEngine*);

    const Device& GetDevice() const { return m_Device; }
    double DiagonalInches() const;
    QSizeF Size() const { return QSizeF(m_Device.Width, m_Device.Height) / m_Device.Density; }
    qreal SafeTop() const { return m_Device.TopInset / m_Device.Density; }
    qreal SafeBottom() const { return m_Device.BottomInset / m_Device.Density; }
    QRectF SafeArea() const { return QRectF({}, Size()).adjusted(0, SafeTop(), 0, -SafeBottom()); }

    /// Window pixels to one unit: what an image's `sourceSize` is multiplied by to stay crisp.
    qreal PixelRatio() const { return m_PixelRatio; }
    void SetPixelRatio(qreal ratio);

    /// The strip above the bottom of the safe area that screens keep free for a banner.
    qreal BannerHeight() const { return m_BannerHeight; }
    void SetBannerHeight(qreal height);

    /// False until the first frame is up, and for good where the renderer draws no video.
    bool PlaysVideo() const { return m_PlaysVideo; }
    void SetPlaysVideo(bool plays);

    /// How many device pixels a press must move to become a drag. Qt's `startDragDistance` follows it.
    int DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(int devicePixels);

signals:
    void changed();
    void bannerChanged();

private:
    Device m_Device;
    qreal m_PixelRatio = 1;
    qreal m_BannerHeight = 0;
    bool m_PlaysVideo = false;
    int m_DragThreshold = 10;
};

} // namespace tavrin
