/*
 * Turns the assisted rectification's data (events, candidates, groups, the session, sweep and
 * significance results) into the Spanish texts the window shows, and reads back a date typed as
 * day/month/year. Date-time values pass a range check first, so a value that is not finite or is
 * too large prints "--" instead of being decoded. Every number goes through one printf-style
 * helper that writes into a fixed buffer. Multi-line texts end their lines with CR LF.
 */
#include "rectification/textos_dp.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "base/formato_angulos.h"
#include "platform/texto.h"
#include "rectification/aspectos_dp.h"

namespace caelumetra::rectification {
namespace {

// Values whose magnitude reaches this bound are not treated as dates: EsFecha rejects them, along
// with NaN and infinities, so the decoders never receive them.
constexpr double kFechaHoraMaxima = 3.0e6;

// vsnprintf cuts off longer output and always ends it with a terminator, so the returned text
// never exceeds 1023 characters.
std::string Formato(const char* formato, ...) {
  char texto[1024];
  va_list args;
  va_start(args, formato);
  std::vsnprintf(texto, sizeof texto, formato, args);
  va_end(args);
  return texto;
}

bool EsFecha(double v) { return std::isfinite(v) && std::fabs(v) < kFechaHoraMaxima; }

}  // namespace

std::string TextoFecha(double v) {
  if (!EsFecha(v)) return "--";
  const base::FechaHora f = base::DecodificarFecha(v);
  return Formato("%.2d/%.2d/%.4d", f.dia, f.mes, f.anio);
}

std::string TextoFechaHora(double v) {
  if (!EsFecha(v)) return "--";
  const base::FechaHora f = base::DecodificarFechaHora(v);
  // Seconds as the clock shows them: the milliseconds dropped.
  return Formato("%.2d/%.2d/%.4d %.2d:%.2d:%.2d", f.dia, f.mes, f.anio, f.hora, f.minuto, f.segundo);
}

std::string TextoFechaHoraMinutos(double v) {
  if (!EsFecha(v)) return "--";
  const base::FechaHora f = base::DecodificarFechaHora(v);
  return Formato("%.2d/%.2d/%.4d %.2d:%.2d", f.dia, f.mes, f.anio, f.hora, f.minuto);
}

// The text is trimmed, then %n records how many characters sscanf consumed. Requiring that count
// to equal the length rejects trailing text such as "01/02/2003x". Each %2d reads at most two
// digits, so "123/4/2000" fails.
std::optional<double> LeerFechaDP(std::string_view texto) {
  const std::string t(platform::Recortar(texto));
  int dia = 0;
  int mes = 0;
  int anio = 0;
  int leidos = 0;
  if (std::sscanf(t.c_str(), "%2d/%2d/%4d%n", &dia, &mes, &anio, &leidos) != 3 ||
      static_cast<std::size_t>(leidos) != t.size()) {
    return std::nullopt;
  }
  // A year such as 99 from "5/3/99" is rejected at this point. Day and month are checked only by
  // CodificarFecha, and its empty result is passed on unchanged.
  if (anio < 100 || anio > 9999) return std::nullopt;
  return base::CodificarFecha(anio, mes, dia);
}

std::string TextoItemEvento(const TRectifDPEvento& e) {
  // For example, Id 7 and Nombre "Boda" give "#7 Boda (dd/mm/yyyy)", with "--" in place of a Fecha
  // that is not a date.
  return "#" + std::to_string(e.Id) + " " + e.Nombre + " (" + TextoFecha(e.Fecha) + ")";
}

// Any nonzero Conversa counts as converse.
std::string TextoSentido(const TDPPCCandidato& k) { return k.Conversa != 0 ? "Conversa" : "Directa"; }

std::string TextoLineaConsolidado(const TDPPCCandidato& k) {
  // DARMC is printed in arc minutes, with one decimal and an apostrophe. ARMCRectificada divides
  // the group mean by 60 to turn it into degrees.
  return NombrePuntoDP(k.SignificadorEsCuerpo != 0, k.SignificadorIndice) + " -> " +
         NombrePuntoDP(k.PromisorEsCuerpo != 0, k.PromisorIndice) + "  " + LeyendaAspectoDP(k.Aspecto) + " (" +
         (k.Conversa != 0 ? "C" : "D") + ")  dARMC " + Formato("%.1f", static_cast<double>(k.DARMC)) +
         "'  hora " + TextoFechaHora(k.Hora) + "  [ev " + std::to_string(k.EventoId) + "]";
}

std::string TextoLineaGrupo(const TDPPCGrupo& g) {
  return Formato("Grupo %d: %d cand, %d eventos, disp %.1f', hora %s, calidad %d", g.Id,
                 static_cast<int>(g.Candidatos.size()), g.EventosDistintos, static_cast<double>(g.Dispersion),
                 TextoFechaHoraMinutos(g.HoraMedia).c_str(), g.Calidad);
}

std::string TextoSesionNatal(const TRectifDPSesion& s) {
  const chart::TCartaData& n = s.Natal;
  // Both counts leave out element 0, so a list of 11 entries shows 10. An empty list shows 0
  // instead of letting size() - 1 wrap around.
  return "Persona: " + s.Persona + "\r\nARMC natal provisoria: " + base::FormatoGrados(n.ARMC) +
         Formato("  (%.4f grados)", n.ARMC) + "\r\nPlanetas calculados: " +
         std::to_string(n.Planetas.empty() ? 0 : n.Planetas.size() - 1) +
         "   Cuspides ascensionales: " +
         std::to_string(n.CasasAscensionales.empty() ? 0 : n.CasasAscensionales.size() - 1);
}

Extended ARMCRectificada(const TRectifDPSesion& s, const TDPPCGrupo& g) {
  // DARMCMedio is in arc minutes. For example, a natal ARMC of 359.5 plus 90' gives 361.0, which
  // normalises to 1.0.
  return base::NormalizaAngulo(s.Natal.ARMC + g.DARMCMedio / 60);
}

std::string TextoResultadoGrupo(const TRectifDPSesion& s, const TDPPCGrupo& g) {
  const chart::TCartaData& n = s.Natal;
  const Extended armc = ARMCRectificada(s, g);
  return "Persona: " + s.Persona + "   Sistema de casas (codigo): " + std::to_string(s.SistemaCasas) +
         Formato("\r\nLat/Lon natal: %.4f / %.4f   Huso horario (TZ): %.2f h", n.Latitud, n.Longitud, n.Zona) +
         "   (sin nombre de lugar registrado en la sesion)\r\n" +
         Formato("Grupo %d  (%d candidatos, %d eventos distintos, calidad %d)", g.Id,
                 static_cast<int>(g.Candidatos.size()), g.EventosDistintos, g.Calidad) +
         "\r\nHora natal rectificada (GMT): " + TextoFechaHora(g.HoraMedia) + "\r\nARMC rectificada: " +
         base::FormatoGrados(armc) + Formato("  (%.4f grados)", static_cast<double>(armc)) +
         Formato("   (correccion media %.2f' de arco)   Dispersion: %.2f' de arco",
                 static_cast<double>(g.DARMCMedio), static_cast<double>(g.Dispersion));
}

std::string TextoAyudaOrbe(Extended grados) {
  // One degree of ARMC is taken as four minutes of civil time. An orb of 2.5 gives 10.0 min, and
  // the fixed 90 degrees gives 360 min (6.0 h).
  const auto minutos = [](double g) { return g * 4; };
  const double g = static_cast<double>(grados);
  return Formato(
      "Orbe %.2f grados ARMC = %.1f minutos de tiempo civil.\r\nEquivalencias: 10 grados = %.0f min (%.1f h);  "
      "30 grados = %.0f min (%.1f h);  90 grados = %.0f min (%.1f h).",
      g, minutos(g), minutos(10), minutos(10) / 60, minutos(30), minutos(30) / 60, minutos(90), minutos(90) / 60);
}

std::string TextoCaptionBarrido(int usados, int total, const ResultadoBarridoB& r, int paso,
                                std::string_view excluidos) {
  // The number of possible instants is shown as the literal "1440/" followed by the step; the
  // division is not carried out.
  std::string t = Formato(
      "%d de %d eventos con firma Tesk usados en el barrido. %d instantes con al menos 1 tipico (de 1440/%d "
      "posibles).",
      usados, total, static_cast<int>(r.filas.size()), paso);
  // The line listing events without a signature is added only when some were excluded.
  if (!excluidos.empty()) t += "\r\nSIN firma en el catalogo (excluidos del barrido): " + std::string(excluidos);
  return t;
}

std::string NombreSesionPropuesto(std::string_view persona) {
  std::string r;
  // Bytes are tested one at a time. A byte outside the kept set becomes "_" unless it is a UTF-8
  // continuation byte (10xxxxxx), which is dropped. So "José" gives "Jos_", because the leading
  // byte of é becomes "_" and its second byte disappears.
  for (const char c : persona) {
    const auto u = static_cast<unsigned char>(c);
    const bool seguro = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' ||
                        u == '-' || u == '_';
    // A UTF-8 character of several bytes becomes one "_".
    if (seguro) {
      r += c;
    } else if ((u & 0xC0) != 0x80) {
      r += '_';
    }
  }
  r = std::string(platform::Recortar(r));
  // A name that was empty, or held only blanks before trimming, gets this default.
  if (r.empty()) r = "sesion_rectificacion";
  return r + ".rdp";
}

std::string MensajeSinMapeo() {
  return "No se pudo mapear el evento al catalogo Tesk/Orvane.\r\nDesactive \"Filtrar Tesk\" o use un nombre del "
         "catalogo (p.ej. \"Nacimiento de hijo.\").";
}

std::string TextoSignificancia(const ResultadoSignificancia& r) {
  // With no random dates tried, no p value is printed.
  if (r.hechas == 0) return "Significancia: sin fechas al azar probadas.";
  std::string t = Formato("p \u2248 %.3f  (%d de %d fechas al azar igualan o superan al grupo%s)", r.p,
                          r.igualesOMejores, r.hechas, r.cancelado ? "; detenido" : "");
  if (r.azarFrecuente) t += "  *** El azar produce grupos asi con frecuencia: sugerencia debil ***";
  return t;
}

}  // namespace caelumetra::rectification
