#include "platform/rateus/native_popup_controllers.h"

#include <QPointer>

namespace tavrin::pelk::rateus {
namespace {

/// False when the plug-in failed.
bool CallPlugin(const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
        return false;
    }
}

} // namespace

void NativePopupControllerBase::Init(sdk::RateUsTexts texts, std::string appLink) {
    m_Texts = std::move(texts);
    m_AppLink = std::move(appLink);
}

void NativePopupControllerBase::Show(PopupCallback callback) {
    m_PopupCallback = std::move(callback);
    Ask();
}

void NativePopupControllerBase::Complete(MessageState state) const {
    if (const PopupCallback callback = m_PopupCallback)
        callback(state);
}

void ControllerAndroid::Ask() {
    const auto onButton = [self = QPointer(this)](int button) {
        if (self)
            self->HandleButton(button);
    };
    // A dialog that never came is answered as a reminder, so that the game does not wait for it.
    if (!CallPlugin([&] { m_Plugin.ShowRatePopup(m_Texts, onButton); }))
        Complete(MessageState::Remind);
}

void ControllerAndroid::HandleButton(int button) {
    if (button == sdk::IRateUsPlugin::Rate) {
        CallPlugin([this] { m_Plugin.OpenAppRatingPage(m_AppLink); });
        Complete(MessageState::Rated);
    } else {
        Complete(button == sdk::IRateUsPlugin::Decline ? MessageState::Declined : MessageState::Remind);
    }
}

void ControllerIos::Ask() {
    qInfo("Trying to request the iOS review window.");
    Complete(MessageState::Declined);
}

void ControllerStub::Ask() {
    qInfo("Tavrin.RateUs.ControllerStub.Show()");
    Complete(MessageState::Remind);
}

} // namespace tavrin::pelk::rateus
