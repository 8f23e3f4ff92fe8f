// caelumetra-cli tiempo --ut ISO: the time scales and Earth orientation of an
// instant.

#include <memory>

#include "app/cli/comandos.h"
#include "app/cli/opciones_instante.h"
#include "chart/instante_iso.h"
#include "engine/delta_t.h"
#include "engine/oblicuidad.h"
#include "engine/tiempo_sideral.h"

namespace caelumetra::cli {

Comando RegistrarTiempo(CLI::App& app) {
  auto* sub = app.add_subcommand("tiempo", "Escalas de tiempo, oblicuidad, nutacion y tiempo sideral de un instante");
  auto opciones = std::make_shared<OpcionesInstante>();
  opciones->Registrar(*sub, false, false);
  sub->get_option("--ut")->required();
  return {sub, [opciones]() {
            const chart::InstanteCivil ut = *opciones->InstanteUniversal();
            const Extended jdUT = chart::DiaJulianoDeInstante(ut);
            const Extended deltaT = engine::DeltaTDeDiaJuliano(jdUT);
            const Extended jdTT = jdUT + deltaT / 86400.0L;
            const Extended oblicuidadMedia = engine::OblicuidadMedia(jdTT);
            const Extended oblicuidad = engine::Oblicuidad(jdTT);
            Json r;
            r["ut"] = chart::TextoIso(ut);
            r["jd_ut"] = static_cast<double>(jdUT);
            r["delta_t"] = static_cast<double>(deltaT);
            r["jd_tt"] = static_cast<double>(jdTT);
            r["oblicuidad_media"] = static_cast<double>(oblicuidadMedia);
            r["oblicuidad"] = static_cast<double>(oblicuidad);
            r["nutacion_longitud"] = static_cast<double>(engine::NutacionLongitud(jdTT));
            r["nutacion_oblicuidad"] = static_cast<double>(oblicuidad - oblicuidadMedia);
            r["tiempo_sideral"] = static_cast<double>(engine::TiempoSideral(oblicuidad, jdUT));
            return r;
          }};
}

}  // namespace caelumetra::cli
