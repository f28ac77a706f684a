#pragma once

#include <functional>
#include <string>

namespace tavrin::sdk {

/// The phone's listener for push messages. It holds one callback.
class IPushFcmListener {
public:
    using PushCallback = std::function<void(const std::string& messageData)>;

    virtual ~IPushFcmListener() = default;
    virtual void SetPushCallback(PushCallback callback) = 0;
};

} // namespace tavrin::sdk
