#pragma once
// The window fonts. The program was laid out for MS Sans Serif, Arial and the
// Terminal font; these are the nearest faces found on a Linux desktop, at the
// same character heights in pixels, so the layout keeps its proportions.

#include <QFont>

namespace OrvantaFonts {

// Stand-in for MS Sans Serif: the text font of every window.
QFont WindowText(int pixelSize = 11);

// Stand-in for Arial (Liberation Sans has Arial's metrics).
QFont Arial(int pixelSize);

// Stand-in for the Terminal font: a fixed-pitch face.
QFont Terminal(int pixelSize = 11);

// The fixed-pitch face of a printed report, in points, as paper measures it.
QFont Printed(qreal pointSize);

// The proportional face of a survey plan report, in points (Liberation Sans).
QFont PrintedText(qreal pointSize);

}  // namespace OrvantaFonts
