/*
 * Fills the font choice by named fields: two styles of one text family and a separate emoji
 * family.
 */
#include "content/fonts.h"

namespace pawpair::content {

engine::FontChoice Fonts() {
    return {.regular = {"Quicksand", "Regular", "fonts-quicksand"},
            .bold = {"Quicksand", "Bold", "fonts-quicksand"},
            .emoji = {"Noto Color Emoji", "", "fonts-noto-color-emoji"}};
}

}  // namespace pawpair::content
