#pragma once

#include "sdk/cloud_services/i_cloud_services.h"

namespace tavrin::sdk {

/// Answers as the setting "firebase.available" says.
class LocalCloudServices final : public QObject, public ICloudServices {
public:
    Task<DependencyStatus> CheckDependenciesAsync() override;
};

} // namespace tavrin::sdk
