#pragma once

// The engine's integer result codes. 1 is success, 0 "nothing done", -1 failure;
// the named codes below are what object lists, the main loop and the loaders
// act on, so their values are fixed.
namespace ZOR {

enum : int {
    RESULT_OK = 1,
    RESULT_NOTHING = 0,
    RESULT_ERROR = -1,
    RESULT_MISSING = -108,   // the object, callback or file is not there
    RESULT_CONSUMED = -109,  // a handler took the event, or the walk is over
    RESULT_SKIPPED = -110,   // nothing done this time
    RESULT_FAILED = -112,    // set-up failed
    RESULT_FINISHED = -113,  // the object has finished: its owner deletes it
};

}  // namespace ZOR

using ZOR::RESULT_CONSUMED;
using ZOR::RESULT_FAILED;
using ZOR::RESULT_FINISHED;
using ZOR::RESULT_MISSING;
using ZOR::RESULT_SKIPPED;
