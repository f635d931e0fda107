#pragma once

namespace yomba {

// The pause between two steps of a computer's turn.
enum class ComputerSpeed { Slow, Normal, Fast, Instant };

// Milliseconds.
constexpr int pauseOf(ComputerSpeed speed)
{
    switch (speed) {
    case ComputerSpeed::Slow:
        return 1400;
    case ComputerSpeed::Normal:
        return 700;
    case ComputerSpeed::Fast:
        return 250;
    case ComputerSpeed::Instant:
        break;
    }
    return 0;
}

} // namespace yomba
