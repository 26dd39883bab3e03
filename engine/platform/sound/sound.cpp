// Set-up, decoding and destruction of a sound; playing is in
// sound_playback.cpp, the decoder's memory reads in sound_memory_source.cpp.
#include "engine/platform/sound/sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <new>

#include "engine/core/result_codes.h"
#include "engine/platform/sound/sound_lock.h"

namespace {

int CloseCallback(void*) { return 0; }

// The whole-mode PCM buffer grows while decoding, so that a file whose
// header claims a huge length costs only what it really decodes to. It
// starts at what the encoded size makes plausible: Vorbis rarely packs PCM
// more than 64 times smaller.
constexpr size_t kGrowBytes = 64 * 1024;
constexpr size_t kPlausibleRatio = 64;

// Every link of a chained stream must keep the first link's channel count:
// OpenAL gets one format for the whole sound.
bool ChannelsPlayable(OggVorbis_File* decoder, int channels) {
    if (channels < 1 || channels > 2) return false;
    const long links = ov_streams(decoder);
    for (long link = 0; link < links; ++link) {
        const vorbis_info* linkInfo = ov_info(decoder, static_cast<int>(link));
        if (linkInfo == nullptr || linkInfo->channels != channels) return false;
    }
    return true;
}

}  // namespace

int ZCSound::sourcesInUse = 0;
void (*ZCSound::wholeDecodeEnded)(ZCSound& sound) = nullptr;

ZCSound::ZCSound() = default;

ZCSound::~ZCSound() {
    std::lock_guard<std::recursive_mutex> guard(SoundLock());
    Stop();
    if (decoder != nullptr) {
        ov_clear(decoder);
        delete decoder;
        decoder = nullptr;
    }
    if (whole) DeleteBuffers();
}

int ZCSound::Setup(const char* data, int size, int cntBuffers, bool wholeMode) {
    memory = MemorySource{data, std::max(size, 0), 0};
    cnt_buffers = cntBuffers;
    whole = wholeMode;
    if (!OpenDecoder()) return RESULT_FAILED;
    format = info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    rate = static_cast<int>(info->rate);
    source = buffer1 = buffer2 = 0;
    playing = false;

    if (whole) {
        const int64_t total = ov_pcm_total(decoder, -1);
        if (total > INT_MAX / 4) return RESULT_FAILED;
        pcmSize = static_cast<int>(total * 4);
    } else {
        pcmSize = kStreamBufferBytes;
        pcm.resize(static_cast<size_t>(pcmSize));
    }

    // A whole sound is decoded before the sound lock is taken: set-up runs on
    // the loading thread, and a decode of many seconds of PCM under the lock
    // would hold up the sound thread's ticks and the main thread's plays. The
    // sound is in no list yet, so nothing else can reach what is decoded.
    long decoded = 0;
    if (whole) {
        decoded = Decode();
        if (wholeDecodeEnded != nullptr) wholeDecodeEnded(*this);
    }

    std::lock_guard<std::recursive_mutex> guard(SoundLock());
    context = alcGetCurrentContext();
    if (context != nullptr) CheckAlError();
    if (whole) {
        if (context != nullptr) {
            alGenBuffers(1, &buffer1);
            alGenBuffers(1, &buffer2);
            CheckAlError();
        }
        Upload(buffer1, decoded);
        if (context != nullptr) CheckAlError();
    }
    return 1;
}

bool ZCSound::OpenDecoder() {
    if (memory.data == nullptr) return false;
    decoder = new OggVorbis_File{};
    const ov_callbacks callbacks{ReadCallback, SeekCallback, CloseCallback, TellCallback};
    if (ov_open_callbacks(&memory, decoder, nullptr, 0, callbacks) < 0) {
        // A failed open has already cleared the record.
        delete decoder;
        decoder = nullptr;
        return false;
    }
    comment = ov_comment(decoder, -1);
    info = ov_info(decoder, -1);
    if (info == nullptr || !ChannelsPlayable(decoder, info->channels)) return false;
    // A negative total is the decoder's error: the stream has no usable length.
    return ov_pcm_total(decoder, -1) >= 0;
}

long ZCSound::Decode() {
    const size_t limit = static_cast<size_t>(pcmSize);
    size_t filled = 0;
    int bitstream = 0;
    while (filled < limit) {
        if (filled == pcm.size()) {
            const size_t plausible = static_cast<size_t>(memory.size) * kPlausibleRatio;
            pcm.resize(std::min(limit, std::max({filled * 2, kGrowBytes, plausible})));
        }
        const int room = static_cast<int>(std::min<size_t>(pcm.size() - filled, INT_MAX));
        const long n = ov_read(decoder, pcm.data() + filled, room, 0, 2, 1, &bitstream);
        if (n == 0) break;
        if (n < 0) return n;
        filled += static_cast<size_t>(n);
    }
    return static_cast<long>(filled);
}

int ZCSound::FillBuffer(ALuint buffer) {
    if (decoder == nullptr) return 0;
    const long filled = Decode();
    Upload(buffer, filled);
    return static_cast<int>(filled);
}

void ZCSound::Upload(ALuint buffer, long filled) {
    if (context == nullptr || filled < 0) return;
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(filled), rate);
    // An upload error is not acted on: the buffer then plays nothing.
    alGetError();
}

void ZCSound::DeleteBuffers() {
    if (context == nullptr) return;
    if (buffer1 != 0) alDeleteBuffers(1, &buffer1);
    if (buffer2 != 0) alDeleteBuffers(1, &buffer2);
    alGetError();
    buffer1 = buffer2 = 0;
}

void ZCSound::Detach() {
    std::lock_guard<std::recursive_mutex> guard(SoundLock());
    Stop();
    DeleteBuffers();
    context = nullptr;
}
