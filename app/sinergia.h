#pragma once
// Synergy: the loaded chart (A) compared with a second natal chart (B)
// picked from the chart list. While it is on, the wheel frames of the
// natal chart show A and the transit frames show B, so that the wheel, the
// vector table and its detail compare the two people. B is never stored:
// it lives as long as the comparison.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/carta_activa.h"
#include "chart/registros_carta.h"
#include "timing/conjunto_calculo.h"
#include "timing/marcos_rueda.h"

namespace caelumetra::app {


// Chart B as read and computed from the data file.
struct CartaSinergia {
  std::int32_t id = -1;
  std::string nombre;  // display name, as the chart list shows it
  std::string lugar;   // birth place and country names (empty when the place is missing)
  std::string pais;
  timing::TCalculoCarta calculo;  // only its natal chart is computed
};

class ControladorSinergia {
 public:
  bool Activa() const { return activa_; }
  bool ConB() const { return b_.has_value(); }
  std::int32_t IdA() const { return idA_; }
  const CartaSinergia* B() const { return b_ ? &*b_ : nullptr; }

  // Starts the comparison with the loaded chart as A; it needs a chart
  // loaded and its natal chart computed.
  ResultadoCartaActiva Iniciar(const CartaActiva& activa);
  void Terminar();
  // Reads chart `id` of the data file and computes it as B. A's own chart,
  // or one that cannot be computed, leaves the previous B.
  ResultadoCartaActiva ElegirB(const std::filesystem::path& archivo, std::int32_t id);

  // The main window loaded another chart: it becomes A, and B goes when it
  // is that same chart.
  void CartaCargada(std::int32_t id);
  // Chart `id` left the data file.
  void CartaEliminada(std::int32_t id);

  // What the wheel frame shows while the comparison is on: the transit
  // frames show B (nullptr until B is chosen). nullopt when the frame is
  // not the comparison's (or synergy is off).
  std::optional<const chart::TCartaData*> CartaDeMarco(const timing::DatosMarcoRueda& marco) const;

  // How the chart list shows a chart while the comparison is on.
  enum class RolLista { Normal, A, B, Seleccionada };
  RolLista Rol(std::int32_t id, bool seleccionada) const;

  // The hint of the "Sinergia" button; `bEnLista` says whether B's item is
  // in the list as it is filtered now.
  std::string Pista(bool cartaCargada, bool bEnLista) const;

 private:
  bool activa_ = false;
  std::int32_t idA_ = -1;
  std::optional<CartaSinergia> b_;
};

// The wheel list entry of the same chart on the other side of the
// comparison (natal <-> transit frame of the same kind), or -1.
int ContraparteSinergia(int indice);
// The wheel list entry of the same chart in the other frame: ascensional
// (natal 0 -> 1, transit 2 -> 3) or ecliptic (1 -> 0, 3 -> 2); other
// entries stay.
int IndiceEnMarco(int indice, bool ascensional);
// Whether the wheel list entry of a natal or transit frame is ascensional.
bool MarcoSinergiaAscensional(int indice);
// The table titles of the comparison's frames: A's name for the natal
// frames, B's for the transit frames; nullopt for other frames.
std::optional<std::string> TituloSinergia(int indice, const std::string& nombreA, const std::string& nombreB);

}  // namespace caelumetra::app
