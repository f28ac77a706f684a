/*
 * Reads the command line into `Options`, one argument at a time, and stops at the first that is
 * unknown or has a bad value. Options left out keep the defaults of the struct, and one given
 * twice keeps its last value. Parsing goes on after `--help`, so a bad argument behind it is still
 * refused.
 */
#include "app/options.h"

#include "engine/app_info.h"
#include "engine/start_error.h"
#include "engine/text.h"

#include <fmt/format.h>

namespace tavrin::cindra {
namespace {

StartError BadOption(std::string_view option, std::string_view problem) {
    return StartError(fmt::format("{}: {} (see --help)", option, problem), StartError::BadInput);
}

// Both a web scheme and a host are needed. `localhost:8080` is refused, because QUrl reads
// `localhost` as the scheme.
bool IsWebAddress(const std::string& text) {
    const QUrl url(ToQString(text));
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

} // namespace

Options Options::Parse(std::span<const std::string> arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto equals = argument->find('=');
        const std::string option = argument->substr(0, equals);
        // Accepts both spellings. `--scene=Table` gives the text behind the first `=`, and
        // `--scene=` gives an empty value. `--scene Table` moves the loop's own iterator on to
        // `Table`, so call this at most once for an option. The next argument is taken as it is,
        // even if it begins with dashes.
        const auto takeValue = [&] {
            if (equals != std::string::npos)
                return argument->substr(equals + 1);
            if (++argument == arguments.end())
                throw BadOption(option, "needs a value");
            return *argument;
        };

        if (option == "--help" || option == "-h") {
            options.ShowHelp = true;
        } else if (option == "--version") {
            options.ShowVersion = true;
        } else if (option == "--device") {
            const auto device = std::ranges::find(Devices, takeValue(), &Device::Name);
            if (device == Devices.end())
                throw BadOption(option, "must be phone, tall-phone or tablet");
            options.Screen = *device;
        } else if (option == "--environment") {
            options.Environment = takeValue();
            if (options.Environment != "Prod" && options.Environment != "Dev")
                throw BadOption(option, "must be Prod or Dev");
        } else if (option == "--server-url") {
            options.ServerUrl = takeValue();
            if (!IsWebAddress(options.ServerUrl))
                throw BadOption(option, "must be an http or https address");
        } else if (option == "--scene") {
            options.Scene = takeValue();
        } else {
            throw BadOption(option, "no such option");
        }
    }
    return options;
}

std::string Options::Usage() {
    return fmt::format(R"(Usage: {} [options]

  --device NAME        the screen to play on: phone (default), tall-phone or tablet
  --environment NAME   Prod, or Dev with the debug console (default: the build's)
  --server-url URL     the game server's address
  --scene NAME         open an example scene instead of the game
  --version            print the version
  --help               print this text
)",
                       app_info::ProgramName);
}

} // namespace tavrin::cindra
