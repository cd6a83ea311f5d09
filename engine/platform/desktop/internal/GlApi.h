#pragma once
// Private to the renderer: where its GL functions come from. The desktop loads OpenGL 3.3 through
// epoxy; the web build draws on WebGL 2, whose calls the OpenGL ES 3.0 header declares.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
