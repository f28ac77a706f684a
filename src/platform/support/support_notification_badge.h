#pragma once

#include "platform/support/i_support_manager.h"

namespace tavrin::pelk {

/// The count of unread support messages, for a screen to show. It follows the count only while it is active.
class SupportNotificationBadge : public QObject {
    Q_OBJECT

public:
    explicit SupportNotificationBadge(ISupportManager& support) : m_Support(support) {}

    void SetActive(bool active);

signals:
    /// An empty text hides the badge.
    void OnTextChanged(const QString& text);

private:
    void Show(int count) { emit OnTextChanged(count > 0 ? QString::number(count) : QString()); }

    ISupportManager& m_Support;
};

} // namespace tavrin::pelk
