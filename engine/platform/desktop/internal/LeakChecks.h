#pragma once
// Private to engine/platform/desktop: lets the leak checker of the sanitizer builds tell the GL
// driver's own allocations from ours. Mesa unloads its driver when the display closes, so what
// the driver keeps until exit would be reported from an unknown module that no suppression can
// name. In a sanitizer build this keeps the driver loaded and suppresses what it, the X client
// and the sound and font libraries hold at exit; in other builds it does nothing.
namespace engine::gl {

// Call once a GL context exists (the driver is loaded by then).
void KeepGlDriverLoaded();

}  // namespace engine::gl
