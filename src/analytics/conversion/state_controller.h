#pragma once

#include "analytics/conversion/skadnetwork_config.h"

#include <QObject>

namespace tavrin::skad {

/// A platform's keeper of the counters and the conversion value.
class IStateController : public QObject {
    Q_OBJECT

public:
    virtual int ConversionValue() const = 0;
    virtual void SetConversionValue(int value) = 0;

    virtual void Init() = 0;
    virtual void SetConfig(const std::optional<SKAdNetworkConfig>& config) = 0;
    virtual void ApplyEvent(std::string_view eventType, int amount) = 0;

signals:
    void OnConversionValueChanged(int value);
};

/// For a platform without conversion values: no event changes the value.
class StateControllerStub : public IStateController {
public:
    int ConversionValue() const override { return m_Value; }
    void SetConversionValue(int value) override { m_Value = value; }

    void Init() override {}
    void SetConfig(const std::optional<SKAdNetworkConfig>&) override {}
    void ApplyEvent(std::string_view, int) override {}

private:
    int m_Value = 0;
};

/// What a state controller needs of a platform that has conversion values.
class IPlatformController {
public:
    virtual ~IPlatformController() = default;

    virtual void InitSKAdNetwork() = 0;
    virtual void UpdateConversionValue(int value) = 0;
    virtual bool IsConversionValueSupported() const = 0;
};

} // namespace tavrin::skad
