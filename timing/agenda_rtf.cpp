#include "timing/agenda_rtf.h"

#include <cstdint>
#include <cstdio>

#include "base/formato_angulos.h"
#include "chart/tipos_vector.h"
#include "timing/agenda_textos.h"

namespace caelumetra::timing {
namespace {

// Unicode symbols of bodies 1..12 and signs 0..11 in the report's symbol
// font.
constexpr int kGlifosCuerpo[12] = {9737, 9789, 9791, 9792, 9794, 9795, 9796, 9797, 9798, 11219, 9738, 8853};
// Signs are consecutive code points from this one: the sign index 0..11 from SignoAgenda is added
// to it.
constexpr int kPrimerGlifoSigno = 9800;

std::string Escape(int codigo) { return "\\u" + std::to_string(codigo) + "?"; }

// One UTF-16 unit as RTF's signed 16-bit \u.
std::string EscapeUnidad(std::uint32_t unidad) {
  return Escape(unidad > 0x7FFF ? static_cast<int>(unidad) - 0x10000 : static_cast<int>(unidad));
}

std::string GlifoSigno(Extended posicion) {
  const int signo = SignoAgenda(posicion);
  // A -1 from SignoAgenda (not a number) leaves the glyph out rather than indexing past the signs.
  if (signo < 0) return {};
  return "\\f0\\cf1 " + Escape(kPrimerGlifoSigno + signo) + "\\f1\\cf0 ";
}

std::string Etiqueta(int indice, bool cuspide) {
  // Cusps are written as text in color 3, bodies 1..12 get their glyph from kGlifosCuerpo, and any
  // other index falls back to its number.
  if (cuspide) return "\\f1\\cf3 C" + std::to_string(indice) + "\\cf0 ";
  if (indice >= 1 && indice <= 12) return "\\f0\\cf1 " + Escape(kGlifosCuerpo[indice - 1]) + "\\f1\\cf0 ";
  return std::to_string(indice) + " ";
}

std::string Posicion(Extended longitud) {
  const GradoEnSignoAgenda g = GradoTruncado(longitud);
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2d\\u176?%.2d'%.2d\"", g.grados, g.minutos, g.segundos);
  return texto + GlifoSigno(longitud);
}

std::string Orbe(Extended grados) {
  const base::GradosMinutosSegundos g = base::DescomponerGrados(grados);
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2d\\u176?%.2d'%.2d\"", g.grados, g.minutos, g.segundos);
  return texto;
}

std::string Seccion(ModoAgenda modo) {
  switch (modo) {
    case ModoAgenda::AS: return "=== Arco solar ===";
    case ModoAgenda::DS: return "=== Direcciones secundarias ===";
    case ModoAgenda::DPD:
    case ModoAgenda::DPC: return "=== Direcciones primarias ===";
    case ModoAgenda::TE:
    case ModoAgenda::TA: break;
  }
  // TE, TA and any value the switch does not list share the transits heading.
  return "=== Tr\\u225?nsitos ecl\\u237?pticos ===";
}

std::string Hexadecimal(const std::string& bytes) {
  static const char* const kCifras = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2 + bytes.size() / 64);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    hex += kCifras[b >> 4];
    hex += kCifras[b & 15];
  }
  return hex;
}

}  // namespace

std::string EscaparRtf(std::string_view texto) {
  std::string rtf;
  // i advances by the sequence length, or by one byte when the sequence is rejected, so the bytes
  // that follow a rejected lead are examined again on their own.
  for (std::size_t i = 0; i < texto.size();) {
    const auto b = static_cast<unsigned char>(texto[i]);
    if (b < 0x80) {
      if (b == '\\' || b == '{' || b == '}') rtf += '\\';
      rtf += static_cast<char>(b);
      ++i;
      continue;
    }
    // A UTF-8 sequence; a byte that starts none stands for itself (a text
    // that is not UTF-8 keeps its bytes' values).
    const int largo = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    std::uint32_t codigo = largo == 4 ? b & 0x07u : largo == 3 ? b & 0x0Fu : largo == 2 ? b & 0x1Fu : b;
    // A single-byte length (a stray continuation byte) or a sequence cut off by the end of the
    // text is rejected before any byte past the end is read.
    bool valido = largo > 1 && i + static_cast<std::size_t>(largo) <= texto.size();
    for (int k = 1; valido && k < largo; ++k) {
      const auto c = static_cast<unsigned char>(texto[i + static_cast<std::size_t>(k)]);
      valido = (c & 0xC0) == 0x80;
      codigo = (codigo << 6) | (c & 0x3Fu);
    }
    if (!valido) {
      rtf += EscapeUnidad(b);
      ++i;
      continue;
    }
    if (codigo > 0xFFFF) {
      codigo -= 0x10000;
      rtf += EscapeUnidad(0xD800 + (codigo >> 10)) + EscapeUnidad(0xDC00 + (codigo & 0x3FF));
    } else {
      rtf += EscapeUnidad(codigo);
    }
    i += static_cast<std::size_t>(largo);
  }
  return rtf;
}

std::string NombreArchivoInforme(const std::string& nombre, ModoAgenda modo) {
  if (nombre.empty()) return {};
  // TE is the default, so a mode outside the switch names a TE file.
  std::string etiqueta = "TE";
  switch (modo) {
    case ModoAgenda::TA: etiqueta = "TA"; break;
    case ModoAgenda::AS: etiqueta = "AS"; break;
    case ModoAgenda::DS: etiqueta = "DS"; break;
    case ModoAgenda::DPD:
    case ModoAgenda::DPC: etiqueta = "DP"; break;
    case ModoAgenda::TE: break;
  }
  return nombre + " - Agenda " + etiqueta + ".rtf";
}

