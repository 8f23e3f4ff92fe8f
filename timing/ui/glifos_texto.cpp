/*
 * Builds plain Unicode text for sign and body glyphs and converts the system's packed colours to
 * Qt colours. Each glyph is followed by U+FE0E so that fonts offering both forms pick the text
 * form.
 */
#include "timing/ui/glifos_texto.h"

namespace caelumetra::timing::ui {
namespace {

// Asks for the plain text form instead of a coloured emoji where a font
// offers both.
constexpr char16_t kPresentacionTexto = u'\uFE0E';

QString ConPresentacionTexto(char16_t simbolo) { return QString(QChar(simbolo)) + QChar(kPresentacionTexto); }

}  // namespace

// Signs outside 0..11 give an empty string. Otherwise the code point is U+2648 plus the index, so
// sign 3 gives U+264B.
QString GlifoSigno(int signo) {
  if (signo < 0 || signo > 11) return {};
  return ConPresentacionTexto(static_cast<char16_t>(u'\u2648' + signo));
}

QString GlifoCuerpo(int cuerpo) {
  static constexpr char16_t kCuerpos[12] = {u'\u2609', u'\u263D', u'\u263F', u'\u2640', u'\u2642', u'\u2643',
                                            u'\u2644', u'\u2645', u'\u2646', u'\u2647', u'\u260A', u'\u2297'};
  // The table is indexed from 0, so body 1 reads kCuerpos[0]. Bodies outside 1..12 give an empty
  // string.
  if (cuerpo < 1 || cuerpo > 12) return {};
  return ConPresentacionTexto(kCuerpos[cuerpo - 1]);
}

QString GlifoRetrogrado() { return QString(QChar(u'\u211E')); }

QColor ColorDeBGR(chart::ColorBGR bgr) {
  // The low byte becomes red, the next byte green and the third blue, so 0x0000FF gives pure red.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace caelumetra::timing::ui
