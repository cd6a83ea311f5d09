/*
 * Does the date arithmetic and checking through std::chrono; a fixed date takes precedence over
 * the system's.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {
std::chrono::year_month_day ToYmd(const Date& d) {
    return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
           std::chrono::day{static_cast<unsigned>(d.day)};
}
}  // namespace

Date Date::AddDays(int days) const {
    // Counting in days carries over month and year ends: 2024-02-28 plus 2 gives 2024-03-01.
    std::chrono::sys_days sd{ToYmd(*this)};
    std::chrono::year_month_day r{sd + std::chrono::days{days}};
    return {static_cast<int>(r.year()), static_cast<int>(static_cast<unsigned>(r.month())),
            static_cast<int>(static_cast<unsigned>(r.day()))};
}

std::optional<Date> Date::Parse(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // A fourth conversion means text follows the day: "2024-1-1xx" has ten characters but yields
    // 4, so it is refused.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
        return std::nullopt;
    Date date{y, m, d};
    // Refuses well-formed but impossible dates such as 2023-02-29.
    if (!ToYmd(date).ok()) return std::nullopt;
    return date;
}

Date Clock::Today() const {
    if (fixed_) return *fixed_;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
