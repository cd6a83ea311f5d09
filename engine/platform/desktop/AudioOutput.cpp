/*
 * Mixes the synthesised clips into the buffers that SDL's audio callback asks for. Play and Stop
 * only edit the list of voices, under the device lock; Device::Fill, on SDL's audio thread, steps
 * each voice through its clip, adds it to the buffer and drops it once it is done. The clips are
 * made once, in the constructor, and stay unchanged, so a voice can point at its samples.
 */
#include "engine/platform/desktop/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/SoundSynth.h"

namespace engine {

namespace {

constexpr int kRate = 48000;
constexpr std::size_t kMaxVoices = 24;
// A stopped sound fades out over this many samples (2 ms) rather than click.
constexpr int kStopFade = 96;

struct Voice {
    const std::vector<float>* samples;
    double at;  // in samples of the clip, which a pitch other than 1 steps through faster or slower
    float volume;
    float pitch;
    std::uint64_t id;
    // It is 0 while the sound plays, runs from 96 down to 1 during the fade and ends at -1, as 0
    // already means not stopped.
    int fading = 0;  // samples left of a stop's fade, when stopped

    bool stopped() const { return fading < 0; }
    // Next also reads the sample after `at`, so in a clip of 100 samples 98.9 still plays and 99
    // is done.
    bool done() const { return at + 1 >= static_cast<double>(samples->size()) || stopped(); }
    // Between the clip's two samples either side of `at`.
    float Next() {
        const auto i = static_cast<std::size_t>(at);
        const auto t = static_cast<float>(at - static_cast<double>(i));
        const float s = (*samples)[i] + t * ((*samples)[i + 1] - (*samples)[i]);
        at += pitch;
        if (fading == 0) return s * volume;
        const float fade = static_cast<float>(fading) / kStopFade;
        fading = fading == 1 ? -1 : fading - 1;
        return s * volume * fade;
    }
};

}  // namespace

struct AudioOutput::Device {
    SDL_AudioDeviceID id = 0;
    int channels = 2;
    SoundClips clips;
    std::vector<Voice> voices;  // touched by the audio thread: only under SDL_LockAudioDevice
    std::set<std::string> unknownReported;

    static void Fill(void* user, Uint8* stream, int bytes) {
        auto& d = *static_cast<Device*>(user);
        auto* out = reinterpret_cast<float*>(stream);
        // SDL counts in bytes: 8192 of them in stereo are 8192 / 4 / 2 = 1024 frames.
        const int frames = bytes / static_cast<int>(sizeof(float)) / d.channels;
        std::fill(out, out + frames * d.channels, 0.0f);
        for (Voice& v : d.voices) {
            for (int f = 0; f < frames && !v.done(); ++f) {
                const float s = v.Next();
                for (int c = 0; c < d.channels; ++c) out[f * d.channels + c] += s;
            }
        }
        std::erase_if(d.voices, [](const Voice& v) { return v.done(); });
        // Clamped only after the voices are summed: two at 0.8 give 1.6, which is cut to 1.
        for (int i = 0; i < frames * d.channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
};

AudioOutput::AudioOutput(DebugLog& log) : log_(&log), device_(std::make_unique<Device>()) {
    device_->clips = SynthesizeGameSounds(kRate);
    device_->voices.reserve(kMaxVoices);
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Device::Fill;
    want.userdata = device_.get();
    SDL_AudioSpec got{};
    device_->id = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_->id == 0) {
        log_->LogError(std::string("AUDIO: no sound device (") + SDL_GetError() +
                       "); the game plays silently");
        return;
    }
    // Fill lays out its frames by this count, so it is set before the device, which SDL opens
    // paused, starts to run.
    device_->channels = got.channels;
    SDL_PauseAudioDevice(device_->id, 0);
}

AudioOutput::~AudioOutput() {
    // Closing ends the callbacks before the voices and clips that Fill reads are destroyed.
    if (device_->id) SDL_CloseAudioDevice(device_->id);
}

bool AudioOutput::available() const {
    return device_->id != 0;
}

void AudioOutput::Play(const std::string& clip, float volume, float pitch, std::uint64_t id) {
    auto it = device_->clips.find(clip);
    if (it == device_->clips.end()) {
        if (device_->unknownReported.insert(clip).second)
            log_->LogError("AUDIO: no sound named '" + clip + "'");
        return;
    }
    // Written as !(pitch > 0), the test turns away NaN as well as a pitch that would never reach
    // the end.
    if (!available() || volume <= 0 || !(pitch > 0) || it->second.size() < 2) return;
    SDL_LockAudioDevice(device_->id);
    // The oldest voice gives way at once, without a fade, so the list never outgrows its reserved
    // room.
    if (device_->voices.size() >= kMaxVoices) device_->voices.erase(device_->voices.begin());
    device_->voices.push_back({&it->second, 0, std::min(volume, 1.0f), pitch, id});
    SDL_UnlockAudioDevice(device_->id);
}

void AudioOutput::Stop(std::uint64_t id) {
    if (!available() || id == 0) return;
    SDL_LockAudioDevice(device_->id);
    // A voice already fading is left alone, so a second Stop does not start its fade again.
    for (Voice& v : device_->voices)
        if (v.id == id && v.fading == 0) v.fading = kStopFade;
    SDL_UnlockAudioDevice(device_->id);
}

void AudioOutput::SetPaused(bool paused) {
    if (available()) SDL_PauseAudioDevice(device_->id, paused ? 1 : 0);
}

}  // namespace engine
