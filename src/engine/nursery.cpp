#include "engine/nursery.h"

#include "engine/built_qt.h"
#include "engine/clock.h"
#include "engine/display.h"

#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QtQuick/private/qquickitem_p.h>

#include <optional>

namespace tavrin {

/// Makes what is being prepared for a share of each of the clock's frames: a little more than a still table's frame
/// takes, so that a frame with it stays well within its time.
class Nursery::Incubation : public QQmlIncubationController {
public:
    static constexpr int MillisecondsPerFrame = 3;

    explicit Incubation(bool& isMaking) {
        QObject::connect(&Clock::Instance(), &Clock::OnFrame, &m_Context, [this, &isMaking] {
            if (incubatingObjectCount() == 0)
                return;
            isMaking = true;
            incubateFor(MillisecondsPerFrame);
            isMaking = false;
        });
    }

private:
    void incubatingObjectCountChanged(int count) override {
        if (count == 0)
            m_Awake.reset();
        else if (!m_Awake)
            m_Awake.emplace();
    }

    QObject m_Context;
    std::optional<Clock::Awake> m_Awake;
};

Nursery::Nursery(QQmlEngine& qml, QQuickItem& screen)
    : m_Qml(qml), m_Item(new QQuickItem(&screen)), m_Incubation(std::make_unique<Incubation>(m_IsMaking)),
      m_ReadsVisibility(RunsOnBuiltQt()) {
    m_Item->setTransformOrigin(QQuickItem::TopLeft);
    m_Item->setSize(Display::Instance().Size());
    m_Item->setVisible(false);
    m_Qml.setIncubationController(m_Incubation.get());
}

Nursery::~Nursery() {
    // What is still being made can only be completed at once from now on.
    m_Qml.setIncubationController(nullptr);
}

void Nursery::Make(QQmlComponent& component, QQmlIncubator& incubator) {
    component.create(incubator);
}

void Nursery::DecodesAhead(QQuickItem& picture) {
    m_DecodingAhead.emplace_back(&picture);
}

void Nursery::Deliver(QQuickItem& root) {
    // A picture is read and written through its QML properties alone, as they are the same on every Qt.
    constexpr int Loading = 2; // Image.Loading
    struct Late {
        QQuickItem* Picture;
        QVariant Source;
        QVariant Asynchronous;
    };
    std::vector<Late> late;
    std::erase_if(m_DecodingAhead, [&](const QPointer<QQuickItem>& item) {
        if (!item)
            return true;
        if (item != &root && !root.isAncestorOf(item))
            return false;
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == Loading)
            late.push_back({item, item->property("source"), item->property("asynchronous")});
        return true;
    });
    // All of them go before any comes again, as two of one picture share one decoding. The binding of each source
    // stays.
    for (const Late& picture : late) {
        picture.Picture->setProperty("asynchronous", false);
        picture.Picture->setProperty("source", QUrl());
    }
    // Once come, each decodes a later source of its own away from the frames again.
    for (const Late& picture : late) {
        picture.Picture->setProperty("source", picture.Source);
        picture.Picture->setProperty("asynchronous", picture.Asynchronous);
    }
}

bool Nursery::WillShow(const QQuickItem& item) const {
    // Everything in the hidden item is hidden: what counts is whether each item on the way up would show in it. Only
    // Qt's private face tells, and on a Qt other than the one built with, all that lies in it may show.
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (at == m_Item)
            return true;
        if (m_ReadsVisibility && !QQuickItemPrivate::get(at)->explicitVisible)
            return false;
    }
    return false;
}

} // namespace tavrin
