#pragma once

#include <QObject>

#include <functional>

namespace tavrin::cindra {

/// Notices a finger or the primary mouse button anywhere in the window, without taking it from anyone.
class TouchWatcher : public QObject {
public:
    /// `changed` runs as one goes down or comes up.
    explicit TouchWatcher(std::function<void()> changed);

    bool IsDown() const { return m_IsDown; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<void()> m_Changed;
    bool m_IsDown = false;
};

} // namespace tavrin::cindra
