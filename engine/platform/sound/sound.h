#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct OggVorbis_File;
struct vorbis_comment;
struct vorbis_info;

// One Ogg Vorbis sound decoded from encoded bytes in memory: either whole at
// set-up into one OpenAL buffer, or streamed while it plays through two
// buffers that the sound thread refills in turn. The encoded bytes belong to
// the creator and must outlive the sound: the decoder stays open on them.
// Every state change happens under SoundLock().
class ZCSound {
public:
    // Sources in use by all sounds together, and the most there may be.
    static constexpr int kMaxSources = 16;
    static int sourcesInUse;

    // Bytes of one streaming buffer: about a quarter of a second of
    // 44.1 kHz stereo.
    static constexpr int kStreamBufferBytes = 48000;

    ZCSound();
    ~ZCSound();
    ZCSound(const ZCSound&) = delete;
    ZCSound& operator=(const ZCSound&) = delete;

    // 1, or RESULT_FAILED when the bytes are not an Ogg Vorbis stream this
    // engine can play (not decodable, no length, more than two channels, or
    // too long to hold whole).
    int Setup(const char* data, int size, int cntBuffers, bool whole);

    // Starts the sound from the beginning when it holds no source yet. Answers
    // true only when it was already playing; a request that finds no free
    // source is dropped (the sound stays stopped).
    bool Play();
    // Releases the source, rewinds the decoder; the sound is stopped.
    void Stop();
    // Stop, then Play.
    bool Restart();

    bool IsSourcePlaying();

    // One sound-thread tick: releases the source of a whole sound that ended,
    // refills one streaming buffer, stops a stream that has drained.
    void Update();

    // Decodes up to the PCM size into the PCM buffer and uploads it to
    // `buffer` (no upload without an audio context). The bytes decoded, 0 at
    // the end of the data, or the decoder's negative error.
    int FillBuffer(ALuint buffer);

    // Called, when set, on the thread that sets up a whole sound, once its
    // decoding has ended and before the sound lock is taken to upload it.
    // Tests use it to see where decoding happens; null otherwise.
    static void (*wholeDecodeEnded)(ZCSound& sound);

    // Restarts a stream's source that ran dry before its data ended.
    void KeepPlaying();

    // True when an OpenAL error was pending; the sound has then been stopped.
    bool CheckAlError();

    // The decoder's reads from the memory source (see `memory`).
    static size_t ReadCallback(void* ptr, size_t size, size_t count, void* source);
    static int SeekCallback(void* source, int64_t offset, int whence);
    static long TellCallback(void* source);

    // Where the decoder reads: the creator's bytes and a read position that
    // always lies within them.
    struct MemorySource {
        const char* data = nullptr;
        int64_t size = 0;
        int64_t position = 0;
    };

    int pcmSize = 0;
    OggVorbis_File* decoder = nullptr;
    int cnt_buffers = 1;
    std::vector<char> pcm;
    // Seconds a stream has been ticked while playing; never reset.
    float playTime = 0.0f;
    MemorySource memory;
    int format = 0;
    ALuint source = 0;
    ALuint buffer1 = 0;
    ALuint buffer2 = 0;
    int rate = 0;
    bool whole = false;
    bool playing = false;
    // The context current at set-up; null when there is no audio device.
    ALCcontext* context = nullptr;
    vorbis_comment* comment = nullptr;
    vorbis_info* info = nullptr;
    // A stream whose decoder has reached the end: nothing more is queued and
    // the sound stops once the source has played what it holds.
    bool draining = false;

    // Called by the sound system when its device closes: the sound lets go of
    // its source and buffers and behaves from then on as without a device.
    void Detach();

private:
    bool OpenDecoder();
    bool StartStream();
    void UpdateStream();
    // Decodes into the PCM buffer; the bytes decoded or a negative error.
    long Decode();
    // Uploads the first `filled` PCM bytes to `buffer` (nothing without an
    // audio context or after a decoder error).
    void Upload(ALuint buffer, long filled);
    void DeleteBuffers();
};
