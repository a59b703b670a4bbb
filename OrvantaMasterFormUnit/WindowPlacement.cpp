#include "WindowPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

qint64 Area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

// A coordinate brought onto the screen; a window longer than the screen
// starts at its start.
int OnScreen(int start, int length, int screenStart, int screenLength) {
    return std::max(screenStart, std::min(start, screenStart + screenLength - length));
}

}  // namespace

QRect PlaceBesideOwner(const QRect& screen, const QRect& owner, const QList<QRect>& inSight, const QSize& frame) {
    const int xs[] = {owner.right() + 1, owner.left() - frame.width(), owner.left(),
                      screen.right() + 1 - frame.width(), screen.left()};
    const int ys[] = {owner.top(), owner.bottom() + 1, owner.top() - frame.height(),
                      screen.bottom() + 1 - frame.height(), screen.top()};
    QRect best;
    std::optional<std::vector<qint64>> leastCovered;
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect place(QPoint(OnScreen(x, frame.width(), screen.left(), screen.width()),
                                     OnScreen(y, frame.height(), screen.top(), screen.height())),
                              frame);
            std::vector<qint64> covered;
            for (const QRect& part : inSight) covered.push_back(Area(place & part));
            covered.push_back(Area(place & owner));
            // Last, how far the screen's edge moved the window from where it was meant to go.
            covered.push_back(qint64(std::abs(place.x() - x)) + std::abs(place.y() - y));
            if (!leastCovered || covered < *leastCovered) {
                best = place;
                leastCovered = std::move(covered);
            }
        }
    }
    return best;
}
