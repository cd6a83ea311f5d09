#pragma once
// The end of a command that runs one session and quits (run, session, walls, --headless).
#include "app/GameSession.h"

// Once the output is written the process may go without taking its scene apart: a few thousand
// objects and the data they were built from, freed one by one, are a good share of a short run.
// The store is closed first, so what was saved is complete and nothing is left beside its file.
// Ends the process with `code` and does not return, except in a build with the address sanitizer,
// whose leak check wants the usual tear-down: there it returns `code`.
int EndOneShot(GameSession& session, int code);
