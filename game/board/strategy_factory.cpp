/*
 * Turns a GameStrategy value into a newly allocated strategy object, which the caller owns through
 * the returned pointer.
 */
#include "game/board/strategy_factory.h"

#include "game/board/strategies.h"

namespace pawpair {

std::unique_ptr<IGameStrategy> StrategyFactory::CreateInstance(GameStrategy strategy) {
    // Having no default label lets compilers warn when an enumerator has no case.
    switch (strategy) {
        case GameStrategy::Normal:
            return std::make_unique<NormalStrategy>();
        case GameStrategy::Bottom:
            return std::make_unique<BottomStrategy>();
        case GameStrategy::Top:
            return std::make_unique<TopStrategy>();
        case GameStrategy::Left:
            return std::make_unique<LeftStrategy>();
        case GameStrategy::Right:
            return std::make_unique<RightStrategy>();
        case GameStrategy::LeftAndRight:
            return std::make_unique<LeftAndRightStrategy>();
        case GameStrategy::TopAndBottom:
            return std::make_unique<TopAndBottomStrategy>();
        case GameStrategy::XCenter:
            return std::make_unique<XCenterStrategy>();
        case GameStrategy::YCenter:
            return std::make_unique<YCenterStrategy>();
    }
    // Reached when the value matches no enumerator, for instance after a cast from an integer, so
    // callers must be ready for null.
    return nullptr;
}

}  // namespace pawpair
