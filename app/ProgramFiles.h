#pragma once
// Where the program's own files are, found from the running program itself: an installed copy
// (bin/ beside share/wallbreaker/ and lib/wallbreaker/) keeps working when its whole prefix is moved,
// and a build tree finds the source's scene data through the assets/ link the build puts beside it.
#include <filesystem>
#include <optional>
#include <string>

// The running program's folder, by absolute path; nothing where the system cannot tell (no /proc).
std::optional<std::filesystem::path> ProgramFolder();

// The scene data the program reads unless --assets names another: ../share/wallbreaker beside its
// folder, else assets/ in it. Where neither holds a scene, the installed place is named, so that the
// error says where the data was looked for.
std::string DefaultAssetsDir();
