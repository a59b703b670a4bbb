#pragma once
// Where a window that belongs to another (its owner) opens: beside the owner
// when the screen has room for it, so that the whole owner stays in sight.
// When it has not, it covers as little as the screen allows of the parts of
// the owner to keep in sight, the first before the next, then of the rest of
// the owner. Among places that do equally well, the one the screen's edges
// moved least from where it was meant to go, and then the first of: beside
// the owner (right, then left), at the owner's left edge, at the screen's
// right, then left edge; level with the owner's top, below it, above it, at
// the screen's bottom, then top. The window stays on the screen in every case.

#include <QList>
#include <QRect>
#include <QSize>

// `screen` is the screen's available area, `owner` the owner's frame,
// `inSight` the parts of the owner to keep uncovered, the most important
// first, `frame` the size of the window's frame; the frame's place is returned.
QRect PlaceBesideOwner(const QRect& screen, const QRect& owner, const QList<QRect>& inSight, const QSize& frame);
