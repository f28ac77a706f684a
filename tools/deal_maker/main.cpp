/*
 * Command line of the deal tool: a folder alone gets new deal files, and with --verify the files
 * in it are proved again. Both ways build the same default Plan, so reading expects the deals that
 * making wrote. The exit code is 0 on success, 1 for a fault or an exception and 2 for wrong
 * usage.
 */
#include "deal_maker/collection.h"

#include <fmt/core.h>

#include <cstdio>
#include <unistd.h>

namespace {

using namespace tavrin::cindra::deal_maker;

// Changing the seed changes every deal, those of past daily challenges included.
constexpr std::uint64_t Seed = 0xC1D7A'5011'7A12E;

constexpr std::string_view Usage = R"(Usage: deal_maker FOLDER            make the deal files, the same ones every time
       deal_maker --verify FOLDER   prove the files in FOLDER again

The game's deals are in assets/deals. Use a release build.
)";

// A bar on a terminal; in a log, a line for each tenth.
OnDealDone ShowProgress(std::string_view activity, int total) {
    return [activity, total, done = 0, isTerminal = isatty(STDERR_FILENO) != 0]() mutable {
        const int steps = isTerminal ? 100 : 10;
        // Prints only when the whole-number share moves on: in a log of 200 deals, the 19th gives
        // 190 / 200 = 0 and the 20th gives 200 / 200 = 1, so the 20th prints.
        const int before = done++ * steps / total;
        if (done * steps / total == before || done > total)
            return;
        constexpr int width = 30;
        // The carriage return lets the next bar overwrite this one; the last bar ends the line, so
        // that later output starts on a fresh one.
        fmt::print(stderr, "{} [{:<{}}] {}/{} deals{}", activity, std::string(done * width / total, '#'), width, done,
                   total, isTerminal && done < total ? '\r' : '\n');
    };
}

int MakeFiles(const std::filesystem::path& folder) {
    const Plan plan;
    // Make returns before Write is called, so an exception while making deals writes nothing.
    Write(Make(plan, Seed, ShowProgress("Making", plan.CountDeals())), folder);
    fmt::print("Wrote {} deals to {}\n", plan.CountDeals(), folder.string());
    return 0;
}

int VerifyFiles(const std::filesystem::path& folder) {
    const Plan plan;
    const auto faults = Verify(Read(folder, plan), plan, ShowProgress("Proving", plan.CountDeals()));
    for (const std::string& fault : faults)
        fmt::print(stderr, "deal_maker: {}\n", fault);
    if (!faults.empty())
        return 1;
    fmt::print("All {} deals are different and can be won in draw one and in draw three\n", plan.CountDeals());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2 && arguments[0] == "--verify")
            return VerifyFiles(arguments[1]);
        // An argument with a leading dash is not taken for a folder, so a mistyped option shows
        // the usage instead of making files.
        if (arguments.size() == 1 && !arguments[0].empty() && !arguments[0].starts_with('-'))
            return MakeFiles(arguments[0]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "deal_maker: {}\n", error.what());
        return 1;
    }
    const bool wantsHelp = arguments.size() == 1 && arguments[0] == "--help";
    fmt::print(wantsHelp ? stdout : stderr, "{}", Usage);
    return wantsHelp ? 0 : 2;
}
