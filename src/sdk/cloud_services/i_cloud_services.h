#pragma once

#include "engine/task.h"

#include <boost/describe/enum.hpp>

namespace tavrin::sdk {

enum class DependencyStatus { Available, UnavailableOther };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableOther)

/// What analytics, crash reporting, push messaging and remote configuration all need on the device.
class ICloudServices {
public:
    virtual ~ICloudServices() = default;

    virtual Task<DependencyStatus> CheckDependenciesAsync() = 0;
};

} // namespace tavrin::sdk
