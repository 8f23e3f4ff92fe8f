#pragma once
// The work of one assisted rectification (TRectifDPSesion): the provisional
// natal chart, the key and orbs, the life events, the consolidated
// candidates and the groups; and its file operations (the ".rdp" session
// file and its named versions, archivo_sesion_dp.cpp).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "database/registros_datos.h"
#include "rectification/candidatos_dp.h"
#include "rectification/grupos_dp.h"

namespace caelumetra::rectification {

struct TRectifDPEvento {
  std::int32_t Id = 0;     // >= 1
  std::string Nombre;      // UTF-8
  double Fecha = 0;        // whole day count
  Extended Orbe = 0;       // degrees of ARMC; 0: the global orb
  bool Bloqueado = false;  // candidates were generated for it
};

// A registered midpoint: two bodies and its registry id (1000 + position).
struct PuntoMedioDP {
  std::int32_t Cuerpo1 = 0;
  std::int32_t Cuerpo2 = 0;
  std::int32_t Id = 0;
};

inline constexpr std::uint8_t kEstadoNueva = 0;
inline constexpr std::uint8_t kEstadoAgrupada = 3;   // groups were formed
inline constexpr std::uint8_t kEstadoResultado = 4;  // a group result was shown
inline constexpr std::uint8_t kOpcionesIniciales = 31;  // bits 0..4
inline constexpr std::int32_t kBaseIdPuntoMedio = 1000;

struct ResultadoSesionDP {
  bool ok = false;
  std::string mensaje;  // Spanish, when !ok
  explicit operator bool() const { return ok; }
};

class TRectifDPSesion {
 public:
  std::filesystem::path Ruta;  // empty until first saved or loaded
  std::string Persona;         // UTF-8
  std::uint8_t Estado = kEstadoNueva;
  chart::TCartaData Natal;
  // The reserved byte of each cusp block of the file, by slot, written back
  // as read (zeros for a chart computed here).
  std::vector<std::uint8_t> ReservadoCasasEclipticas;
  std::vector<std::uint8_t> ReservadoCasasAscensionales;
  std::uint8_t Clave = 0;               // 0 Naibod, 1 Tolomeo, 2 arco solar, 3 personalizada
  Extended FactorPersonalizado = 1;     // degrees per year for key 3
  std::int32_t SistemaCasas = 0;        // shown in the result text
  Extended OrbeGlobal = 0;              // degrees of ARMC; 0: the window's field
  std::uint8_t Opciones = kOpcionesIniciales;  // bits 0..5, kept for the file
  std::vector<TRectifDPEvento> Eventos;
  std::vector<PuntoMedioDP> PuntosMedios;
  TCandidatoArray Consolidado;
  std::vector<TDPPCGrupo> Grupos;

  // Guardar — writes the session to `ruta` (replaced whole, never left half
  // written) and remembers it as the session's path. The session itself is
  // unchanged by a failure.
  ResultadoSesionDP Guardar(const std::filesystem::path& ruta);
  // Cargar — reads a session file into a new session, which replaces this
  // one only when the whole file was read; remembers `ruta`. A damaged or
  // foreign file leaves this session as it was, with the Spanish reason.
  ResultadoSesionDP Cargar(const std::filesystem::path& ruta);
  // GuardarVersion — writes the session to its version file
  // (Ruta + ".rdpv-" + name); needs a path. Names are trimmed and may hold
  // only letters, digits, blanks, "_" and "-". An existing version file of
  // the same name in another letter case is the one replaced.
  ResultadoSesionDP GuardarVersion(std::string_view nombre) const;
  // RecuperarVersion — reads a version (its file found with letter case
  // ignored) as Cargar does; the session's path stays.
  ResultadoSesionDP RecuperarVersion(std::string_view nombre);
  // ListarVersiones — the names of the versions beside the session file,
  // letter case ignored in the file names, sorted; empty without a path.
  std::vector<std::string> ListarVersiones() const;

  // Adds a pair of bodies to the midpoint registry, with id 1000 + position.
  void RegistrarPuntoMedio(std::int32_t cuerpo1, std::int32_t cuerpo2);
  // Gives every registered pair the id of its position again (after a read).
  void ReconstruirRegistro();
  // The largest event id (0 without events).
  std::int32_t MayorIdEvento() const;
  // The event of an id (nullptr when none).
  TRectifDPEvento* Evento(std::int32_t id);
  const TRectifDPEvento* Evento(std::int32_t id) const;
};

// NuevaSesionDP — a session for a chart: state 0, the person's name, the
// computed natal chart, key 0, factor 1, global orb 0, options 31, an empty
// registry, and the chart's stored events whose Tipo and Marca are both 1
// and that have a date (any day count but 0: those before 30 December 1899
// are negative and count too), as events 1, 2, .. in stored order (name:
// the event's text; date: the whole day of its local date).
TRectifDPSesion NuevaSesionDP(std::string_view nombre, std::string_view apellidos, const chart::TCartaData& natal,
                              const database::TPersonaEventList& sucesos);

// Whether a version name can be used as typed (after trimming): non-empty,
// at most 64 characters, letters (also accented ones), digits, blanks, "_"
// and "-".
bool NombreVersionValido(std::string_view nombre);

}  // namespace caelumetra::rectification
