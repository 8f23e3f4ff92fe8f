#include "app/sinergia.h"

#include <exception>

#include "chart/calculo_carta.h"
#include "database/archivo_datos.h"
#include "database/cargar_carta.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/nombre_carta.h"

namespace caelumetra::app {
namespace {

using timing::MarcoRueda;

constexpr const char* kSinA =
    "Seleccione la carta principal (A) en el listado (doble-clic)\r\ny pulse Sinergia, o cargue A antes de activar "
    "Sinergia.";
constexpr const char* kMismaA =
    "Seleccione otra carta distinta de la principal (A).\r\nLa carta A es la que cargo con doble-clic en el listado.";
constexpr const char* kSinB = "No se pudo calcular la carta B (lugar o fecha invalidos).";

bool MarcoDeTransito(MarcoRueda m) { return m == MarcoRueda::TransitoEcliptico || m == MarcoRueda::TransitoAscensional; }

// Chart `id` of the file read and computed as a natal chart; nullopt when
// it cannot be.
std::optional<CartaSinergia> CalcularB(const std::filesystem::path& archivo, std::int32_t id) {
  const database::LecturaDatos lectura = database::LeerArchivoDatos(archivo);
  if (!lectura.ok) return std::nullopt;
  database::TAgeLocationList lugares;
  database::CargarLugares(lectura.lineas, lugares);
  database::TPersona persona;
  if (!database::LeerPersona(lectura.lineas, id, lugares, persona)) return std::nullopt;
  CartaSinergia b;
  try {
    chart::TCartaData entrada;
    std::string mensaje;
    if (!database::CargarCartaDePersona(persona, lugares, entrada, mensaje)) return std::nullopt;
    if (!chart::CalcularCarta(entrada, b.calculo.Natal).ok) return std::nullopt;
  } catch (const std::exception&) {  // the JPL reader's errors: B cannot be computed
    return std::nullopt;
  }
  if (!chart::CartaCalculada(b.calculo.Natal)) return std::nullopt;
  b.id = id;
  b.nombre = database::NombreVisible(database::CartaDePersona(id, persona));
  b.lugar = persona.Lugar;
  b.pais = persona.Pais;
  return b;
}

}  // namespace

ResultadoCartaActiva ControladorSinergia::Iniciar(const CartaActiva& activa) {
  if (!activa.Cargada() || !activa.Calculada() || !chart::CartaCalculada(activa.Natal())) return {false, kSinA};
  activa_ = true;
  idA_ = activa.Carta().Id;
  b_.reset();
  return {true, {}};
}

void ControladorSinergia::Terminar() {
  activa_ = false;
  b_.reset();
}

ResultadoCartaActiva ControladorSinergia::ElegirB(const std::filesystem::path& archivo, std::int32_t id) {
  if (!activa_) return {false, {}};
  if (id == idA_) return {false, kMismaA};
  std::optional<CartaSinergia> b = CalcularB(archivo, id);
  if (!b) return {false, kSinB};
  b_ = std::move(b);
  return {true, {}};
}

void ControladorSinergia::CartaCargada(std::int32_t id) {
  if (!activa_) return;
  idA_ = id;
  if (b_ && b_->id == id) b_.reset();
}

void ControladorSinergia::CartaEliminada(std::int32_t id) {
  if (b_ && b_->id == id) b_.reset();
}

std::optional<const chart::TCartaData*> ControladorSinergia::CartaDeMarco(const timing::DatosMarcoRueda& marco) const {
  if (!activa_ || !MarcoDeTransito(marco.marco)) return std::nullopt;
  return b_ ? &b_->calculo.Natal : nullptr;
}

ControladorSinergia::RolLista ControladorSinergia::Rol(std::int32_t id, bool seleccionada) const {
  if (!activa_) return RolLista::Normal;
  if (b_ && b_->id == id) return RolLista::B;
  if (id == idA_) return RolLista::A;
  return seleccionada ? RolLista::Seleccionada : RolLista::Normal;
}

std::string ControladorSinergia::Pista(bool cartaCargada, bool bEnLista) const {
  if (!activa_) return "Sinergia: comparar dos cartas natales (2° A”B)";
  if (b_ && bEnLista) return "Sinergia: B = " + b_->nombre + " (Sinergia para salir)";
  if (cartaCargada) return "Sinergia: elija B en el listado (doble-clic; Sinergia para salir)";
  return "Sinergia: elija la segunda carta (B) en el listado (Sinergia para salir)";
}

int ContraparteSinergia(int indice) {
  switch (static_cast<MarcoRueda>(indice)) {
    case MarcoRueda::NatalEcliptica: return static_cast<int>(MarcoRueda::TransitoEcliptico);
    case MarcoRueda::NatalAscensional: return static_cast<int>(MarcoRueda::TransitoAscensional);
    case MarcoRueda::TransitoEcliptico: return static_cast<int>(MarcoRueda::NatalEcliptica);
    case MarcoRueda::TransitoAscensional: return static_cast<int>(MarcoRueda::NatalAscensional);
    default: return -1;
  }
}

int IndiceEnMarco(int indice, bool ascensional) {
  const MarcoRueda m = static_cast<MarcoRueda>(indice);
  if (ascensional && m == MarcoRueda::NatalEcliptica) return static_cast<int>(MarcoRueda::NatalAscensional);
  if (ascensional && m == MarcoRueda::TransitoEcliptico) return static_cast<int>(MarcoRueda::TransitoAscensional);
  if (!ascensional && m == MarcoRueda::NatalAscensional) return static_cast<int>(MarcoRueda::NatalEcliptica);
  if (!ascensional && m == MarcoRueda::TransitoAscensional) return static_cast<int>(MarcoRueda::TransitoEcliptico);
  return indice;
}

bool MarcoSinergiaAscensional(int indice) {
  const MarcoRueda m = static_cast<MarcoRueda>(indice);
  return m == MarcoRueda::NatalAscensional || m == MarcoRueda::TransitoAscensional;
}

std::optional<std::string> TituloSinergia(int indice, const std::string& nombreA, const std::string& nombreB) {
  const MarcoRueda m = static_cast<MarcoRueda>(indice);
  if (m == MarcoRueda::NatalEcliptica || m == MarcoRueda::NatalAscensional) return nombreA;
  if (MarcoDeTransito(m)) return nombreB;
  return std::nullopt;
}

}  // namespace caelumetra::app
