#pragma once
// The local calendar. A fixed date can be set (tests, --date); otherwise the system's local date.
#include <optional>
#include <string>

namespace engine {

struct Date {
    int year = 2000, month = 1, day = 1;
    // The date as the integer yyyyMMdd, so that comparing integers compares dates.
    int Number() const { return year * 10000 + month * 100 + day; }
    Date AddDays(int days) const;
    // Parses "YYYY-MM-DD"; nothing for anything else or an impossible date.
    static std::optional<Date> Parse(const std::string& text);
};

class Clock {
public:
    Date Today() const;
    void SetFixedDate(std::optional<Date> d) { fixed_ = d; }

private:
    std::optional<Date> fixed_;
};

}  // namespace engine
