#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/picture_revision.h"

namespace pawpair::engine {

class World;

struct TextStyle {
    std::string font;  // a name the backend resolves; empty for the default face
    float size = 14;   // line height unit (the em), in the units the text is laid out in
    bool bold = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Tells how much room a text takes, so that layout is the same with and without a screen.
class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // Width of the widest line and height of all lines; '\n' breaks lines.
    virtual Vector2 Measure(std::string_view text, const TextStyle& style) const = 0;
};

// Every code point advances the same fraction of the em; lines are 1.2 em apart. The headless
// world measures with it, and tests can predict its figures.
class FixedAdvanceFontMetrics final : public FontMetrics {
  public:
    static constexpr float kAdvance = 0.55f;  // em per code point
    static constexpr float kBoldAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;  // em per line

    Vector2 Measure(std::string_view text, const TextStyle& style) const override;
};

// The world's font metrics (world.Service<Fonts>()); fixed-advance until a backend installs the
// metrics of its real fonts.
class Fonts {
  public:
    explicit Fonts(World&);

    void Install(std::unique_ptr<FontMetrics> metrics) {
        metrics_ = std::move(metrics);
        PictureRevision::Bump();
    }
    Vector2 Measure(std::string_view text, const TextStyle& style) const {
        return metrics_->Measure(text, style);
    }

  private:
    std::unique_ptr<FontMetrics> metrics_;
};

}  // namespace pawpair::engine
