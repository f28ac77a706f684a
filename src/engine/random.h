#pragma once

#include "engine/service.h"

#include <random>
#include <string>

namespace tavrin {

/// The game's random numbers. A test seeds them.
class Random : public Service<Random> {
public:
    void Seed(std::uint32_t seed) { m_Generator.seed(seed); }

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(m_Generator); }

    /// From 0 up to but not including 1.
    double Value() { return std::uniform_real_distribution()(m_Generator); }

    std::mt19937& Generator() { return m_Generator; }

private:
    std::mt19937 m_Generator{std::random_device()()};
};

/// A GUID in lower case with hyphens, from the system's entropy whatever the seed.
std::string NewGuid();

} // namespace tavrin
