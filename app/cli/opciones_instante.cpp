#include "app/cli/opciones_instante.h"

#include <cmath>

#include "app/cli/error_cli.h"
#include "engine/delta_t.h"

namespace caelumetra::cli {

void OpcionesInstante::Registrar(CLI::App& comando, bool conLocal, bool conJdTT) {
  auto* ut = comando.add_option("--ut", this->ut, "Instante en tiempo universal, AAAA-MM-DDTHH:MM:SS[.fff]");
  if (conLocal) {
    auto* local = comando.add_option("--local", this->local, "Hora civil, AAAA-MM-DDTHH:MM:SS[.fff]");
    auto* zona = comando.add_option("--zona", this->zona, "Huso horario en horas, este positivo");
    local->excludes(ut)->needs(zona);
    zona->needs(local);
  }
  if (conJdTT) comando.add_option("--jd-tt", this->jdTT, "Dia juliano en tiempo de efemerides")->excludes(ut);
}

base::InstanteCivil InstanteDesdeTexto(const std::string& texto) {
  const auto r = base::LeerInstanteIso(texto);
  if (!r.instante) throw EntradaRechazada(r.mensaje);
  return *r.instante;
}

double ZonaValida(std::optional<double> zona) {
  if (!zona || !std::isfinite(*zona) || *zona < -14 || *zona > 14) {
    throw EntradaRechazada("El huso horario debe estar entre -14 y 14 horas.");
  }
  return *zona;
}

std::optional<base::InstanteCivil> OpcionesInstante::InstanteUniversal() const {
  if (!ut.empty()) return InstanteDesdeTexto(ut);
  if (local.empty()) return std::nullopt;
  const base::InstanteCivil civil = InstanteDesdeTexto(local);
  return base::InstanteDeDiaJuliano(base::DiaJulianoDeInstante(civil) - ZonaValida(zona) / 24.0L);
}

Extended OpcionesInstante::DiaJulianoTT() const {
  if (jdTT) {
    if (!std::isfinite(*jdTT)) throw EntradaRechazada("El dia juliano no es un numero valido.");
    return *jdTT;
  }
  const auto instante = InstanteUniversal();
  if (!instante) throw EntradaRechazada("Falta el instante: use --ut, --local con --zona, o --jd-tt.");
  const Extended jdUT = base::DiaJulianoDeInstante(*instante);
  return jdUT + engine::DeltaTDeDiaJuliano(jdUT) / 86400.0L;
}

}  // namespace caelumetra::cli
