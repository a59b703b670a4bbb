#include "OrvantaFonts.h"

#include <QStringList>

namespace OrvantaFonts {

namespace {

QFont FontOf(const QStringList& families, QFont::StyleHint hint, int pixelSize) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

// MS Sans Serif is narrower than Liberation Sans at the same height; a
// slightly tighter letter spacing keeps the texts within the controls sized
// for it.
constexpr qreal NarrowSpacingPercent = 94;

QFont WindowText(int pixelSize) {
    QFont font = FontOf({"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, pixelSize);
    font.setLetterSpacing(QFont::PercentageSpacing, NarrowSpacingPercent);
    return font;
}

QFont Arial(int pixelSize) {
    return FontOf({"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, pixelSize);
}

QFont Terminal(int pixelSize) {
    QFont font = FontOf({"Liberation Mono", "DejaVu Sans Mono"}, QFont::TypeWriter, pixelSize);
    font.setFixedPitch(true);
    // A fixed-pitch face at this height is wider than the Terminal font; the
    // iteration list's lines must fit its width.
    font.setLetterSpacing(QFont::PercentageSpacing, NarrowSpacingPercent);
    return font;
}

QFont Printed(qreal pointSize) {
    QFont font;
    font.setFamilies({"Liberation Mono", "DejaVu Sans Mono"});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}

QFont PrintedText(qreal pointSize) {
    QFont font;
    font.setFamilies({"Liberation Sans", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace OrvantaFonts
