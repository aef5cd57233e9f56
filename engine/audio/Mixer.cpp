/*
 * Forwards the mixer's calls to one MixerCore, which holds the sources, voices and history.
 * CreateSource hands that same core to the new handle, so both act on shared state.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/MixerCore.h"

namespace engine {

// Both classes declare these limits, so changing one alone stops the build.
static_assert(Mixer::kHistoryLimit == MixerCore::kHistoryLimit);
static_assert(Mixer::kMaxVoices == MixerCore::kMaxVoices);

Mixer::Mixer() : core_(std::make_shared<MixerCore>()) {}

Mixer::~Mixer() = default;

MixerSource Mixer::CreateSource() { return MixerSource(core_, core_->AddSource()); }

void Mixer::Mix(float* out, int frames, int channels) { core_->Mix(out, frames, channels); }

void Mixer::Advance(double seconds) { core_->Advance(seconds); }

void Mixer::SetOutputRate(int hz) { core_->SetOutputRate(hz); }

int Mixer::outputRate() const { return core_->outputRate(); }

std::vector<PlayRecord> Mixer::history() const { return core_->history(); }

void Mixer::ClearHistory() { core_->ClearHistory(); }

std::size_t Mixer::voiceCount() const { return core_->voiceCount(); }

}  // namespace engine
