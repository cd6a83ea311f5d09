#pragma once
// Plays a script of player actions on a running game, one step a line:
//   tap NAME              click inside the object's rectangle through the real hit test
//   drag DX DY [FRAMES]   one finger, DX pixels right and DY down, over FRAMES frames (30)
//   hold DX DY [FRAMES]   the same stroke with the finger kept down
//   lift                  the held finger comes up
//   back                  the back key
//   wait SECONDS          let SECONDS of real time pass at the session's frame rate
//   frames N              run N frames
//   show                  print what the screen shows as one JSON line
// Lines starting with # and blank lines are skipped; a line may end in CRLF and the script begin
// with a byte-order mark. Every number has its range, and a line, the script and a show's report
// their sizes (NumberRanges.h). A step after the game has quit ends the script; `show` still
// reads the last screen.
#include <fstream>
#include <iosfwd>
#include <stdexcept>
#include <string>

class GameSession;

// A step that cannot be carried out; what() names the line and the reason, on one line.
class SessionStepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens the script at `path`, a file or a pipe; why it cannot be one (missing, a folder, a
// device) when it is not.
std::string OpenScript(const std::string& path, std::ifstream& script);

// Runs every step; throws SessionStepError at the first one that fails, or, given `refused`,
// writes its line there and goes on. A step other than show after the game has quit always throws.
void RunSessionScript(GameSession& session, std::istream& script, std::ostream& out,
                      std::ostream* refused = nullptr);