std::string InformeRtf(const DatosInformeAgenda& d) {
  // Converts each universal value to the display's local time in the report's language; it is used
  // for every date except the birth.
  const auto fecha = [&d](double universal) { return FechaHoraAgendaTexto(universal, d.desfaseHoras, d.espanol); };
  std::string r =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Segoe UI Symbol;}{\\f1\\fswiss\\fcharset0 "
      "Tahoma;}}{\\colortbl;\\red139\\green69\\blue19;\\red30\\green144\\blue255;\\red220\\green20\\blue60;}"
      "\\viewkind4\\uc1\\pard\\sa60\\sl276\\slmult1\\f1\\cf0 \\fs30\\b Caelumetra - Sistema ZK\\b0\\par \\fs22 ";
  r += Seccion(d.modo) + "\\par ";
  r += "\\b " + EscaparRtf(TituloModo(d.modo, d.pares)) + "\\b0\\par\\par ";

  r += "\\b Natal Ecliptica\\b0\\par \\b " + EscaparRtf(d.nombre) + "\\b0\\par ";
  // The birth is already a civil value as entered, so it is formatted with a zero offset.
  r += EscaparRtf(FechaHoraAgendaTexto(d.nacimientoCivil, 0, d.espanol) + " HL") + "\\par ";
  r += EscaparRtf(d.lugarNacimiento) + "\\par\\par \\b Transito Ecliptico\\b0\\par ";
  if (d.suceso) {
    r += EscaparRtf(fecha(d.suceso->universal) + " HL") + "\\par ";
    std::string lugar = d.suceso->lugar;
    // A typed point has no place name, so its coordinates are printed to four decimals instead.
    if (lugar.empty()) {
      char texto[96];
      std::snprintf(texto, sizeof texto, "Lat %.4f  Lon %.4f", d.suceso->latitud, d.suceso->longitud);
      lugar = texto;
    }
    r += EscaparRtf(lugar) + "\\par\\par ";
  } else {
    r += "\\i (Suceso: panel Control de Sucesos)\\i0\\par\\par ";
  }

  r += "\\pard\\f1\\cf0\\b Rango (HL):\\b0  " + EscaparRtf(fecha(d.desde)) + "  a  " + EscaparRtf(fecha(d.hasta)) +
       "   \\b Orbe:\\b0  " + Orbe(d.orbe) + "\\par\\par ";
  // This block is written only when the sweep stopped early; the date shown tells the reader up to
  // when the listed events are complete.
  if (d.truncado) {
    r += "\\b\\cf3 Barrido incompleto:\\cf0\\b0  los resultados est\\u225?n completos hasta " +
         EscaparRtf(fecha(*d.truncado) + " HL") + "\\par\\par ";
  }
  r += "\\fs18 ";

  const TArrEventos vacios;
  // A null event pointer is read as an empty list, giving no event lines and a count of 0 in the
  // footer.
  const TArrEventos& eventos = d.eventos != nullptr ? *d.eventos : vacios;
  for (const TEventoAgenda& e : eventos) {
    r += Etiqueta(e.IndiceMovil, e.MovilEsCuspide != 0) + GlifoSigno(e.PosicionPartil);
    // The aspect's angle, truncated to whole degrees, is written in color 2 between the moving and
    // the target point.
    r += " \\f1\\cf2 " + std::to_string(static_cast<int>(chart::AnguloVector(e.Aspecto))) + "\\u176? ";
    r += Etiqueta(e.IndiceBlanco, e.BlancoEsCuspide != 0) + GlifoSigno(e.PosicionBlanco);
    if (MarcaRetrogrado(e)) r += " \\f1\\cf1 Rx\\cf0 ";
    r += "\\f1\\cf0  | Inicio (HL): " + EscaparRtf(fecha(e.Inicio)) + " " + Posicion(e.PosicionInicio);
    r += "  | Partil (HL): " + EscaparRtf(fecha(e.Partil)) + " " + Posicion(e.PosicionPartil);
    r += "  -> Fin (HL): " + EscaparRtf(fecha(e.Fin)) + " " + Posicion(e.PosicionFin);
    r += "   (" + DuracionAgendaTexto(e.Inicio, e.Fin) + ")\\par ";
  }

  if (d.lineaTiempo && !d.lineaTiempo->png.empty() && d.lineaTiempo->anchoPixeles > 0) {
    const ImagenInforme& im = *d.lineaTiempo;
    // The height in twips keeps the picture's proportion and is computed in long long so the
    // product cannot overflow int: 9000 twips for 800x200 pixels gives 9000*200/800 = 2250. The
    // anchoPixeles > 0 test above keeps this from dividing by zero.
    const long long alto = static_cast<long long>(im.anchoTwips) * im.altoPixeles / im.anchoPixeles;
    r += "\\par\\fs22\\b L\\u237?nea de tiempo\\b0\\par {\\pict\\pngblip\\picw" + std::to_string(im.anchoPixeles) +
         "\\pich" + std::to_string(im.altoPixeles) + "\\picwgoal" + std::to_string(im.anchoTwips) + "\\pichgoal" +
         std::to_string(alto) + " " + Hexadecimal(im.png) + "}\\par ";
  }

  char pie[160];
  std::snprintf(pie, sizeof pie, "\\par\\fs20\\b Eventos listados: %d.\\b0   B\\u250?squeda: %.2f s.\\par",
                static_cast<int>(eventos.size()), d.segundosBusqueda);
  r += pie;
  // Closes the group opened by {\rtf1 in the header.
  r += "}";
  return r;
}

}  // namespace caelumetra::timing
