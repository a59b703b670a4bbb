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

QFont WindowText(int pixelSize) {
    return FontOf({"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, pixelSize);
}

QFont Arial(int pixelSize) {
    return FontOf({"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, pixelSize);
}

QFont Terminal(int pixelSize) {
    QFont font = FontOf({"Liberation Mono", "DejaVu Sans Mono"}, QFont::TypeWriter, pixelSize);
    font.setFixedPitch(true);
    return font;
}

}  // namespace OrvantaFonts
