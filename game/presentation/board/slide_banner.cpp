/*
 * Listens for CREATE_BOARD while enabled and, when the level number differs from the one last
 * announced, starts a BoardMoment routine that switches the banner on and off through SetShown.
 * The level number is stored before its strategy's words are looked up, so a level with nothing to
 * say counts as announced too. Disabling ends the routine and hides the banner but keeps the
 * remembered level.
 */
#include "game/presentation/board/slide_banner.h"

#include "game/flow/game_manager.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/board_moment.h"

namespace pawpair {

const char* SlideBanner::TextFor(GameStrategy strategy) {
    switch (strategy) {
        case GameStrategy::Normal:
            return nullptr;
        case GameStrategy::Bottom:
            return "Tiles slide down";
        case GameStrategy::Top:
            return "Tiles slide up";
        case GameStrategy::Left:
            return "Tiles slide left";
        case GameStrategy::Right:
            return "Tiles slide right";
        case GameStrategy::LeftAndRight:
            return "Tiles slide out to the sides";
        case GameStrategy::TopAndBottom:
            return "Tiles slide out to top and bottom";
        case GameStrategy::XCenter:
            return "Tiles slide sideways to the middle";
        case GameStrategy::YCenter:
            return "Tiles slide up and down to the middle";
    }
    return nullptr;
}

std::string SlideBanner::shownText() const {
    // A banner switched on below an inactive parent counts as not shown, hence activeInHierarchy.
    if (!banner || !banner->activeInHierarchy() || !text) {
        return {};
    }
    return text->text();
}

void SlideBanner::OnEnable() {
    framework::EventDispatcher::Instance().AddListener(EventType::CREATE_BOARD, this,
                                                       &SlideBanner::OnCreateBoard, 0);
}

void SlideBanner::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::CREATE_BOARD, this,
                                                          &SlideBanner::OnCreateBoard);
    // Stopped before hiding, so that the routine cannot switch the banner on again afterwards.
    showing_.Stop();
    SetShown(false);
}

void SlideBanner::OnCreateBoard(EventType, const std::any&) {
    const GameManager* manager = GameManager::Instance();
    // The empty optional equals no level, so the first board gets past this check. Without a
    // manager nothing is recorded, and a later event can still announce the level.
    if (manager == nullptr || announced_ == manager->level().level()) {
        return;
    }
    announced_ = manager->level().level();
    const char* words = TextFor(manager->GetGameStrategy(manager->level().level()));
    // Taken down before the null check, so that words left from the previous level do not stay
    // over a level that has none.
    showing_.Stop();
    SetShown(false);
    if (words == nullptr) {
        return;
    }
    if (text) {
        text->SetText(words);
    }
    showing_ = engine::Routines::Start(
        *this, BoardMoment::Show(kSeconds, [this](bool shown) { SetShown(shown); }));
}

void SlideBanner::SetShown(bool shown) {
    if (engine::GameObject* node = banner.Get(); node != nullptr && node->activeSelf() != shown) {
        node->SetActive(shown);
    }
}

}  // namespace pawpair
