/*
 * Receives the signal that loading the first scene has ended.
 */
#pragma once

namespace tavrin::cindra {

class IStartupTiming {
public:
    virtual ~IStartupTiming() = default;

    virtual void RecordFirstSceneLoadEnded() = 0;
};

} // namespace tavrin::cindra
