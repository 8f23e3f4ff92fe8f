#include "app/cli/opciones_instante.h"

#include "app/cli/error_cli.h"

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

chart::InstanteCivil InstanteDesdeTexto(const std::string& texto) {
  const auto r = chart::LeerInstanteIso(texto);
  if (!r.instante) throw EntradaRechazada(r.mensaje);
  return *r.instante;
}

std::optional<chart::InstanteCivil> OpcionesInstante::InstanteUniversal() const {
  if (!ut.empty()) return InstanteDesdeTexto(ut);
  if (local.empty()) return std::nullopt;
  const chart::InstanteCivil civil = InstanteDesdeTexto(local);
  if (!zona || *zona < -14 || *zona > 14) throw EntradaRechazada("El huso horario debe estar entre -14 y 14 horas.");
  return chart::InstanteDeDiaJuliano(chart::DiaJulianoDeInstante(civil) - *zona / 24.0L);
}

}  // namespace caelumetra::cli
