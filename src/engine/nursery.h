#pragma once

#include "engine/service.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;
class QQmlIncubator;

namespace tavrin {

/// Where screens are made ahead of need: a few milliseconds of each of the clock's frames, in a hidden item of the
/// screen's size, until they are taken. It comes with the window.
class Nursery : public QObject, public Service<Nursery> {
    Q_OBJECT

public:
    /// Makes what it is given with `qml`, in an item of the device's screen that it adds to `screen`.
    Nursery(QQmlEngine& qml, QQuickItem& screen);
    ~Nursery() override;

    /// The hidden item that what is being made lies in until it is taken.
    QQuickItem& Item() const { return *m_Item; }

    /// Starts making `component` with `incubator`.
    void Make(QQmlComponent& component, QQmlIncubator& incubator);

    /// Whether QML is being made ahead at this moment, between frames, so that its pictures may decode away from them.
    bool IsMaking() const { return m_IsMaking; }
    /// Notes that `picture`, an Image, decodes away from the frames as it is made ahead.
    void DecodesAhead(QQuickItem& picture);
    /// Lets go of `root`, which was made here and is now taken: those of its pictures that have not come yet decode at
    /// once, so that the frames that show it show them too.
    void Deliver(QQuickItem& root);

    /// Whether `item` lies in what is being made and will show with it once that is taken, so that it may paint now,
    /// away from the frame that shows it. It reads no more than the items' tree, as a render thread may ask.
    bool WillShow(const QQuickItem& item) const;

private:
    class Incubation;

    QQmlEngine& m_Qml;
    QQuickItem* m_Item; ///< The window's, as all its items are.
    std::unique_ptr<Incubation> m_Incubation;
    bool m_IsMaking = false;
    const bool m_ReadsVisibility; ///< Of each item, from Qt's private face.
    std::vector<QPointer<QQuickItem>> m_DecodingAhead;
};

} // namespace tavrin
