#pragma once

// Lets the resource manager make and free textures through the renderer and
// sounds through the sound system (gRender and the sound system as they are
// at each call). The application calls it once when it creates the manager.
void RegisterResourceConverters();
