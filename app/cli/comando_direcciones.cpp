// caelumetra-cli direcciones: the transit chart and every directed and
// progressed frame of a chart for a target moment, from a chart of a data
// file or from an instant and a place.

#include <memory>
#include <optional>
#include <string>

#include "app/cli/comandos.h"
#include "app/cli/entrada_carta.h"
#include "app/cli/error_cli.h"
#include "app/cli/json_carta.h"
#include "app/cli/objetivo_cli.h"
#include "chart/calculo_carta.h"
#include "base/instante_iso.h"
#include "chart/nombres.h"
#include "chart/validar_lugar.h"
#include "timing/calcular_direcciones.h"
#include "timing/direccion_secundaria.h"

namespace caelumetra::cli {
namespace {

// Options of the command: the chart input, an optional explicit transit place, the target moment
// as text and the primary-direction latitude mode.
struct OpcionesDirecciones {
  OpcionesEntradaCarta entrada;  // --lat/--lon: the transit's with --archivo
  std::optional<double> latitudTransito;
  std::optional<double> longitudTransito;
  std::string objetivo;
  bool sinLatitud = false;
};

// Turns any error text from chart::ErrorDeLugar into a rejected input, prefixed so the user knows
// the transit place is at fault.
void ComprobarLugar(double latitud, double longitud) {
  if (const auto error = chart::ErrorDeLugar(latitud, longitud)) {
    throw EntradaRechazada("Lugar del transito: " + *error);
  }
}

// A frame that was not calculated becomes JSON null, so every key of "marcos" is always present.
// Bodies are read from Planetas[1] to Planetas[kNumPuntos]; index 0 is not output.
Json JsonMarco(const chart::TCartaData& c) {
  if (!chart::CartaCalculada(c)) return nullptr;
  Json cuerpos = Json::array();
  for (int i = 1; i <= chart::kNumPuntos; ++i) {
    const chart::RecPlaneta& p = c.Planetas[i];
    Json j;
    j["indice"] = i;
    j["nombre"] = chart::NombreCuerpo(i);
    j["longitud"] = static_cast<double>(p.Longitud);
    j["ascension_oblicua"] = static_cast<double>(p.AscensionOblicua);
    j["lado"] = p.LadoOblicuo;
    cuerpos.push_back(j);
  }
  Json r;
  r["cuerpos"] = cuerpos;
  r["casas_eclipticas"] = JsonCuspides(c.CasasEclipticas);
  r["casas_ascensionales"] = JsonCuspides(c.CasasAscensionales);
  return r;
}

// The order matters: the transit place and moment are set first, then the natal chart is computed
// into c.Natal, and only then does CalcularDirecciones fill the transit, directed and progressed
// frames from it.
Json Ejecutar(const OpcionesDirecciones& o) {
  timing::TCalculoCarta c;
  const OpcionesEntradaCarta& e = o.entrada;
  const chart::TCartaData entrada = EntradaDeCarta(e);
  const Objetivo objetivo = LeerObjetivo(o.objetivo);
  c.MomentoTransito = objetivo.fechaHora;
  c.Opciones.Latitud =
      o.sinLatitud ? timing::LatitudEnDirecciones::SinLatitud : timing::LatitudEnDirecciones::ConLatitud;
  // The transit place: given, or the natal one.
  c.LatitudTransito = entrada.Latitud;
  c.LongitudTransito = entrada.Longitud;
  // With --archivo the chart comes from the file, so --lat/--lon are taken as the transit place
  // when --lat-transito/--lon-transito are absent. Without a file they already went into the chart
  // input and are not reused here. Example: --archivo x.clm --id 3 --lat 40 --lon 3 puts the
  // transit at 40, 3.
  const auto latitud = o.latitudTransito ? o.latitudTransito : (e.archivo.empty() ? std::nullopt : e.latitud);
  const auto longitud = o.longitudTransito ? o.longitudTransito : (e.archivo.empty() ? std::nullopt : e.longitud);
  // CLI11 ties --lat-transito to --lon-transito, but --lat and --lon are not tied, so --lat alone
  // with --archivo is caught here.
  if (latitud.has_value() != longitud.has_value()) throw EntradaRechazada("Indique latitud y longitud del transito.");
  if (latitud) {
    ComprobarLugar(*latitud, *longitud);
    c.LatitudTransito = *latitud;
    c.LongitudTransito = *longitud;
  }
  // The natal failure message is passed on unchanged, and no direction is attempted.
  if (const chart::ResultadoCarta natal = chart::CalcularCarta(entrada, c.Natal); !natal.ok) {
    throw EntradaRechazada(natal.mensaje);
  }
  timing::CalcularDirecciones(c, false);
  // A reason from MotivoSinDirecciones means the frames cannot be trusted, so the whole command is
  // refused instead of printing null frames.
  if (const auto motivo = timing::MotivoSinDirecciones(c)) throw EntradaRechazada(*motivo);

  Json r;
  r["objetivo"] = base::TextoIso(objetivo.instante);
  r["arco_primario"] = static_cast<double>(timing::ArcoPrimarioDeLista(c));
  r["arco_solar"] = static_cast<double>(timing::ArcoSolarDeConjunto(c));
  r["arco_radix_transcurrido"] = static_cast<double>(c.ArcoRadixTranscurrido);
  r["direcciones_primarias"] = std::string(timing::TextoLatitudEnDirecciones(c.Opciones.Latitud));
  const auto progresado = timing::FechaDireccionSecundaria(c.Natal, c.MomentoTransito);
  // Null when FechaDireccionSecundaria gives no progressed date for this chart and moment.
  r["secundaria_ut"] = progresado ? Json(base::TextoIso(*progresado)) : Json(nullptr);
  // Reports the place actually used, which is the natal one when none was given.
  r["lugar_transito"] = {{"lat", c.LatitudTransito}, {"lon", c.LongitudTransito}};
  Json marcos;
  marcos["natal"] = JsonMarco(c.Natal);
  marcos["transito"] = JsonMarco(c.Transito);
  marcos["primaria_directa"] = JsonMarco(c.DirPrimariaDirecta);
  marcos["primaria_conversa"] = JsonMarco(c.DirPrimariaConversa);
  marcos["secundaria"] = JsonMarco(c.DirSecundaria);
  marcos["arco_solar"] = JsonMarco(c.ArcoSolar);
  marcos["radix_transcurrido"] = JsonMarco(c.RadixTranscurrido);
  marcos["longitud_naibod"] = JsonMarco(c.LongitudNaibod);
  r["marcos"] = marcos;
  return r;
}

}  // namespace

Comando RegistrarDirecciones(CLI::App& app) {
  auto* sub = app.add_subcommand("direcciones", "Transitos, direcciones primarias, secundarias y arco solar");
  auto o = std::make_shared<OpcionesDirecciones>();
  OpcionesEntradaCarta& e = o->entrada;
  // The instant options are registered before --archivo because that option looks up --ut and
  // --local by name to exclude them. CLI11's get_option throws if the option does not exist.
  e.instante.Registrar(*sub, true, false);
  // --lat/--lon are registered here rather than by the shared input registration, because in this
  // command they double as the transit place when a file is used.
  sub->add_option("--lat", e.latitud, "Latitud en grados, norte positiva: de la carta, o del transito con --archivo");
  sub->add_option("--lon", e.longitud, "Longitud en grados, OESTE positiva: de la carta, o del transito con --archivo");
  auto* latT = sub->add_option("--lat-transito", o->latitudTransito, "Latitud del lugar del transito");
  auto* lonT = sub->add_option("--lon-transito", o->longitudTransito, "Longitud del lugar del transito, OESTE positiva");
  latT->needs(lonT);
  lonT->needs(latT);
  auto* archivo = sub->add_option("--archivo", e.archivo, "Archivo de datos (.clm)");
  auto* id = sub->add_option("--id", e.id, "Numero de la carta en el archivo de datos");
  sub->add_option("--objetivo-ut", o->objetivo, "Momento objetivo en tiempo universal, AAAA-MM-DDTHH:MM:SS[.fff]")
      ->required();
  sub->add_flag("--sin-latitud", o->sinLatitud,
                "Direcciones primarias sin latitud: dirigir el grado ecliptico de cada punto en lugar de su "
                "propia ascension oblicua");
  // A file chart carries its own instant, so --ut and --local are refused with --archivo, and
  // --archivo and --id require each other.
  archivo->needs(id)->excludes(sub->get_option("--ut"))->excludes(sub->get_option("--local"));
  id->needs(archivo);
  return {sub, [o]() { return Ejecutar(*o); }};
}

}  // namespace caelumetra::cli
