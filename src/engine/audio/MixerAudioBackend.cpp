/*
 * Plays clips on a fixed set of SDL_mixer channels and hands out voice ids in place of channel
 * numbers. Play gets a converted chunk from ChunkFor, takes a free channel and records a new id
 * for it; SetVolume, Stop and IsPlaying go back from id to channel through ChannelOf. Converted
 * sound stays in m_converted until the destructor, since playing channels read straight from it.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {

constexpr int kRequestedFrequency = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44.1 kHz

// Maps 0..1 to the mixer's whole steps, 0..128, so 0.5 gives 64. Values outside the range are
// clamped first.
int MixerVolume(float volume) {
  return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kRequestedFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device's actual settings, not the requested ones, are what ChunkFor converts to.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, uint16_t format, int channels)
    : m_frequency(frequency), m_format(format), m_deviceChannels(channels), m_channelVoice(kChannels, kNoVoice) {}

MixerAudioBackend::~MixerAudioBackend() {
  // The order matters: channels are halted before the chunks they read are freed, and chunks are
  // freed before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [clip, converted] : m_converted) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudioBackend::Describe() const {
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::string("SDL_mixer on \"") + (driver ? driver : "?") + "\" at " + std::to_string(m_frequency) +
         " Hz, " + std::to_string(m_deviceChannels) + " channels";
}

// Returns the cached chunk for this clip object or converts it now. A failure is logged and not
// cached, so the next play tries again.
Mix_Chunk* MixerAudioBackend::ChunkFor(const ClipPtr& clip) {
  if (auto it = m_converted.find(clip.get()); it != m_converted.end()) return it->second.chunk;

  SDL_AudioFormat from = clip->format() == SampleFormat::Float32 ? AUDIO_F32SYS : AUDIO_S16SYS;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, from, Uint8(clip->channels()), clip->frequency(), m_format, Uint8(m_deviceChannels),
                        m_frequency) < 0) {
    Log::Error("audio: cannot convert clip \"", clip->name(), "\": ", SDL_GetError());
    return nullptr;
  }
  auto bytes = clip->bytes();
  Converted converted{clip};
  // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
  // the source, and not just the source bytes.
  converted.pcm.resize(bytes.size() * std::size_t(cvt.len_mult));
  std::memcpy(converted.pcm.data(), bytes.data(), bytes.size());
  cvt.buf = converted.pcm.data();
  cvt.len = int(bytes.size());
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("audio: cannot convert clip \"", clip->name(), "\": ", SDL_GetError());
    return nullptr;
  }
  // Cut back to the bytes that are really sound. When no conversion was needed, len_cvt does not
  // apply and the source length stands.
  converted.pcm.resize(std::size_t(cvt.needed ? cvt.len_cvt : cvt.len));
  // The chunk borrows the buffer, which the cache entry owns.
  converted.chunk = Mix_QuickLoad_RAW(converted.pcm.data(), Uint32(converted.pcm.size()));
  if (!converted.chunk) {
    Log::Error("audio: cannot load clip \"", clip->name(), "\": ", Mix_GetError());
    return nullptr;
  }
  // Moving the vector hands over its heap buffer unchanged, so the pointer inside the chunk stays
  // valid in the cache entry.
  return m_converted.emplace(clip.get(), std::move(converted)).first->second.chunk;
}

VoiceId MixerAudioBackend::Play(const ClipPtr& clip, float volume, bool loop) {
  if (!clip) return kNoVoice;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return kNoVoice;
  // Pick the channel first so its volume is right before the first sample mixes.
  int channel = Mix_GroupAvailable(-1);
  // With 16 channels sounding, a 17th play is refused rather than cutting off an older voice.
  if (channel < 0 || channel >= kChannels) {
    Log::Info("audio: all ", kChannels, " channels busy; \"", clip->name(), "\" not played");
    return kNoVoice;
  }
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("audio: cannot play clip \"", clip->name(), "\": ", Mix_GetError());
    return kNoVoice;
  }
  // Each play gets a new id, so an old one cannot reach a reused channel: if voice 1 ends on
  // channel 0 and voice 2 starts there, Stop(1) finds no channel and leaves voice 2 alone.
  VoiceId id = m_nextId++;
  m_channelVoice[std::size_t(channel)] = id;
  return id;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
  if (voice == kNoVoice) return -1;
  auto it = std::find(m_channelVoice.begin(), m_channelVoice.end(), voice);
  return it == m_channelVoice.end() ? -1 : int(it - m_channelVoice.begin());
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  int channel = ChannelOf(voice);
  // A voice that ended by itself keeps its id on the channel until the next play there, so finding
  // the id does not prove it still sounds.
  if (channel >= 0 && Mix_Playing(channel)) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioBackend::Stop(VoiceId voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  m_channelVoice[std::size_t(channel)] = kNoVoice;
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
  int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel);
}

}  // namespace Tavrin::Engine
