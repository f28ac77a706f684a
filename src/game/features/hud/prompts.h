#pragma once

#include "engine/task.h"
#include "game/core/ports/i_prompts.h"

#include <QObject>

#include <string>

namespace tavrin::cindra {

class IPushNotificationRequester;
class PopupWithMessage;
class PromptQueue;

/// The popups that introduce the hint, the shuffle, the themes and the reminders, each in its turn among the game's
/// prompts.
class Prompts : public QObject, public IPrompts {
public:
    Prompts(IPushNotificationRequester& push, PromptQueue& queue) : m_Push(push), m_Queue(queue) {}

    void OpenHintTutorial(Action onAccept) override;
    void OpenShuffleTutorial(Action onAccept) override;
    void OpenCustomizationTutorial(Action onDecline) override;
    /// Once a run: "Not now" holds until the next. It waits for any other prompt to go.
    void OpenPushRequest() override;

private:
    void OpenInTurn(std::string viewType, Action onFirst, Action onSecond);
    PopupWithMessage& Open(std::string viewType, Action onFirst, Action onSecond);
    Task<> RequestPush(QPointer<PopupWithMessage> popup);

    IPushNotificationRequester& m_Push;
    PromptQueue& m_Queue;
    bool m_IsPushOffered = false;
};

} // namespace tavrin::cindra
