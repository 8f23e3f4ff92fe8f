#include "database/reparacion_longitud.h"

#include <string>
#include <string_view>

#include "database/comparacion_texto.h"
#include "database/linea_datos.h"

namespace caelumetra::database {
namespace {

constexpr double kLongitudMaximaExaminada = 40.0;

// Countries on both sides of the meridian: their longitudes are left alone.
constexpr std::string_view kAmbosLados[] = {"francia", "france", "espana", "spain"};

// Countries west of Greenwich.
constexpr std::string_view kOeste[] = {
    "portugal", "irlanda", "ireland",  "reino unido", "united kingdom", "inglaterra",
    "escocia",  "gales",   "wales",    "scotland",    "iceland",        "islandia",
    "faroe",    "feroe",   "faroer",   "greenland",   "groenland",      "jan mayen"};

// Countries east of Greenwich ("hungr" covers both spellings of Hungary).
constexpr std::string_view kEste[] = {
    "holanda",   "netherlands", "nederland", "paises bajos", "belgica",    "belgium",   "belgie",
    "alemania",  "germany",     "deutschland", "suecia",     "sweden",     "finlandia", "finland",
    "polonia",   "poland",      "austria",   "osterreich",   "chequia",    "czech",     "eslovaquia",
    "slovak",    "hungr",       "italia",    "italy",        "grecia",     "greece",    "rumania",
    "romania",   "bulgaria",    "eslovenia", "slovenia",     "croacia",    "croatia",   "letonia",
    "latvia",    "lituania",    "lithuan",   "estonia",      "luxemburg",  "luxembourg", "suiza",
    "switzerland", "schweiz",   "malta",     "chipre",       "cyprus"};

template <std::size_t N>
bool ContieneAlguna(const std::string& clave, const std::string_view (&palabras)[N]) {
  for (const auto p : palabras) {
    if (clave.find(p) != std::string::npos) return true;
  }
  return false;
}

bool EnCajaCentroeuropea(const TAgeLocation& l) {
  return l.Lat >= 49.5 && l.Lat <= 54.5 && l.Lon >= 2.0 && l.Lon <= 9.0 && l.TZ >= 0.75 && l.TZ <= 2.25;
}

}  // namespace

TAgeLocation LongitudeSignRepair(TAgeLocation lugar) {
  if (!(lugar.Lon > 0 && lugar.Lon <= kLongitudMaximaExaminada)) return lugar;
  const std::string clave =
      Minusculas(std::string(RecortarBytes(lugar.Lugar)) + " " + std::string(RecortarBytes(lugar.Pais)));
  if (ContieneAlguna(clave, kAmbosLados) || ContieneAlguna(clave, kOeste)) return lugar;
  if (ContieneAlguna(clave, kEste) || EnCajaCentroeuropea(lugar)) lugar.Lon = -lugar.Lon;
  return lugar;
}

}  // namespace caelumetra::database
