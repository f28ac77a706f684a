#pragma once

#include "sdk/rate_us/i_rate_us_plugin.h"

#include <QObject>

namespace tavrin::pelk::rateus {

enum class MessageState { Rated, Remind, Declined };
using PopupCallback = std::function<void(MessageState)>;

/// How one platform asks for a rating.
class NativePopupControllerBase : public QObject {
public:
    void Init(sdk::RateUsTexts texts, std::string appLink);

    /// Only the latest `callback` hears of an answer.
    void Show(PopupCallback callback);

protected:
    virtual void Ask() = 0;
    void Complete(MessageState state) const;

    sdk::RateUsTexts m_Texts;
    std::string m_AppLink;

private:
    PopupCallback m_PopupCallback;
};

/// Where the plug-in fails, it warns and gives no answer.
class ControllerAndroid final : public NativePopupControllerBase {
public:
    explicit ControllerAndroid(sdk::IRateUsPlugin& plugin) : m_Plugin(plugin) {}

private:
    void Ask() override;
    void HandleButton(int button);

    sdk::IRateUsPlugin& m_Plugin;
};

class ControllerIos final : public NativePopupControllerBase {
    void Ask() override;
};

class ControllerStub final : public NativePopupControllerBase {
    void Ask() override;
};

} // namespace tavrin::pelk::rateus
