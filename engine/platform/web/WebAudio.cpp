#include "engine/platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/core/Events.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/platform/null/NullPlatform.h"

// The browser's side. Its state lives on Module.zvAudio, where a test can
// read it: the context's state, the effects started and those sounding, and
// the music.
// clang-format off
EM_JS(void, zv_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    const audio = Module.zvAudio = {
        context: Context ? new Context() : null, buffers: new Map(), voices: new Map(), started: 0,
        effectsVolume: 1, music: null, touched: false, unlocked: false,
    };
    if (!audio.context) return;
    audio.musicGain = audio.context.createGain();
    audio.musicGain.connect(audio.context.destination);
    // Sound starts on the player's first touch, click or key.
    const kinds = ["pointerdown", "touchstart", "touchend", "mousedown", "keydown"];
    const unlock = () => {
        audio.touched = true;
        audio.context.resume().then(() => {
            if (audio.context.state !== "running" || audio.unlocked) return;
            audio.unlocked = true;
            for (const kind of kinds) window.removeEventListener(kind, unlock, true);
            Module["_zv_audio_unlocked"]();
        });
    };
    for (const kind of kinds) window.addEventListener(kind, unlock, true);
});

EM_JS(void, zv_audio_decode, (const char* pathText, const unsigned char* bytes, int length), {
    const audio = Module.zvAudio;
    if (!audio.context) return;
    const path = UTF8ToString(pathText);
    const data = HEAPU8.slice(bytes, bytes + length).buffer;
    audio.buffers.set(path, audio.context.decodeAudioData(data).catch(() => {
        Module["ccall"]("zv_audio_undecodable", null, ["string"], [path]);
        return null;
    }));
});

EM_JS(void, zv_audio_effect, (unsigned id, const char* pathText, bool loop, float pitch, float pan, float gain), {
    const audio = Module.zvAudio;
    if (!audio.context) return;
    // An effect asked for long before any touch would sound late, all at
    // once: only looping ones wait for the first touch.
    if (audio.context.state !== "running" && !audio.touched && !loop) return;
    const voice = { gain: gain, stopped: false, nodes: null };
    audio.voices.set(id, voice);
    ++audio.started;
    audio.buffers.get(UTF8ToString(pathText)).then((buffer) => {
        if (!buffer || voice.stopped) { audio.voices.delete(id); return; }
        const context = audio.context;
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop;
        source.playbackRate.value = pitch;
        const level = context.createGain();
        level.gain.value = gain * audio.effectsVolume;
        const panner = context.createStereoPanner();
        panner.pan.value = Math.max(-1, Math.min(1, pan));
        source.connect(level).connect(panner).connect(context.destination);
        source.onended = () => audio.voices.delete(id);
        voice.nodes = { source: source, level: level };
        source.start();
    });
});

EM_JS(void, zv_audio_stop_effect, (unsigned id), {
    const audio = Module.zvAudio;
    const voice = audio.voices.get(id);
    if (!voice) return;
    voice.stopped = true;
    if (voice.nodes) voice.nodes.source.stop();
    audio.voices.delete(id);
});

EM_JS(void, zv_audio_stop_effects, (), {
    const audio = Module.zvAudio;
    for (const voice of audio.voices.values()) {
        voice.stopped = true;
        if (voice.nodes) voice.nodes.source.stop();
    }
    audio.voices.clear();
});

EM_JS(void, zv_audio_effects_volume, (float volume), {
    const audio = Module.zvAudio;
    audio.effectsVolume = volume;
    for (const voice of audio.voices.values())
        if (voice.nodes) voice.nodes.level.gain.value = voice.gain * volume;
});

