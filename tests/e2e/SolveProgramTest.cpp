// The solve command as a level designer runs it: a table on standard output, progress on standard
// error, and an exit code that says whether every wall asked for can be won.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/Program.h"

namespace {
std::string RowOf(const std::string& table, const std::string& wall) {
    std::size_t at = table.find("\n" + wall + " ");
    if (at == std::string::npos) return "";
    return table.substr(at + 1, table.find('\n', at + 1) - at - 1);
}

std::vector<std::string> Cells(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> cells;
    for (std::string cell; in >> cell;) cells.push_back(cell);
    return cells;
}
}  // namespace

TEST(ProgramSolve, AWallWonByADragOfItsGridExitsZeroAndReportsTheDrag) {
    ProgramResult r = RunProgram({"solve", "--levels", "1", "--grid", "2", "--jobs", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("wall ", 0), 0u) << r.out;
    const std::string row = RowOf(r.out, "lvl1");
    ASSERT_FALSE(row.empty()) << r.out;
    // Nine bricks, a target of nine, all nine hit: of the six drags the straight tap wins the tower
    // in the middle, the taps to the sides miss it, and the three full strokes throw the ball over
    // it; every brick the tap hits topples or scatters.
    EXPECT_EQ(Cells(row), (std::vector<std::string>{"lvl1", "9", "9", "9", "17%", "50%", "yes", "1/2", "100%",
                                                    "20.0", "0,", "0"}));
    EXPECT_NE(r.err.find("solve: 6/6 attempts (100%)"), std::string::npos) << r.err;
}

TEST(ProgramSolve, AWallOffTheMiddleIsNotWonStraightAndTheExitCodeSaysSo) {
    ProgramResult r = RunProgram({"solve", "--levels", "86-87", "--grid", "1"});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(RowOf(r.out, "lvl87").find("none (best at 720, 0)"), std::string::npos) << r.out;
    EXPECT_FALSE(RowOf(r.out, "lvl86").empty()) << r.out;
}
