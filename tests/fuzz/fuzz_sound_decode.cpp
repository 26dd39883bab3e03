// Sound files through the decoder, whole and streamed. No device is opened:
// the sounds decode into their PCM buffers and upload nothing.
#include <cstddef>
#include <cstdint>

#include "engine/platform/sound/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const int length = static_cast<int>(size);
    ZCSound whole;
    whole.Setup(bytes, length, 1, true);
    ZCSound streamed;
    if (streamed.Setup(bytes, length, 1, false) == 1) {
        for (int i = 0; i < 64 && streamed.FillBuffer(0) > 0; ++i) {
        }
        streamed.Stop();
    }
    return 0;
}
