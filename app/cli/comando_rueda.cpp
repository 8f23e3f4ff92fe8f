// caelumetra-cli rueda: the chart wheel as the program draws it, single or
// with an outer frame, written to a PNG image, an SVG drawing or a PDF page
// without a window (Qt's offscreen platform).

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/cli/comandos.h"
#include "app/cli/entrada_carta.h"
#include "app/cli/error_cli.h"
#include "app/cli/objetivo_cli.h"
#include "chart/calculo_carta.h"
#include "chart/tipos_vector.h"
#include "chart/tolerancias.h"
#include "platform/configuracion.h"
#include "timing/calcular_direcciones.h"
#include "wheel/rueda_config.h"
#include "wheel/rueda_en_archivo.h"

namespace caelumetra::cli {
namespace {

struct OpcionesRueda {
  OpcionesEntradaCarta entrada;
  std::string exterior;
  std::string objetivo;
  std::string salida;
  int tamano = 1200;
  bool sinVectores = false;
};

// The frames by their command-line names: the chart of the calculation set
// and whether it is read in the ascensional frame.
struct MarcoCli {
  chart::TCartaData timing::TCalculoCarta::*carta;
  bool ascensional;
};

const std::map<std::string, MarcoCli>& Marcos() {
  using C = timing::TCalculoCarta;
  static const std::map<std::string, MarcoCli> marcos = {
      {"natal", {&C::Natal, false}},
      {"natal_ascensional", {&C::Natal, true}},
      {"transito", {&C::Transito, false}},
      {"transito_ascensional", {&C::Transito, true}},
      {"primaria_directa", {&C::DirPrimariaDirecta, false}},
      {"primaria_conversa", {&C::DirPrimariaConversa, false}},
      {"secundaria", {&C::DirSecundaria, false}},
      {"arco_solar", {&C::ArcoSolar, false}},
      {"radix_transcurrido", {&C::RadixTranscurrido, true}},
      {"longitud_naibod", {&C::LongitudNaibod, false}},
  };
  return marcos;
}

std::string NombresMarcos() {
  std::string nombres;
  for (const auto& [nombre, marco] : Marcos()) nombres += (nombres.empty() ? "" : ", ") + nombre;
  return nombres;
}

Json Ejecutar(const OpcionesRueda& o) {
  const std::filesystem::path salida = std::filesystem::u8path(o.salida);
  if (wheel::FormatoDeSalida(salida).empty()) {
    throw EntradaRechazada("Formato de salida no reconocido: use un archivo .png, .svg o .pdf.");
  }
  std::optional<MarcoCli> exterior;
  if (!o.exterior.empty()) {
    const auto it = Marcos().find(o.exterior);
    if (it == Marcos().end()) {
      throw EntradaRechazada("Marco exterior desconocido: " + o.exterior + " (use " + NombresMarcos() + ").");
    }
    exterior = it->second;
  }

  timing::TCalculoCarta c;
  const chart::TCartaData entrada = EntradaDeCarta(o.entrada);
  if (const chart::ResultadoCarta natal = chart::CalcularCarta(entrada, c.Natal); !natal.ok) {
    throw EntradaRechazada(natal.mensaje);
  }
  Json r;
  if (exterior) {
    const Objetivo objetivo = LeerObjetivo(o.objetivo);
    c.MomentoTransito = objetivo.fechaHora;
    c.LatitudTransito = entrada.Latitud;
    c.LongitudTransito = entrada.Longitud;
    timing::CalcularDirecciones(c, false);
    r["objetivo"] = base::TextoIso(objetivo.instante);
    if (!chart::CartaCalculada(c.*(exterior->carta))) {
      throw EntradaRechazada(timing::MotivoMarcoAusente(c, exterior->carta)
                                 .value_or("El marco " + o.exterior + " no puede calcularse para ese instante."));
    }
  } else {
    r["objetivo"] = nullptr;
  }

  const platform::ArchivoIni ini = platform::AbrirConfiguracion();
  const wheel::TRuedaConfig config = wheel::LeerRuedaConfig(ini);
  wheel::EntradaRueda rueda;
  rueda.interna = &c.Natal;
  rueda.doble = exterior.has_value();
  if (exterior) {
    rueda.externa = &(c.*(exterior->carta));
    rueda.externaAscensional = exterior->ascensional;
  }
  rueda.filtro.fill(!o.sinVectores);
  rueda.tolerancias = ToleranciasConfiguradas();

  const wheel::ResultadoRuedaEnArchivo escrita = wheel::EscribirRuedaEnArchivo(salida, o.tamano, config, rueda);
  if (!escrita.ok) throw EntradaRechazada(escrita.mensaje);

  r["salida"] = o.salida;
  r["formato"] = escrita.formato;
  r["tamano"] = o.tamano;
  r["interior"] = "natal";
  r["exterior"] = exterior ? Json(o.exterior) : Json(nullptr);
  r["cuerpos_interior"] = escrita.cuerposInterior;
  r["cuerpos_exterior"] = escrita.cuerposExterior;
  r["vectores"] = escrita.vectores;
  return r;
}

}  // namespace

Comando RegistrarRueda(CLI::App& app) {
  auto* sub = app.add_subcommand("rueda", "Rueda de la carta (simple o con marco exterior) en PNG, SVG o PDF");
  auto o = std::make_shared<OpcionesRueda>();
  OpcionesEntradaCarta& e = o->entrada;
  e.Registrar(*sub);
  auto* exterior = sub->add_option("--exterior", o->exterior, "Marco de la rueda exterior: " + NombresMarcos());
  auto* objetivo =
      sub->add_option("--objetivo-ut", o->objetivo, "Momento del marco exterior en tiempo universal, AAAA-MM-DDTHH:MM:SS");
  sub->add_option("--salida", o->salida, "Archivo de salida: .png, .svg o .pdf")->required();
  sub->add_option("--tamano", o->tamano, "Lado de la imagen en píxeles (100 a 8000; por defecto 1200)");
  sub->add_flag("--sin-vectores", o->sinVectores, "Sin las cuerdas de los vectores");
  exterior->needs(objetivo);
  objetivo->needs(exterior);
  return {sub, [o]() { return Ejecutar(*o); }};
}

}  // namespace caelumetra::cli
