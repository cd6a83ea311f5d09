/*
 * Plays the game's synthesized sounds through Web Audio. The constructor opens the context, kept
 * in Module.wbAudio, and uploads the clips; the later calls need that object, so they check
 * available_ first. Browsers may hold sound back until the player acts, so touch, mouse and key
 * listeners resume the context unless the game has paused it.
 */
#include "engine/platform/web/WebAudio.h"

#include <emscripten.h>

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/SoundSynth.h"

// clang-format off
EM_JS(int, wb_audio_open, (int rate), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const audio = {context: new Context({sampleRate: rate}), clips: {}, voices: 0, paused: false, playing: new Map()};
    Module.wbAudio = audio;
    const unlock = () => {
        if (!audio.paused) audio.context.resume();
    };
    for (const kind of ["touchstart", "touchend", "mousedown", "keydown"])
        window.addEventListener(kind, unlock, {capture: true, passive: true});
    return 1;
});

// The samples pointer counts bytes and HEAPF32 counts floats, hence the shift: 4096 becomes 1024.
// The buffer gets its own copy, so the samples may be freed afterwards.
EM_JS(void, wb_audio_clip, (const char* name, const float* samples, int count, int rate), {
    const audio = Module.wbAudio;
    const buffer = audio.context.createBuffer(1, count, rate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    audio.clips[UTF8ToString(name)] = buffer;
});

// A sound asked for while the context is not running is dropped; if started, it would wait and
// play late on resume. onended gives the voice back, after a natural end or a stop.
EM_JS(void, wb_audio_play, (const char* name, float volume, float pitch, int maxVoices, double id), {
    const audio = Module.wbAudio;
    if (audio.context.state !== "running" || audio.voices >= maxVoices) return;
    const source = audio.context.createBufferSource();
    source.buffer = audio.clips[UTF8ToString(name)];
    source.playbackRate.value = pitch;
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(audio.context.destination);
    ++audio.voices;
    audio.playing.set(id, {source, gain});
    source.onended = () => {
        --audio.voices;
        audio.playing.delete(id);
    };
    source.start();
});

// Fades before stopping, as a sudden cut can click: with a time constant of 2 ms, under 1 percent
// of the volume is left at 10 ms. An id that is no longer playing is ignored.
EM_JS(void, wb_audio_stop, (double id), {
    const voice = Module.wbAudio.playing.get(id);
    if (!voice) return;
    const now = Module.wbAudio.context.currentTime;
    voice.gain.gain.setTargetAtTime(0, now, 0.002);
    voice.source.stop(now + 0.01);
});

EM_JS(void, wb_audio_pause, (int paused), {
    const audio = Module.wbAudio;
    audio.paused = !!paused;
    if (paused) audio.context.suspend();
    else audio.context.resume();
});
// clang-format on

namespace engine {

namespace {
constexpr int kRate = 48000;
constexpr int kMaxVoices = 24;
}  // namespace

WebAudio::WebAudio(DebugLog& log) : log_(&log) {
    available_ = wb_audio_open(kRate) != 0;
    if (!available_) {
        log_->LogError("AUDIO: this browser has no Web Audio; no sound");
        return;
    }
    for (const auto& [name, samples] : SynthesizeGameSounds(kRate)) {
        // createBuffer refuses a length of zero. A clip skipped here is not in clips_, so Play
        // reports it as unknown.
        if (samples.empty()) continue;
        wb_audio_clip(name.c_str(), samples.data(), static_cast<int>(samples.size()), kRate);
        clips_.insert(name);
    }
}

void WebAudio::Play(const std::string& clip, float volume, float pitch, std::uint64_t id) {
    if (!available_) return;
    if (!clips_.contains(clip)) {
        // insert tells whether the name is new, so each unknown clip is logged once.
        if (unknownReported_.insert(clip).second) log_->LogError("AUDIO: no sound named '" + clip + "'");
        return;
    }
    wb_audio_play(clip.c_str(), volume, pitch, kMaxVoices, static_cast<double>(id));
}

void WebAudio::Stop(std::uint64_t id) {
    // Converted to double just as in Play, so the page's map finds the same id.
    if (available_) wb_audio_stop(static_cast<double>(id));
}

void WebAudio::SetPaused(bool paused) {
    if (available_) wb_audio_pause(paused ? 1 : 0);
}

}  // namespace engine
