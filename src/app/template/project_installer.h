#pragma once

namespace tavrin {
class Container;
}

namespace tavrin::cindra {

/// What every app made from the template needs. The app itself binds the device's and the debug store's plug-ins.
struct ProjectInstaller {
    static void InstallBindings(Container& container);
};

} // namespace tavrin::cindra
