#pragma once

// Ends the process at once with the given exit status (Linux keeps its low
// 8 bits). Other threads may still run when this is called (a loading thread
// that hit a missing file, the sound thread), so the process ends without
// running static destructors under them; standard output is flushed first.
[[noreturn]] void EndProcess(int status);