// The music: a buffer source started at an offset, stopped on a pause and
// started again where it stood.
EM_JS(void, zv_audio_music, (const char* pathText, bool loop), {
    const audio = Module.zvAudio;
    if (!audio.context) return;
    if (audio.music && audio.music.source) audio.music.source.stop();
    const music = audio.music = { path: UTF8ToString(pathText), loop: loop, buffer: null, source: null, offset: 0,
                                  startedAt: 0, paused: false };
    music.play = () => {
        const context = audio.context;
        const source = context.createBufferSource();
        source.buffer = music.buffer;
        source.loop = music.loop;
        source.connect(audio.musicGain);
        source.onended = () => { if (music.source === source && !music.loop) music.source = null; };
        source.start(0, music.offset % music.buffer.duration);
        music.startedAt = context.currentTime - music.offset;
        music.source = source;
    };
    audio.buffers.get(music.path).then((buffer) => {
        if (!buffer || audio.music !== music) return;
        music.buffer = buffer;
        if (!music.paused) music.play();
    });
});

EM_JS(void, zv_audio_stop_music, (), {
    const audio = Module.zvAudio;
    if (audio.music && audio.music.source) audio.music.source.stop();
    audio.music = null;
});

EM_JS(void, zv_audio_pause_music, (), {
    const music = Module.zvAudio.music;
    if (!music || music.paused) return;
    music.paused = true;
    if (!music.source) return;
    music.offset = Module.zvAudio.context.currentTime - music.startedAt;
    const source = music.source;
    music.source = null;
    source.stop();
});

EM_JS(void, zv_audio_resume_music, (), {
    const music = Module.zvAudio.music;
    if (!music || !music.paused) return;
    music.paused = false;
    if (music.buffer) music.play();
});

EM_JS(void, zv_audio_music_volume, (float volume), {
    const audio = Module.zvAudio;
    if (audio.musicGain) audio.musicGain.gain.value = volume;
});
// clang-format on

// Called by the page when the first touch has started the sound, and when
// the browser cannot decode a file that looked like a sound.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_audio_unlocked() {
    zv::report(zv::Event{"page", {}}.with("op", std::string("audio started")));
}

extern "C" EMSCRIPTEN_KEEPALIVE void zv_audio_undecodable(const char* path) {
    zv::warn("sound file \"%s\" cannot be decoded by the browser", path);
}

namespace zv {

WebAudio::WebAudio(bool enabled) : enabled_(enabled) {
    if (enabled_) zv_audio_open();
}

WebAudio::~WebAudio() {
    if (!enabled_) return;
    zv_audio_stop_effects();
    zv_audio_stop_music();
}

unsigned WebAudio::nextId() {
    const unsigned id = nextEffect_++;
    if (nextEffect_ == 0) nextEffect_ = 1;
    return id;
}

bool WebAudio::prepare(const std::string& path) {
    if (prepared_.count(path)) return true;
    if (!looksLikeSound(path)) return false;
    if (enabled_) {
        std::string bytes, why;
        if (readWholeFile(path, bytes, why) != FileRead::Read) return false;
        zv_audio_decode(path.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<int>(bytes.size()));
    }
    prepared_.insert(path);
    return true;
}

unsigned WebAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (!prepare(path)) return 0;
    const unsigned id = nextId();
    if (enabled_) zv_audio_effect(id, path.c_str(), loop, pitch, pan, gain);
    return id;
}

void WebAudio::stopEffect(unsigned id) {
    if (enabled_ && id != 0) zv_audio_stop_effect(id);
}

void WebAudio::stopAllEffects() {
    if (enabled_) zv_audio_stop_effects();
}

void WebAudio::setEffectsVolume(float volume) {
    if (enabled_) zv_audio_effects_volume(std::clamp(volume, 0.0f, 1.0f));
}

bool WebAudio::playMusic(const std::string& path, bool loop) {
    // Asking for music stops what played, even when the new file is broken.
    stopMusic();
    if (!prepare(path)) return false;
    if (enabled_) zv_audio_music(path.c_str(), loop);
    return true;
}

void WebAudio::stopMusic() {
    if (enabled_) zv_audio_stop_music();
}

void WebAudio::pauseMusic() {
    if (enabled_) zv_audio_pause_music();
}

void WebAudio::resumeMusic() {
    if (enabled_) zv_audio_resume_music();
}

void WebAudio::setMusicVolume(float volume) {
    if (enabled_) zv_audio_music_volume(std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace zv
