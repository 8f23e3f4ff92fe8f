#include "assistant/nombres_asistente.h"

#include <array>
#include <span>

#include "chart/nombres.h"

namespace caelumetra::assistant {
namespace {

constexpr std::array<const char*, 12> kCuerpos = {"Sol",     "Luna",    "Mercurio", "Venus",  "Marte", "Júpiter",
                                                  "Saturno", "Urano",   "Neptuno",  "Plutón", "Nodo",  "Fortuna"};
constexpr std::array<const char*, 4> kAccion = {"Hidrógeno", "Silicato", "Oxígeno", "Agua"};
constexpr std::array<const char*, 3> kInteraccion = {"Líder", "Automotivado", "Adaptable"};
constexpr std::array<const char*, 4> kMotivacion = {"Personales", "Hogareños", "Sociales", "Trascendentes"};
constexpr std::array<const char*, 4> kEmociones = {"Domicilio", "Exaltación", "Exilio", "Caída"};

std::string De(std::span<const char* const> tabla, int i) {
  return (i >= 0 && static_cast<std::size_t>(i) < tabla.size()) ? tabla[i] : "";
}

}  // namespace

std::string NombreCuerpo(int cuerpo) { return De(kCuerpos, cuerpo - 1); }
std::string NombreSigno(int signo) { return chart::NombreSigno(signo); }
std::string NombreMarco(bool ascensional) { return ascensional ? "Ascensional" : "Eclíptico"; }
std::string NombreAccion(int grupo) { return De(kAccion, grupo); }
std::string NombreInteraccion(int grupo) { return De(kInteraccion, grupo); }
std::string NombreMotivacion(int grupo) { return De(kMotivacion, grupo); }
std::string NombreEmocion(int dignidad) { return De(kEmociones, dignidad - 1); }

}  // namespace caelumetra::assistant
