#include "chart/nombres.h"

#include <array>

namespace caelumetra::chart {
namespace {

constexpr std::array<const char*, 13> kNombres = {"",        "Sol",     "Luna",  "Mercurio", "Venus",
                                                  "Marte",   "Jupiter", "Saturno", "Urano",  "Neptuno",
                                                  "Pluton",  "Nodo",    "Fortuna"};
constexpr std::array<const char*, 13> kAbreviaturas = {"",    "Sol", "Lun", "Mer", "Ven", "Mar", "Jup",
                                                       "Sat", "Ura", "Nep", "Plu", "Nod", "Rue"};
constexpr std::array<const char*, 12> kSignos = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR",
                                                 "LIB", "SCO", "SAG", "CAP", "ACU", "PIS"};
constexpr std::array<const char*, 12> kNombresSignos = {"Aries", "Tauro",    "Géminis",   "Cáncer",
                                                        "Leo",   "Virgo",    "Libra",     "Escorpio",
                                                        "Sagitario", "Capricornio", "Acuario", "Piscis"};

}  // namespace

std::string NombreCuerpo(int cuerpo) { return (cuerpo >= 1 && cuerpo <= 12) ? kNombres[cuerpo] : ""; }

std::string AbreviaturaCuerpo(int cuerpo) { return (cuerpo >= 1 && cuerpo <= 12) ? kAbreviaturas[cuerpo] : ""; }

std::string CodigoSigno(int signo) { return (signo >= 0 && signo <= 11) ? kSignos[signo] : ""; }

std::string NombreSigno(int signo) { return (signo >= 0 && signo <= 11) ? kNombresSignos[signo] : ""; }

}  // namespace caelumetra::chart
