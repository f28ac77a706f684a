#pragma once

#include "engine/task.h"
#include "game/core/ports/i_prompts.h"

#include <QObject>

#include <string>

namespace tavrin::cindra {

class IPushNotificationRequester;
class PopupWithMessage;

/// The popups that introduce the hint, the shuffle, the themes and the reminders.
class Prompts : public QObject, public IPrompts {
public:
    explicit Prompts(IPushNotificationRequester& push) : m_Push(push) {}

    void OpenHintTutorial(Action onAccept) override;
    void OpenShuffleTutorial(Action onAccept) override;
    void OpenCustomizationTutorial(Action onDecline) override;
    void OpenPushRequest() override;

private:
    PopupWithMessage& Open(std::string viewType, Action onFirst, Action onSecond);
    Task<> RequestPush(QPointer<PopupWithMessage> popup);

    IPushNotificationRequester& m_Push;
};

} // namespace tavrin::cindra
