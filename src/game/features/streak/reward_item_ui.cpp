/*
 * Works out the flags with which the view draws a cup: Init sets all of them, UpdateView only the
 * collected one, and each emits changed().
 */
#include "game/features/streak/reward_item_ui.h"

namespace tavrin::cindra {

void RewardItemUI::Init(int streak, int goal) {
    m_IsEnlarged = goal == m_WinCountForUnlock;
    m_IsHighlighted = m_IsEnlarged || streak >= m_WinCountForUnlock;
    UpdateView(streak);
}

void RewardItemUI::UpdateView(int streak) {
    m_IsCollected = streak >= m_WinCountForUnlock;
    emit changed();
}

void RewardItemUI::DisableAll() {
    m_IsCollected = m_IsHighlighted = m_IsEnlarged = false;
    emit changed();
}

} // namespace tavrin::cindra
