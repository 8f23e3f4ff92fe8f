// caelumetra-cli lunacion: the first new or full moon of a month and its
// chart at a place.

#include <memory>
#include <optional>
#include <string>

#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "app/cli/json_carta.h"
#include "base/instante_iso.h"
#include "chart/validar_lugar.h"
#include "returns/lunaciones.h"

namespace caelumetra::cli {
namespace {

// Parses the phase, year, month and optional place of the lunacion subcommand and returns a JSON
// result. The place is checked first, then the phase text picks new or full moon, and the lunation
// search gives the instant, the ephemeris name, the Sun and Moon longitudes and the chart.
// Registration gives CLI11 a shared options object and a closure, so the options are filled by
// parsing before the closure runs. A rejected place or a failed search ends the command with an
// EntradaRechazada.
struct OpcionesLunacion {
  std::string fase;
  int anio = 0;
  int mes = 0;
  std::optional<double> latitud;
  std::optional<double> longitud;
};

Json Ejecutar(const OpcionesLunacion& o) {
  // --lat and --lon need each other, so they are given together or both fall back to 0, the place
  // at latitude 0 and longitude 0.
  const returns::LugarRetorno lugar{o.latitud.value_or(0), o.longitud.value_or(0)};
  if (const auto error = chart::ErrorDeLugar(lugar.latitud, lugar.longitudOeste)) throw EntradaRechazada(*error);
  // Only "llena" selects full moon; any other text selects new moon, and the --fase check allows
  // only "nueva" besides it.
  const returns::FaseLunar fase = o.fase == "llena" ? returns::FaseLunar::Llena : returns::FaseLunar::Nueva;
  const returns::ResultadoLunacion r = returns::CalcularLunacion(o.anio, o.mes, fase, lugar);
  if (!r.ok) throw EntradaRechazada(r.mensaje);
  Json j;
  j["fase"] = o.fase;
  j["ut"] = base::TextoIso(base::InstanteDeDiaJuliano(r.jdUT));
  j["jd_ut"] = static_cast<double>(r.jdUT);
  j["motor"] = r.motor;
  j["longitud_sol"] = static_cast<double>(r.longitudSol);
  j["longitud_luna"] = static_cast<double>(r.longitudLuna);
  j["carta"] = JsonCarta(r.carta);
  return j;
}

}  // namespace

Comando RegistrarLunacion(CLI::App& app) {
  auto* sub = app.add_subcommand("lunacion", "Primera Luna Nueva o Llena de un mes y su carta");
  auto o = std::make_shared<OpcionesLunacion>();
  sub->add_option("--fase", o->fase, "nueva o llena")->required()->check(CLI::IsMember({"nueva", "llena"}));
  sub->add_option("--anio", o->anio, "Año (1 a 9999)")->required()->check(CLI::Range(1, 9999));
  sub->add_option("--mes", o->mes, "Mes (1 a 12)")->required()->check(CLI::Range(1, 12));
  auto* lat = sub->add_option("--lat", o->latitud, "Latitud del lugar de la carta, norte positiva (0 por defecto)");
  auto* lon = sub->add_option("--lon", o->longitud, "Longitud del lugar de la carta, OESTE positiva (0 por defecto)");
  // The two options require each other, so a place is given whole or not at all.
  lat->needs(lon);
  lon->needs(lat);
  // The shared_ptr keeps the options alive inside the closure after this function returns.
  return {sub, [o]() { return Ejecutar(*o); }};
}

}  // namespace caelumetra::cli
