#pragma once

#include <chrono>

namespace yomba::strategy {

// The seconds gone by since start, for the times a table's stats report.
inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace yomba::strategy
