#pragma once

// The middle of a benchmark's timings: one slow run (a busy machine) does not move it.
#include <algorithm>
#include <vector>

namespace meshora::bench {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace meshora::bench
