#pragma once

#include <cstdint>
#include <iterator>

namespace demo {

/// Chance that repeats itself: the same seed and keys give the same throws, on every machine and in any order
/// of asking. `dice.with(pupil).with(question).unit()`
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : state(seed)
    {
    }

    /// Dice of their own for one key; these stay as they are.
    Dice with(std::uint64_t key) const { return Dice(mixed(state ^ mixed(key + step))); }

    /// From 0 up to, not including, 1.
    double unit() { return double(mixed(state += step) >> 11) / double(1ULL << 53); }
    int below(int limit) { return int(unit() * limit); }
    /// Bell-shaped around 0, with a standard deviation of 1.
    double bell() { return (unit() + unit() + unit() - 1.5) * 2; }

    template<class List>
    const auto& oneOf(const List& list)
    {
        return list[below(int(std::size(list)))];
    }

private:
    static constexpr std::uint64_t step = 0x9e3779b97f4a7c15;

    static std::uint64_t mixed(std::uint64_t bits)
    {
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state;
};

} // namespace demo
