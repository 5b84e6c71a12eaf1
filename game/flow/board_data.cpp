#include "game/flow/board_data.h"

#include <utility>

#include "engine/resources/content_files.h"
#include "engine/resources/resources.h"
#include "game/board/board_layout.h"
#include "game/common/report.h"

namespace pawpair {

const BoardData* BoardData::Instance() {
    const std::string* text = engine::Resources::LoadText(kResourceName);
    if (text == nullptr) {
        // A file that is there but could not be read has been reported by Resources, with the
        // reason.
        if (engine::DataAssetMissing(kResourceName, ".txt")) {
            Report::Error("BoardData::Instance",
                          std::string{"resource "} + kResourceName + " not found");
        }
        return nullptr;
    }
    // One shared object over the kept text, which another content folder replaces.
    static BoardData instance;
    if (instance.s != *text) {
        instance.s = *text;
    }
    return &instance;
}

std::optional<::pawpair::Matrix> BoardData::Matrix() const {
    LayoutParse parsed = ParseLayout(s);
    if (!parsed.matrix) {
        Report::Error("BoardData::Matrix", parsed.error);
    }
    return std::move(parsed.matrix);
}

}  // namespace pawpair
