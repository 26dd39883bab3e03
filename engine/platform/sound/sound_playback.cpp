// Playing, stopping and the sound-thread tick of a sound.
#include "engine/platform/sound/sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "engine/platform/app/frame_clock.h"
#include "engine/platform/sound/sound_lock.h"

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

ALint SourceState(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

bool ZCSound::Play() {
    Guard guard(SoundLock());
    if (context == nullptr) return false;
    if (playing) return true;
    if (sourcesInUse >= kMaxSources) return false;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) {
        source = 0;
        return false;
    }
    ++sourcesInUse;
    playing = true;
    draining = false;
    if (whole) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer1));
        if (CheckAlError()) return false;
    } else if (!StartStream()) {
        return false;
    }
    alSourcePlay(source);
    CheckAlError();
    return false;
}

// Both buffers are filled before the source starts, so that even a stream
// shorter than one buffer is heard from its first sample.
bool ZCSound::StartStream() {
    alGenBuffers(1, &buffer1);
    alGenBuffers(1, &buffer2);
    if (CheckAlError()) return false;
    int queued = 0;
    for (ALuint buffer : {buffer1, buffer2}) {
        const int filled = FillBuffer(buffer);
        if (filled == 0) {
            draining = true;
            break;
        }
        // A decoder error leaves this buffer out of the queue.
        if (filled < 0) continue;
        alSourceQueueBuffers(source, 1, &buffer);
        if (CheckAlError()) return false;
        ++queued;
    }
    if (queued == 0) {
        // Nothing to hear: the sound ends at once.
        Stop();
        return false;
    }
    return true;
}

void ZCSound::Stop() {
    Guard guard(SoundLock());
    if (context == nullptr || source == 0) return;
    if (decoder != nullptr) ov_pcm_seek(decoder, 0);
    // Each step runs once; an error on the way is cleared, not acted on.
    alSourceStop(source);
    alGetError();
    alDeleteSources(1, &source);
    alGetError();
    source = 0;
    --sourcesInUse;
    if (!whole) DeleteBuffers();
    playing = false;
    draining = false;
}

bool ZCSound::Restart() {
    Guard guard(SoundLock());
    Stop();
    return Play();
}

bool ZCSound::IsSourcePlaying() {
    Guard guard(SoundLock());
    return source != 0 && playing && SourceState(source) == AL_PLAYING;
}

void ZCSound::Update() {
    Guard guard(SoundLock());
    if (context == nullptr || source == 0 || !playing) return;
    if (whole) {
        // A finished source goes back to the pool within one tick.
        if (!IsSourcePlaying()) Stop();
        return;
    }
    UpdateStream();
}

// At most one buffer is refilled per tick while the source plays. Once the
// decoder has reached the end nothing more is queued, and the sound counts as
// playing until the source has played everything it holds.
//
// A source that ran dry (its ticks came too late) has stopped with every
// buffer processed, and a restarted source plays its queue from the head:
// refilling only one buffer would leave one already heard in front of it.
// So a dry source gives back every processed buffer, each is refilled, and
// the source restarts on fresh sound only.
void ZCSound::UpdateStream() {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    if (CheckAlError()) return;
    const bool ranDry = processed > 0 && SourceState(source) != AL_PLAYING;
    const ALint givenBack = ranDry ? processed : std::min<ALint>(processed, 1);
    for (ALint i = 0; i < givenBack; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (CheckAlError()) return;
        if (draining) continue;
        const int filled = FillBuffer(buffer);
        if (filled > 0) {
            alSourceQueueBuffers(source, 1, &buffer);
            if (CheckAlError()) return;
        } else if (filled == 0) {
            draining = true;
        }
        // A decoder error keeps the buffer out of the queue for good.
    }
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (CheckAlError()) return;
    // Drained, or every buffer lost to decoder errors: nothing more can sound.
    if (queued == 0) {
        Stop();
        return;
    }
    if (ranDry) {
        // At once, also on the stream's first tick and when the end of the
        // data came with the fresh buffers: a stopped source counts every
        // buffer as processed, so the next tick would throw them away unheard.
        alSourcePlay(source);
        if (CheckAlError()) return;
    } else if (!draining) {
        KeepPlaying();
    }
    playTime += gFrameDelta;
}

void ZCSound::KeepPlaying() {
    if (!playing || playTime == 0.0f) return;
    if (SourceState(source) != AL_PLAYING) {
        alSourcePlay(source);
        CheckAlError();
    }
}

bool ZCSound::CheckAlError() {
    if (alGetError() == AL_NO_ERROR) return false;
    Stop();
    return true;
}
