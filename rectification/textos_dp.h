#pragma once
// The texts of the assisted rectification window: dates as it writes and
// reads them, the lines of its lists, the session and result texts, the
// orb help, the sweep's caption and the significance line.

#include <optional>
#include <string>
#include <string_view>

#include "rectification/barrido_metodo_b.h"
#include "rectification/candidatos_dp.h"
#include "rectification/grupos_dp.h"
#include "rectification/sesion_dp.h"
#include "rectification/significancia.h"

namespace caelumetra::rectification {

// "dd/mm/yyyy", "dd/mm/yyyy hh:nn:ss", "dd/mm/yyyy hh:nn" of a date-time
// value; "--" for a value that is no date.
std::string TextoFecha(double valor);
std::string TextoFechaHora(double valor);
std::string TextoFechaHoraMinutos(double valor);
// A date typed "dd/mm/aaaa" (one or two digits for day and month) as a day
// count; nullopt when it is no date of the years 100..9999.
std::optional<double> LeerFechaDP(std::string_view texto);

// "#%d %s (%s)": id, name and date.
std::string TextoItemEvento(const TRectifDPEvento& e);
// "Directa" or "Conversa".
std::string TextoSentido(const TDPPCCandidato& k);
// "%s -> %s  %s (%s)  dARMC %.1f'  hora %s  [ev %d]".
std::string TextoLineaConsolidado(const TDPPCCandidato& k);
// "Grupo %d: %d cand, %d eventos, disp %.1f', hora %s, calidad %d".
std::string TextoLineaGrupo(const TDPPCGrupo& g);
// The "Natal" tab's text.
std::string TextoSesionNatal(const TRectifDPSesion& s);
// The "Resultado" tab's text for a group.
std::string TextoResultadoGrupo(const TRectifDPSesion& s, const TDPPCGrupo& g);
// The rectified ARMC of a group: natal ARMC + mean dARMC / 60, [0,360).
Extended ARMCRectificada(const TRectifDPSesion& s, const TDPPCGrupo& g);
// "Orbe %.2f grados ARMC = %.1f minutos de tiempo civil. ..." of "Configurar Orbe".
std::string TextoAyudaOrbe(Extended grados);
// The sweep's caption: events used, rows, step, and the events left out.
std::string TextoCaptionBarrido(int usados, int total, const ResultadoBarridoB& r, int paso, std::string_view excluidos);
// The proposed session file name: letters A–Z and a–z, digits, blank, "-"
// and "_" kept, every other character (an accented letter too) "_",
// trimmed, "sesion_rectificacion" when empty, then ".rdp".
std::string NombreSesionPropuesto(std::string_view persona);
// The message when "Filtrar Tesk" finds no catalogue entry.
std::string MensajeSinMapeo();
// "p ≈ 0.030  (5 de 200 fechas al azar igualan o superan al grupo)", with
// the warning when chance matches it often.
std::string TextoSignificancia(const ResultadoSignificancia& r);

}  // namespace caelumetra::rectification
