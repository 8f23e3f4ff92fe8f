#include "app/cli/opciones_instante.h"

#include <cmath>

#include <cstdio>

#include "app/cli/error_cli.h"
#include "chart/rango_permitido.h"
#include "engine/delta_t.h"

namespace caelumetra::cli {
namespace {

std::string TextoNumero(double valor) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.10g", valor);
  return texto;
}

}  // namespace

void OpcionesInstante::Registrar(CLI::App& comando, bool conLocal, bool conJdTT) {
  auto* ut = comando.add_option("--ut", this->ut, "Instante en tiempo universal, AAAA-MM-DDTHH:MM:SS[.fff]");
  opcionUT_ = ut;
  if (conLocal) {
    auto* local = comando.add_option("--local", this->local, "Hora civil, AAAA-MM-DDTHH:MM:SS[.fff]");
    opcionLocal_ = local;
    auto* zona = comando.add_option("--zona", this->zona, "Huso horario en horas, este positivo");
    local->excludes(ut)->needs(zona);
    zona->needs(local);
  }
  if (conJdTT) comando.add_option("--jd-tt", this->jdTT, "Día juliano en tiempo de efemérides")->excludes(ut);
}

bool OpcionesInstante::DioUT() const { return opcionUT_ != nullptr && opcionUT_->count() > 0; }

bool OpcionesInstante::DioLocal() const { return opcionLocal_ != nullptr && opcionLocal_->count() > 0; }

base::InstanteCivil InstanteDesdeTexto(const std::string& texto) {
  const auto r = base::LeerInstanteIso(texto);
  if (!r.instante) throw EntradaRechazada(r.mensaje);
  if (!chart::DiaJulianoPermitido(base::DiaJulianoDeInstante(*r.instante))) {
    throw EntradaRechazada(chart::TextoFueraDeRangoPermitido("El instante " + texto));
  }
  return *r.instante;
}

double ZonaValida(std::optional<double> zona) {
  if (!zona || !std::isfinite(*zona) || *zona < -14 || *zona > 14) {
    throw EntradaRechazada("El huso horario debe estar entre -14 y 14 horas.");
  }
  return *zona;
}

std::optional<base::InstanteCivil> OpcionesInstante::InstanteUniversal() const {
  if (DioUT()) return InstanteDesdeTexto(ut);
  if (!DioLocal()) return std::nullopt;
  const base::InstanteCivil civil = InstanteDesdeTexto(local);
  const Extended jdUT = base::DiaJulianoDeInstante(civil) - ZonaValida(zona) / 24.0L;
  if (!chart::DiaJulianoPermitido(jdUT)) {
    throw EntradaRechazada(chart::TextoFueraDeRangoPermitido("El instante en tiempo universal"));
  }
  return base::InstanteDeDiaJuliano(jdUT);
}

Extended OpcionesInstante::DiaJulianoTT() const {
  if (jdTT) {
    if (!std::isfinite(*jdTT)) throw EntradaRechazada("El día juliano no es un número válido.");
    if (!chart::DiaJulianoPermitido(*jdTT)) {
      throw EntradaRechazada(chart::TextoFueraDeRangoPermitido("El día juliano " + TextoNumero(*jdTT)));
    }
    return *jdTT;
  }
  const auto instante = InstanteUniversal();
  if (!instante) throw EntradaRechazada("Falta el instante: use --ut, --local con --zona, o --jd-tt.");
  const Extended jdUT = base::DiaJulianoDeInstante(*instante);
  return jdUT + engine::DeltaTDeDiaJuliano(jdUT) / 86400.0L;
}

}  // namespace caelumetra::cli
