/*
 * Implements the audio device around one global Device, whose lock guards the buffer list and
 * every buffer field the mixer reads. OpenAudio picks the manual, SDL or silent kind, and either
 * the SDL callback or a silent thread then mixes all listed buffers. Create and Duplicate add a
 * buffer to the list and Release removes it under the lock before deleting it. Play positions are
 * frames in 32.32 fixed point, and Lock and Unlock go through a scratch copy of the region.
 */
#include "platform/Audio.h"

#include "platform/AudioMixer.h"
#include "platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

namespace plat {
namespace {

// With Manual, only RenderManualAudio mixes; with Silent, a thread mixes into a scratch block that
// is thrown away.
enum class Kind { Closed, Sdl, Manual, Silent };

struct Device {
    std::mutex lock; // the mixer's own lock
    Kind kind = Kind::Closed;
    SDL_AudioDeviceID sdl = 0;
    // Set only while OpenSdl's own SDL_InitSubSystem stands, so CloseAudio quits the subsystem
    // just that once.
    bool sdlSubsystem = false;
    std::vector<AudioBuffer*> buffers;
    std::thread silentThread;
    std::atomic<bool> stopSilent{false};
};

Device g_device;
std::atomic<bool> g_useManual{false};
// Kept across close and reopen, so the message appears once per process.
bool g_silenceReported = false;

// len is in bytes and a stereo 16-bit frame is 4 bytes, so a callback of 4096 bytes mixes 1024
// frames.
void SdlCallback(void*, Uint8* stream, int len)
{
    std::lock_guard<std::mutex> hold(g_device.lock);
    MixVoices(g_device.buffers, reinterpret_cast<int16_t*>(stream), len / 4);
}

// Without an output the buffers still move in real time, so that sounds end
// and music advances as the engine expects.
void SilentLoop()
{
    std::vector<int16_t> scratch;
    auto last = std::chrono::steady_clock::now();
    double owed = 0.0;
    while (!g_device.stopSilent.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto now = std::chrono::steady_clock::now();
        // Fractional frames carry over: 10 ms at 44100 Hz owes 441 frames, and 10.5 ms owes
        // 463.05, which leaves 0.05 for the next round.
        owed += std::chrono::duration<double>(now - last).count() * kMixRate;
        last = now;
        // Time lost to a stall (a suspended machine, a debugger) is not made
        // up at once: that would be a block of any size, mixed with the lock
        // held, moving streams past the half they are being refilled in.
        owed = std::min(owed, double(kMixRate) / 10.0);
        int frames = int(owed);
        owed -= frames;
        if (frames <= 0) continue;
        // Two samples per frame, resized to each round's frame count.
        scratch.resize(size_t(frames) * 2);
        std::lock_guard<std::mutex> hold(g_device.lock);
        MixVoices(g_device.buffers, scratch.data(), frames);
    }
}

bool OpenSdl()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    g_device.sdlSubsystem = true;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    // 1024 frames is about 23 ms a callback at 44100 Hz.
    want.samples = 1024;
    want.callback = SdlCallback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our stream to whatever the output takes.
    g_device.sdl = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_device.sdl == 0) {
        // The subsystem init is undone so that the silent fallback leaves SDL's audio as it found
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_device.sdlSubsystem = false;
        return false;
    }
    return true;
}

} // namespace

bool AudioFormat::Valid() const
{
    // For example, 8-bit mono at 22050 Hz passes, while 24-bit or three channels fail.
    return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) && rate > 0 &&
           rate <= 384000;
}

float GainOfVolume(int hundredthsDb)
{
    // At -10000 the formula would still give 1e-5; this returns exactly 0 instead. At -2000 the
    // gain is 0.1.
    if (hundredthsDb <= kVolumeSilent) return 0.0f;
    if (hundredthsDb >= 0) return 1.0f;
    return std::pow(10.0f, float(hundredthsDb) / 2000.0f);
}

void UseManualAudio(bool manual) { g_useManual = manual; }

bool OpenAudio()
{
    // A second open while one is in effect fails and leaves the open device alone.
    if (g_device.kind != Kind::Closed) return false;
    if (g_useManual) {
        g_device.kind = Kind::Manual;
        return true;
    }
    if (OpenSdl()) {
        g_device.kind = Kind::Sdl;
        // SDL opens devices paused; unpausing starts the callbacks.
        SDL_PauseAudioDevice(g_device.sdl, 0);
        return true;
    }
    if (!g_silenceReported) {
        ReportError("no audio output (%s): running silent", SDL_GetError());
        g_silenceReported = true;
    }
    g_device.kind = Kind::Silent;
    // A previous CloseAudio left the flag set, and the new thread would otherwise stop at once.
    g_device.stopSilent = false;
    g_device.silentThread = std::thread(SilentLoop);
    return true;
}

