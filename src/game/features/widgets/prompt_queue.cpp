/*
 * Hands out one turn at a time: `Open` queues an opener, `OpenNext` runs it, and its `done`
 * callback starts the next.
 */
#include "game/features/widgets/prompt_queue.h"

#include "game/features/widgets/popup_with_message.h"

#include <QPointer>

namespace tavrin::cindra {

void PromptQueue::Open(Opener open) {
    m_Waiting.push_back(std::move(open));
    if (!m_IsPromptUp)
        OpenNext();
}

void PromptQueue::OpenPopup(QObject& owner, std::function<PopupWithMessage&()> open) {
    Open([owner = QPointer(&owner), open = std::move(open)](const Done& done) {
        if (!owner)
            return done();
        PopupWithMessage& popup = open();
        connect(&popup, &PopupWithMessage::OnHidden, &popup, done);
        connect(&popup, &QObject::destroyed, done);
    });
}

void PromptQueue::OpenNext() {
    if (m_Waiting.empty())
        return;
    const Opener open = std::move(m_Waiting.front());
    // Taken off the queue and marked as up before it runs, since it may call `Open` or `done`
    // straight away.
    m_Waiting.pop_front();
    m_IsPromptUp = true;
    open([queue = QPointer(this), turn = ++m_Turn] {
        // A popup's hiding in turn 1 may start turn 2; its later destruction calls `done` again,
        // still with 1, and is ignored.
        if (!queue || !queue->m_IsPromptUp || queue->m_Turn != turn)
            return;
        queue->m_IsPromptUp = false;
        queue->OpenNext();
    });
}

} // namespace tavrin::cindra
