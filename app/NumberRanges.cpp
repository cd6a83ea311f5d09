/*
 * Formats a range; the default precision would print 1000000 as 1e+06.
 */
#include "app/NumberRanges.h"

#include <iomanip>
#include <sstream>

std::string RangeText(double min, double max) {
    std::ostringstream text;
    text << std::setprecision(12) << min << " to " << max;
    return text.str();
}
