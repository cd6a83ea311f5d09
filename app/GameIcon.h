#pragma once
// The game's icon, drawn by the game itself: a brick wall and the catapult's ball in front of it, in
// the colours of the first stage. One drawing gives the window's icon, the installed PNG icons at
// every size and the scalable SVG, so they never disagree.
#include <string>
#include <vector>

// `size` x `size` pixels of four bytes (red, green, blue, alpha), top row first; corners transparent.
std::vector<unsigned char> DrawGameIcon(int size);

// The same drawing as an SVG document on a 512-unit square.
std::string GameIconSvg();
