#pragma once

// OpenGL entry points for the renderer. libGL (through GLVND) exports every
// core function, so prototypes are declared directly; this works under GLX and
// under EGL alike, unlike extension loaders that probe for a GLX context.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
