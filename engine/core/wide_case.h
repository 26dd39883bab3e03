#pragma once

// The capital of a lower-case letter of the Latin, Greek, Cyrillic and
// Armenian alphabets; any other character is answered unchanged. The table is
// the engine's own, so the answer does not depend on the process locale
// (which stays "C", where the C library's towupper leaves all but ASCII
// alone).
wchar_t WideUpperCase(wchar_t c);
