#pragma once

#include <string>
#include <vector>

namespace pawpair::engine {

// A sound ready to play: mono samples in [-1, 1] at `sampleRate` per second. Clips are immutable
// once made and shared (std::shared_ptr<const AudioClip>) by the catalogue that holds them, the
// sources that play them and the mixer, which may still be sounding one after its source is gone.
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    float lengthSeconds() const;

  private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace pawpair::engine
