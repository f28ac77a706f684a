#include "deal_maker/dealer.h"
#include "deal_maker/hint_player.h"
#include "game/core/rules/hint_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace tavrin::cindra {
namespace {

// Every position of 200 games, won and lost, of a player who takes each hint.
std::vector<hint::GameState> PlayGames(int clickCardsStep) {
    std::vector<hint::GameState> positions;
    deal_maker::Dealer dealer(1);
    for (int game = 0; game < 200; ++game) {
        hint::GameState state(dealer.Next(), clickCardsStep);
        positions.push_back(state);
        for (const hint::Move& move : deal_maker::PlayEveryHint(state).Moves) {
            state.MakeMove(move);
            positions.push_back(state);
        }
    }
    return positions;
}

// The search runs after every move. Its budget is 20 microseconds on average and 200 at the 99th percentile.
void GetValidMoves(benchmark::State& run) {
    using Clock = std::chrono::steady_clock;
    const auto positions = PlayGames(static_cast<int>(run.range(0)));
    std::vector<double> times;
    times.reserve(run.max_iterations);
    for (auto _ : run) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(hint::HintManager::GetValidMoves(positions[times.size() % positions.size()], true));
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    run.counters["mean_us"] = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
    run.counters["p99_us"] = times[times.size() * 99 / 100];
}

BENCHMARK(GetValidMoves)->ArgName("draw")->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavrin::cindra
