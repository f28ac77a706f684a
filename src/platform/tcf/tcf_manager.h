#pragma once

#include "platform/tcf/tc_data.h"

namespace tavrin::pelk {

class ITcDataManagerAdapter {
public:
    virtual ~ITcDataManagerAdapter() = default;

    virtual TcData GetTcData() const = 0;
};

/// Reads the preferences in which a consent form leaves the framework's standard keys.
class TcDataManagerAndroidAdapter final : public ITcDataManagerAdapter {
public:
    TcData GetTcData() const override;
};

/// For a platform without a consent form.
class StubTcDataManagerAdapter final : public ITcDataManagerAdapter {
public:
    TcData GetTcData() const override { return {}; }
};

struct TcfManager {
    /// Read anew at every call.
    static TcData GetTcData();
};

} // namespace tavrin::pelk