void CloseAudio()
{
    if (g_device.kind == Kind::Closed) return;
    // The callbacks are stopped or the thread is joined before the list is cleared, so no mixing
    // overlaps the clear.
    if (g_device.kind == Kind::Sdl) {
        SDL_CloseAudioDevice(g_device.sdl);
        g_device.sdl = 0;
        if (g_device.sdlSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_device.sdlSubsystem = false;
    } else if (g_device.kind == Kind::Silent) {
        g_device.stopSilent = true;
        g_device.silentThread.join();
    }
    std::lock_guard<std::mutex> hold(g_device.lock);
    // Buffers still held by their owners stay valid objects but are no
    // longer mixed.
    g_device.buffers.clear();
    g_device.kind = Kind::Closed;
}

bool AudioIsOpen() { return g_device.kind != Kind::Closed; }
bool AudioIsSilent() { return g_device.kind == Kind::Silent; }

bool RenderManualAudio(int16_t* out, int frames)
{
    // Zero frames is accepted and mixes nothing.
    if (g_device.kind != Kind::Manual || !out || frames < 0) return false;
    std::lock_guard<std::mutex> hold(g_device.lock);
    MixVoices(g_device.buffers, out, frames);
    return true;
}

void LoseManualAudioBuffers()
{
    if (g_device.kind != Kind::Manual) return;
    std::lock_guard<std::mutex> hold(g_device.lock);
    for (AudioBuffer* b : g_device.buffers) {
        // Restore clears lost but not playing, so a buffer must be played again after it is
        // restored.
        b->lost = true;
        b->playing = false;
    }
}

AudioBuffer* CreateAudioBuffer(const AudioFormat& format, uint32_t bytes)
{
    if (!format.Valid() || g_device.kind == Kind::Closed) return nullptr;
    // Whole frames only: 1001 bytes of 16-bit stereo gives 250 frames (1000 bytes), and 3 bytes
    // gives 0 frames and a null buffer.
    uint32_t frames = bytes / uint32_t(format.BlockAlign());
    if (frames == 0) return nullptr;
    auto* b = new AudioBuffer;
    b->data = std::make_shared<AudioData>();
    b->data->format = format;
    b->data->frames = frames;
    // Silence: 0 for signed 16-bit, 128 for unsigned 8-bit.
    b->data->bytes.assign(size_t(frames) * format.BlockAlign(), format.bitsPerSample == 8 ? 128 : 0);
    std::lock_guard<std::mutex> hold(g_device.lock);
    g_device.buffers.push_back(b);
    return b;
}

AudioResult DuplicateAudioBuffer(AudioBuffer* original, AudioBuffer** out)
{
    // Cleared first, so a caller that ignores the result still sees null on failure.
    if (out) *out = nullptr;
    if (!original || !out || g_device.kind == Kind::Closed) return AudioResult::Failed;
    std::lock_guard<std::mutex> hold(g_device.lock);
    if (original->lost) return AudioResult::Lost;
    auto* b = new AudioBuffer;
    // The data is shared through the shared_ptr, so it lives until the original and every
    // duplicate have been released.
    b->data = original->data;
    b->volume = original->volume;
    b->gain = original->gain;
    // Starting at the original's gain, the duplicate does not glide on its first block.
    b->appliedGain = original->gain;
    g_device.buffers.push_back(b);
    *out = b;
    return AudioResult::Ok;
}

void ReleaseAudioBuffer(AudioBuffer* buffer)
{
    if (!buffer) return;
    {
        std::lock_guard<std::mutex> hold(g_device.lock);
        auto& v = g_device.buffers;
        // Removed under the lock before the delete, so the mixer never reaches a freed buffer.
        v.erase(std::remove(v.begin(), v.end(), buffer), v.end());
    }
    delete buffer;
}

AudioResult RestoreAudioBuffer(AudioBuffer* buffer)
{
    if (!buffer) return AudioResult::Failed;
    std::lock_guard<std::mutex> hold(g_device.lock);
    // Only the lost flag changes: the data, the position and the playing flag stay as they were.
    buffer->lost = false;
    return AudioResult::Ok;
}

AudioResult LockAudioBuffer(AudioBuffer* buffer, uint32_t offset, uint32_t bytes, void** data)
{
    if (data) *data = nullptr;
    if (!buffer || !data) return AudioResult::Failed;
    std::lock_guard<std::mutex> hold(g_device.lock);
    if (buffer->lost) return AudioResult::Lost;
    size_t size = buffer->data->bytes.size();
    // bytes is compared with size - offset, which is checked only after offset <= size, so it
    // cannot wrap: with size 1000, offset 900 and bytes 200, 200 > 100 fails.
    if (buffer->locked || offset > size || bytes > size - offset) return AudioResult::Failed;
    buffer->locked = true;
    buffer->lockOffset = offset;
    // The caller writes into this copy; the mixer keeps reading the old data until Unlock puts the
    // copy in place.
    buffer->lockScratch.assign(buffer->data->bytes.begin() + offset, buffer->data->bytes.begin() + offset + bytes);
    *data = buffer->lockScratch.empty() ? static_cast<void*>(buffer->data.get()) : buffer->lockScratch.data();
    return AudioResult::Ok;
}

AudioResult UnlockAudioBuffer(AudioBuffer* buffer)
{
    if (!buffer) return AudioResult::Failed;
    std::lock_guard<std::mutex> hold(g_device.lock);
    if (!buffer->locked) return AudioResult::Failed;
    buffer->locked = false;
    // The copy goes back at the offset even when the buffer was lost meanwhile, and Lost is
    // reported after it.
    std::copy(buffer->lockScratch.begin(), buffer->lockScratch.end(),
              buffer->data->bytes.begin() + buffer->lockOffset);
    // Given back, not kept: a sample is locked once, whole, to be filled,
    // and a copy of it kept here would double what its sound holds.
    std::vector<uint8_t>().swap(buffer->lockScratch);
    return buffer->lost ? AudioResult::Lost : AudioResult::Ok;
}

uint64_t AudioBytesHeld()
{
    std::lock_guard<std::mutex> hold(g_device.lock);
    std::vector<const AudioData*> counted;
    uint64_t bytes = 0;
    for (const AudioBuffer* b : g_device.buffers) {
        bytes += b->lockScratch.capacity();
        // Data shared by duplicates is counted once, by remembering each pointer already seen;
        // each scratch region counts per buffer.
        if (!b->data || std::find(counted.begin(), counted.end(), b->data.get()) != counted.end()) continue;
        counted.push_back(b->data.get());
        bytes += b->data->bytes.capacity();
    }
    return bytes;
}

AudioResult PlayAudioBuffer(AudioBuffer* buffer, bool loop)
{
    if (!buffer) return AudioResult::Failed;
    std::lock_guard<std::mutex> hold(g_device.lock);
    if (buffer->lost) return AudioResult::Lost;
    // A buffer that played to its end rewinds, and one stopped partway resumes from where it
    // stopped.
    if (buffer->position >= (uint64_t(buffer->data->frames) << 32)) buffer->position = 0;
    buffer->loop = loop;
    buffer->playing = true;
    return AudioResult::Ok;
}

void StopAudioBuffer(AudioBuffer* buffer)
{
    if (!buffer) return;
    std::lock_guard<std::mutex> hold(g_device.lock);
    buffer->playing = false;
}

void SetAudioBufferPosition(AudioBuffer* buffer, uint32_t byte)
{
    if (!buffer) return;
    std::lock_guard<std::mutex> hold(g_device.lock);
    // Rounded down to whole frames and clamped to the end: with 16-bit stereo, byte 1003 gives
    // frame 250.
    uint32_t frame = std::min(byte / uint32_t(buffer->data->format.BlockAlign()), buffer->data->frames);
    buffer->position = uint64_t(frame) << 32;
}

uint32_t AudioBufferPosition(AudioBuffer* buffer)
{
    if (!buffer) return 0;
    std::lock_guard<std::mutex> hold(g_device.lock);
    // The fractional part of the position is dropped, so the result is always a whole number of
    // frames in bytes.
    return uint32_t(buffer->position >> 32) * uint32_t(buffer->data->format.BlockAlign());
}

bool AudioBufferPlaying(AudioBuffer* buffer)
{
    if (!buffer) return false;
    std::lock_guard<std::mutex> hold(g_device.lock);
    return buffer->playing;
}

void SetAudioBufferVolume(AudioBuffer* buffer, int hundredthsDb)
{
    if (!buffer) return;
    // Clamped before the gain is computed and stored, so AudioBufferVolume returns the clamped
    // value.
    int v = std::clamp(hundredthsDb, kVolumeSilent, kVolumeFull);
    float g = GainOfVolume(v);
    std::lock_guard<std::mutex> hold(g_device.lock);
    buffer->volume = v;
    // A buffer that is not sounding takes the new gain at once; one that
    // plays glides to it over the next block.
    if (!buffer->playing) buffer->appliedGain = g;
    buffer->gain = g;
}

int AudioBufferVolume(AudioBuffer* buffer)
{
    if (!buffer) return kVolumeSilent;
    std::lock_guard<std::mutex> hold(g_device.lock);
    return buffer->volume;
}

uint32_t AudioBufferSize(AudioBuffer* buffer)
{
    if (!buffer) return 0;
    // Read without the lock; in this file the byte vector is sized only when the buffer is
    // created.
    return uint32_t(buffer->data->bytes.size());
}

AudioFormat AudioBufferFormat(AudioBuffer* buffer)
{
    // With a null buffer, the default format is returned: 16-bit stereo at kMixRate.
    return buffer ? buffer->data->format : AudioFormat{};
}

} // namespace plat
