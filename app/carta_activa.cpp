#include "app/carta_activa.h"

#include <cmath>
#include <exception>

#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "database/cargar_carta.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/registros_datos.h"
#include "timing/calcular_direcciones.h"

namespace caelumetra::app {
namespace {

bool MismoMomento(const MomentoTransito& a, const MomentoTransito& b) {
  return std::fabs(a.tiempoUniversal - b.tiempoUniversal) < 1e-9 && a.latitud == b.latitud &&
         a.longitud == b.longitud;
}

std::string NombreDeLugar(const database::TAgeLocation& l) {
  return l.Pais.empty() ? l.Lugar : l.Lugar + ", " + l.Pais;
}

}  // namespace

CartaActiva::CartaActiva(double momentoInicio) : momento_{momentoInicio, 0, 0, {}, true} {}

void CartaActiva::LugarDelInicio() {
  if (!momento_.porDefecto) return;
  const std::optional<database::TAgeLocation>& lugar = lugarActual_ ? lugarActual_ : lugarNatal_;
  momento_.latitud = lugar ? lugar->Lat : 0;
  momento_.longitud = lugar ? lugar->Lon : 0;
  momento_.lugar = lugar ? NombreDeLugar(*lugar) : std::string();
}

ResultadoCartaActiva CartaActiva::FijarLugarActual(const std::optional<database::TAgeLocation>& lugar) {
  CartaActiva anterior = *this;
  lugarActual_ = lugar;
  LugarDelInicio();
  try {
    CalcularTransito();
  } catch (const std::exception& e) {
    *this = std::move(anterior);
    return {false, std::string("Error en el calculo: ") + e.what()};
  }
  return {true, {}};
}

void CartaActiva::CalcularTransito() {
  if (!transitoCalculado_ || !MismoMomento(momento_, momentoCalculado_)) {
    chart::CalcularCarta(chart::CartaDeTiempoUniversal(momento_.tiempoUniversal, momento_.latitud, momento_.longitud),
                         calculo_.Transito);
    calculo_.MomentoTransito = momento_.tiempoUniversal;
    calculo_.LatitudTransito = momento_.latitud;
    calculo_.LongitudTransito = momento_.longitud;
    momentoCalculado_ = momento_;
    transitoCalculado_ = true;
  }
  if (chart::CartaCalculada(calculo_.Natal)) timing::CalcularDirecciones(calculo_, true);
}

ResultadoCartaActiva CartaActiva::Cargar(const database::LineasDatos& lineas, std::int32_t id) {
  database::TAgeLocationList lugares;
  database::CargarLugares(lineas, lugares);
  database::TPersona persona;
  const database::LecturaPersona leida = database::LeerPersona(lineas, id, lugares, persona);
  if (!leida) return {false, leida.mensaje};
  CartaActiva anterior = *this;
  carta_ = database::CartaDePersona(id, persona);
  cargada_ = true;
  calculada_ = false;
  database::TAgeLocation natal;
  lugarNatal_.reset();
  if (lugares.FindPlaceById(persona.LocID, natal)) lugarNatal_ = natal;
  LugarDelInicio();
  ResultadoCartaActiva r = CalcularNatal(persona, lugares);
  if (!r.ok) {
    *this = std::move(anterior);
    return r;
  }
  detalle_.avisos = leida.avisos;
  return r;
}

ResultadoCartaActiva CartaActiva::Calcular(const std::filesystem::path& archivo) {
  if (!cargada_) return {false, "Primero selecciona una carta (doble-clic en la lista)."};
  if (calculada_) return {true, {}};
  const database::LecturaDatos lectura = database::LeerArchivoDatos(archivo);
  if (!lectura.ok) return {false, lectura.mensaje};
  database::TAgeLocationList lugares;
  database::CargarLugares(lectura.lineas, lugares);
  database::TPersona persona;
  const database::LecturaPersona leida = database::LeerPersona(lectura.lineas, carta_.Id, lugares, persona);
  if (!leida) return {false, leida.mensaje};
  ResultadoCartaActiva r = CalcularNatal(persona, lugares);
  if (r.ok) detalle_.avisos = leida.avisos;
  return r;
}

ResultadoCartaActiva CartaActiva::CalcularNatal(const database::TPersona& persona,
                                                const database::TAgeLocationList& lugares) {
  try {
    chart::TCartaData entrada;
    std::string mensaje;
    if (!database::CargarCartaDePersona(persona, lugares, entrada, mensaje, &detalle_)) return {false, mensaje};
    const chart::ResultadoCarta calculo = chart::CalcularCarta(entrada, calculo_.Natal);
    if (!calculo.ok) return {false, calculo.mensaje};
    CalcularTransito();
  } catch (const std::exception& e) {
    return {false, std::string("Error en el calculo: ") + e.what()};
  }
  calculada_ = true;
  return {true, {}};
}

void CartaActiva::Descartar() {
  timing::TCalculoCarta soloTransito;
  soloTransito.MomentoTransito = calculo_.MomentoTransito;
  soloTransito.Transito = calculo_.Transito;
  soloTransito.LatitudTransito = calculo_.LatitudTransito;
  soloTransito.LongitudTransito = calculo_.LongitudTransito;
  calculo_ = soloTransito;
  carta_ = {};
  cargada_ = false;
  calculada_ = false;
  lugarNatal_.reset();
}

ResultadoCartaActiva CartaActiva::FijarMomentoTransito(const MomentoTransito& momento) {
  if (transitoCalculado_ && MismoMomento(momento, momentoCalculado_)) {
    momento_ = momento;  // the same chart; its names may differ
    return {true, {}};
  }
  CartaActiva anterior = *this;
  momento_ = momento;
  try {
    CalcularTransito();
  } catch (const std::exception& e) {
    *this = std::move(anterior);
    return {false, std::string("Error en el calculo: ") + e.what()};
  }
  return {true, {}};
}

ResultadoCartaActiva CartaActiva::FijarCartaTransito(const MomentoTransito& momento, const chart::TCartaData& carta) {
  if (!chart::CartaCalculada(carta)) return {false, "No hay carta que mostrar para ese momento."};
  CartaActiva anterior = *this;
  momento_ = momento;
  momentoCalculado_ = momento;
  transitoCalculado_ = true;
  calculo_.Transito = carta;
  calculo_.MomentoTransito = momento.tiempoUniversal;
  calculo_.LatitudTransito = momento.latitud;
  calculo_.LongitudTransito = momento.longitud;
  try {
    if (chart::CartaCalculada(calculo_.Natal)) timing::CalcularDirecciones(calculo_, true);
  } catch (const std::exception& e) {
    *this = std::move(anterior);
    return {false, std::string("Error en el calculo: ") + e.what()};
  }
  return {true, {}};
}

ResultadoCartaActiva CartaActiva::RecalcularTransito() {
  CartaActiva anterior = *this;
  transitoCalculado_ = false;
  try {
    CalcularTransito();
  } catch (const std::exception& e) {
    *this = std::move(anterior);
    return {false, std::string("Error en el calculo: ") + e.what()};
  }
  return {true, {}};
}

ResultadoCartaActiva CartaActiva::FijarOpcionesDirecciones(const timing::OpcionesDirecciones& opciones) {
  CartaActiva anterior = *this;
  calculo_.Opciones = opciones;
  try {
    if (chart::CartaCalculada(calculo_.Natal)) timing::CalcularDirecciones(calculo_, true);
  } catch (const std::exception& e) {
    *this = std::move(anterior);
    return {false, std::string("Error en el calculo: ") + e.what()};
  }
  return {true, {}};
}

}  // namespace caelumetra::app
