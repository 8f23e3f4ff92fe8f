// caelumetra-cli tiempo --ut ISO: the time scales and Earth orientation of an
// instant.

#include <memory>

#include "app/cli/comandos.h"
#include "app/cli/opciones_instante.h"
#include "base/instante_iso.h"
#include "chart/registros_carta.h"
#include "engine/calcular_posiciones.h"
#include "engine/delta_t.h"
#include "engine/ecuacion_tiempo.h"
#include "engine/oblicuidad.h"
#include "engine/tiempo_sideral.h"

namespace caelumetra::cli {

Comando RegistrarTiempo(CLI::App& app) {
  auto* sub = app.add_subcommand("tiempo", "Escalas de tiempo, oblicuidad, nutación y tiempo sideral de un instante");
  auto opciones = std::make_shared<OpcionesInstante>();
  opciones->Registrar(*sub, false, false);
  sub->get_option("--ut")->required();
  return {sub, [opciones]() {
            const base::InstanteCivil ut = *opciones->InstanteUniversal();  // --ut is required
            const Extended jdUT = base::DiaJulianoDeInstante(ut);
            const Extended deltaT = engine::DeltaTDeDiaJuliano(jdUT);
            const Extended jdTT = jdUT + deltaT / 86400.0L;
            const Extended oblicuidad = engine::Oblicuidad(jdTT);
            const Extended nutacionLongitud = engine::NutacionLongitud(jdTT);
            // The mean obliquity of the set the true one comes from.
            const Extended oblicuidadMedia = engine::OblicuidadMediaEnUso(jdTT);
            engine::PosicionesCuerpos cuerpos;
            engine::CalcularPosiciones(cuerpos, oblicuidad, jdTT, 0.0);
            const engine::EcuacionTiempo et =
                engine::EcuacionDeTiempo(cuerpos[chart::kSol].AscensionRecta, oblicuidad, jdTT);
            Json r;
            r["ut"] = base::TextoIso(ut);
            r["jd_ut"] = static_cast<double>(jdUT);
            r["delta_t"] = static_cast<double>(deltaT);
            r["jd_tt"] = static_cast<double>(jdTT);
            r["oblicuidad_media"] = static_cast<double>(oblicuidadMedia);
            r["oblicuidad"] = static_cast<double>(oblicuidad);
            r["nutacion_longitud"] = static_cast<double>(nutacionLongitud);
            r["nutacion_oblicuidad"] = static_cast<double>(oblicuidad - oblicuidadMedia);
            r["tiempo_sideral"] = static_cast<double>(engine::TiempoSideral(oblicuidad, jdUT));
            r["ecuacion_tiempo"] = static_cast<double>(et.valor * 0.4L);
            return r;
          }};
}

}  // namespace caelumetra::cli
