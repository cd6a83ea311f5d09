#pragma once
// Showing or hiding a whole canvas switches its drawing, its scaling and its touch hit-testing
// together, so a hidden screen can neither be seen nor take a click.
namespace engine {

class Canvas;

// Switches the canvas and the scaler and raycaster on its object (those it has) on or off.
void SetCanvasShown(Canvas& canvas, bool shown);

}  // namespace engine
