// The rules only the root of the search applies: the bonus for reaching 100 or 250 points, the
// best-points move, the tie-breaks between equal values and the final choice of the move.
#include "engine/RootRules.h"

#include <tuple>

using namespace search_values;

int32_t Engine::ScoreRootMove(int32_t points, int32_t value, int32_t end, int32_t handCode,
                              const HandTiles& hand, MyNodeBest& best) const {
    // Reaching 100 or 250 points is worth more than any ordinary play.
    if (myScore < 100 && myScore + points >= 100) {
        value += 1000;
    }
    if (myScore < 250 && myScore + points >= 250) {
        value += 1000;
    }
    if (points > best.points) {
        best.points = points;
        best.pointsEnd = end;
        best.pointsHandCode = handCode;
        best.pointsValue = value;
    } else if (points == best.points) {
        if (value > best.pointsValue) {
            best.pointsEnd = end;
            best.pointsHandCode = handCode;
            best.pointsValue = value;
        } else if (value == best.pointsValue) {
            std::tie(best.pointsEnd, best.pointsHandCode) =
                PreferTile(end, handCode, best.pointsEnd, best.pointsHandCode, View(hand));
        }
    }
    return value;
}

// Of equal values the move that scores more at once wins, while the kept one's points are known; equal
// points go to PreferTile. The value itself never changes on a tie.
void Engine::KeepRootMove(int32_t value, int32_t end, int32_t handCode, const HandTiles& hand,
                          std::string_view screen, MyNodeBest& best) const {
    if (value > best.value) {
        best.value = value;
        best.end = end;
        best.handCode = handCode;
        return;
    }
    if (value != best.value) {
        return;
    }
    const int32_t a = ImmediatePoints(end + screen_layout::kFirstEnd, handCode, screen);
    const int32_t b = ImmediatePoints(best.end + screen_layout::kFirstEnd, best.handCode, screen);
    if (a > b && b >= 0) {
        best.end = end;
        best.handCode = handCode;
    } else if (a == b && b >= 0) {
        std::tie(best.end, best.handCode) = PreferTile(end, handCode, best.end, best.handCode, View(hand));
    }
}

// A scoring move wins over a better-valued quiet one when it scores more than that value: a lead only
// when it scores 10, a later move only while at least two tiles remain in the boneyard.
MovePair Engine::RootChoice(const MyNodeBest& best, bool emptyBoard) const {
    bool takePoints = false;
    if (emptyBoard) {
        takePoints = best.points > 5 && best.points > best.value;
    } else {
        takePoints = best.points > 0 && best.points > best.value && unseenCount - opponentTiles > 1;
    }
    return takePoints ? MovePair{best.pointsEnd + screen_layout::kFirstEnd, best.pointsHandCode}
                      : MovePair{best.end + screen_layout::kFirstEnd, best.handCode};
}

// A is the move just found, B the one kept so far; a full tie keeps B.
MovePair Engine::PreferTile(int32_t endA, int32_t handCodeA, int32_t endB, int32_t handCodeB,
                            std::string_view hand) {
    auto at = [&](int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < hand.size() ? hand[i] : '.'; };
    const MovePair a{endA, handCodeA};
    const MovePair b{endB, handCodeB};
    const char a1 = at(handCodeA), a2 = at(handCodeA + 1);
    const char b1 = at(handCodeB), b2 = at(handCodeB + 1);
    const bool aDouble = a1 == a2;
    const bool bDouble = b1 == b2;
    if (bDouble && b1 != '0' && !aDouble) {
        return b;
    }
    if (aDouble && a1 != '0' && !bDouble) {
        return a;
    }
    const int32_t totalA = EndValue(a1) + EndValue(a2);
    const int32_t totalB = EndValue(b1) + EndValue(b2);
    if (totalA != totalB) {
        return totalA > totalB ? a : b;
    }
    return EndValue(a1) > EndValue(b1) ? a : b;
}
