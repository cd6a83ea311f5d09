#pragma once
// Table reads and sums for numbers that come from the saved progress, which may hold anything: a
// number outside a table reads the table's first entry (with an error line naming both), and a sum
// that would overflow stops at the limit of an int.
#include <array>
#include <climits>
#include <cstddef>
#include <string>

#include "engine/core/Scene.h"

namespace Graniteworks {

// The entry of `table` for the 1-based `number`. Outside 1..N it logs
// "<who>: <numberName> <number> is out of range 1..N of <tableName>; using its first entry".
template <class T, std::size_t N>
const T& EntryFor(engine::Scene& scene, const std::array<T, N>& table, int number, const std::string& who,
                  const char* numberName, const char* tableName) {
    static_assert(N > 0);
    if (number >= 1 && static_cast<std::size_t>(number) <= N)
        return table[static_cast<std::size_t>(number) - 1];
    scene.log().LogError(who + ": " + numberName + " " + std::to_string(number) + " is out of range 1.." +
                         std::to_string(N) + " of " + tableName + "; using its first entry");
    return table[0];
}

inline int SaturatingAdd(long long a, long long b) {
    long long sum = a + b;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

}  // namespace Graniteworks
