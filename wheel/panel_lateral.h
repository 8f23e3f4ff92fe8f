#pragma once
// What the side panel beside the wheel shows, computed from the calculation
// set: a left column for the inner wheel (heading, ARMC, the method's
// summaries, the dispositor table) and, with a double wheel, a right column
// for the outer one (heading, ARMC, house cusps). Plain data: the painter in
// wheel/ui draws it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/extended.h"
#include "chart/dignidades.h"
#include "chart/registros_carta.h"
#include "timing/conjunto_calculo.h"
#include "timing/marcos_rueda.h"
#include "wheel/panel_lateral_metodo.h"
#include "wheel/panel_lateral_textos.h"

namespace caelumetra::wheel {

// Heading of a frame in the panel: "Natal Ecliptica" .. "Radix
// Transcurrido" ("Dir. Secundaria" for the secondary directions).
std::string TituloMarcoPanel(timing::MarcoRueda marco);

// Frames read in the ascensional frame: natal and transit ascensional and
// the transposed radix.
bool MarcoAscensional(timing::MarcoRueda marco);

// One wheel's facts as the panel needs them. The longitude is west
// positive, as in every chart record.
struct ContextoPanelLateral {
  timing::MarcoRueda marco = timing::MarcoRueda::NatalEcliptica;
  std::string nombre;            // display name ("Carta del Dia", ...); empty: no person
  double fecha = 0;              // civil date of the shown moment (date-time value, 0: none)
  double hora = 0;               // its time of day (fraction)
  std::int32_t anioAstronomico = 0;
  double zona = 0;               // hours east positive
  bool horaMediaLocal = false;
  std::string lugar;
  std::string lineaLugar;        // fallback "Lugar: ..." line
  std::string pais;
  std::string fuenteZona;        // where the offset came from ("tzdb 2025b Europe/London, hora estándar"); may be empty
  double latitud = 0;
  double longitud = 0;
  const chart::TCartaData* carta = nullptr;  // the frame's chart
  const chart::TCartaData* natal = nullptr;  // for the emotions and counts
  Extended arcoTransposicion = 0;            // transit ARMC - natal ARMC, [0,360)
};

// The context of a frame of the set: its chart, moment and coordinates
// (natal frames: the birth; transit frames: the target moment at the
// transit place; directed frames: their computed moment at the birth
// place). Names and place texts are the caller's.
ContextoPanelLateral ContextoDeMarco(const timing::TCalculoCarta& calculo, timing::MarcoRueda marco,
                                     const std::string& nombre, const std::string& lugar, const std::string& pais);

struct EncabezadoPanel {
  std::string titulo;        // the frame's title (right column: the name when there is one)
  std::string nombre;        // "Nombre: ..." or "Nombre: (sin persona)"
  std::string fecha;
  std::string hora;
  std::string lugar;
  std::string coordenadas;       // with the offset's source after it, when known
  std::string tipoCarta;     // "Carta ascensional" or "Carta ecliptica"
  std::string casas;         // "Casas: Topocentricas"
};
EncabezadoPanel EncabezadoDe(const ContextoPanelLateral& c, bool columnaDerecha);

struct LineasArmc {
  std::string armc;          // "ARMC: dd° mm' ss\" " of the value in its sign
  int signo = 0;             // glyph after the text
  std::string arco;          // "Arco de Transposición: ddd° mm' ss\"" (transposed radix), else empty
};
// The chart's ARMC for the transposed radix (and when the ascensional cusps
// are missing), else the ascensional cusp 10; nullopt without bodies.
std::optional<LineasArmc> LineasArmcDe(const ContextoPanelLateral& c);

// "[dd° mm' ss\"]" of a longitude within its sign and that sign, rounded to
// the second over the whole circle (29°59'59.7" is 00°00'00" of the next sign).
struct PosicionEnSigno {
  int signo = 0;
  std::string texto;
};
PosicionEnSigno PosicionDeLongitud(Extended longitud);

struct CuspidesExterior {
  std::string titulo;                        // "Cúspides de Casas"
  std::string marco;                         // the outer frame's title
  std::array<PosicionEnSigno, 12> cuspides;  // houses 1..12
};
// The outer chart's cusps in its frame; nullopt without bodies or cusps.
std::optional<CuspidesExterior> CuspidesDe(const ContextoPanelLateral& c);

struct FilaDispositores {
  int cuerpo = 0;
  chart::Regentes dispositores;  // rulers of the body's ecliptic sign
  std::string casasRegidas;      // chart::CasasRegidas, "---" for none
};
// Twelve rows (bodies 1..12); the ascensional cusps for an ascensional
// frame that has them, else the ecliptic cusps. Empty without bodies.
std::vector<FilaDispositores> Dispositores(const ContextoPanelLateral& c);

struct ContenidoPanelLateral {
  bool conCuerpos = false;
  EncabezadoPanel encabezado;
  std::optional<LineasArmc> armc;
  bool conMetodo = false;        // natal frames with bodies: password, emotions, counts
  std::vector<FilaPassword> password;
  std::vector<FilaEmociones> emociones;
  std::array<BloqueConteo, 3> conteos;
  std::vector<FilaDispositores> dispositores;
};
ContenidoPanelLateral ContenidoIzquierdo(const ContextoPanelLateral& c);

struct ContenidoPanelExterior {
  bool conCuerpos = false;
  EncabezadoPanel encabezado;
  std::optional<LineasArmc> armc;
  std::optional<CuspidesExterior> cuspides;
};
ContenidoPanelExterior ContenidoDerecho(const ContextoPanelLateral& c);

}  // namespace caelumetra::wheel
