#include "game/features/widgets/prompt_queue.h"

#include <QPointer>

namespace tavrin::cindra {

void PromptQueue::Open(Opener open) {
    m_Waiting.push_back(std::move(open));
    if (!m_IsPromptUp)
        OpenNext();
}

void PromptQueue::OpenNext() {
    if (m_Waiting.empty())
        return;
    const Opener open = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    m_IsPromptUp = true;
    open([queue = QPointer(this), turn = ++m_Turn] {
        if (!queue || !queue->m_IsPromptUp || queue->m_Turn != turn)
            return;
        queue->m_IsPromptUp = false;
        queue->OpenNext();
    });
}

} // namespace tavrin::cindra
