#include "rectification/analisis_dp.h"

#include <algorithm>
#include <cmath>

#include "rectification/aspectos_dp.h"

namespace caelumetra::rectification {
namespace {

constexpr double kDiasAnio = 365;

}  // namespace

std::vector<int> AspectosIniciales() {
  std::vector<int> r;
  for (const int c : OrdenListaAspectos()) {
    if (AspectoMarcadoAlInicio(c)) r.push_back(c);
  }
  return r;
}

CandidatosEventoDP CandidatosDeEvento(const CartasCandidatosDP& cartas, const TRectifDPEvento& evento,
                                      const OpcionesAnalisisDP& o) {
  CandidatosEventoDP r;
  MascarasDP mascaras;
  if (o.filtrarTesk) {
    const std::optional<int> entrada = MapearEventoCatalogo(evento.Nombre);
    if (!entrada) {
      r.estado = EstadoEventoDP::SinMapeo;
      return r;
    }
    mascaras = MascarasCatalogo(*entrada, o.inclAVeces);
    if (mascaras.casas == 0 || mascaras.cuerpos == 0) {
      r.estado = EstadoEventoDP::SinMascara;
      return r;
    }
  }
  OpcionesCandidatosDP oc;
  oc.aspectos = o.aspectos;
  oc.orbeLimite = o.orbeLimite;
  oc.eventoId = evento.Id;
  oc.fechaEvento = evento.Fecha;
  oc.capacidad = o.capacidad;
  oc.modo = o.modo;
  TCandidatoArray todos = GenerarCandidatos(cartas, oc);
  r.generados = todos.size();
  const Extended orbeARMC = evento.Orbe > 0 ? evento.Orbe : o.orbeGlobal;
  for (TDPPCCandidato& k : todos) {
    if (o.filtrarTesk && !(PasaMascara(mascaras, k.SignificadorEsCuerpo != 0, k.SignificadorIndice) &&
                           PasaMascara(mascaras, k.PromisorEsCuerpo != 0, k.PromisorIndice))) {
      continue;
    }
    if (orbeARMC > 0 && !(std::fabs(k.DARMC) <= orbeARMC * 60)) continue;
    r.candidatos.push_back(std::move(k));
  }
  return r;
}

AnalisisDP AnalizarEventosDP(const CartasCandidatosDP& cartas, const std::vector<TRectifDPEvento>& eventos,
                             const OpcionesAnalisisDP& o, std::size_t maximoGrupos) {
  AnalisisDP a;
  TCandidatoArray todos;
  for (const TRectifDPEvento& e : eventos) {
    CandidatosEventoDP c = CandidatosDeEvento(cartas, e, o);
    if (c.estado != EstadoEventoDP::Ok) {
      a.sinFirma.push_back(e.Nombre);
      continue;
    }
    a.usados.push_back(e);
    todos.insert(todos.end(), c.candidatos.begin(), c.candidatos.end());
  }
  a.candidatos = todos.size();
  a.grupos = GruposPorVentana(todos, static_cast<int>(a.usados.size()), o.ancho, maximoGrupos);
  return a;
}

Extended MejorPuntuacionDP(const CartasCandidatosDP& cartas, const std::vector<TRectifDPEvento>& eventos,
                           const std::vector<double>& fechas, const OpcionesAnalisisDP& o) {
  TCandidatoArray todos;
  for (std::size_t i = 0; i < eventos.size(); ++i) {
    TRectifDPEvento e = eventos[i];
    if (i < fechas.size()) e.Fecha = fechas[i];
    const CandidatosEventoDP c = CandidatosDeEvento(cartas, e, o);
    todos.insert(todos.end(), c.candidatos.begin(), c.candidatos.end());
  }
  return MejorPuntuacionPorVentana(todos, o.ancho);
}

ParametrosSignificancia LapsoDeVida(const chart::TCartaData& natal, const std::vector<TRectifDPEvento>& eventos,
                                    int permutaciones, std::uint64_t semilla) {
  ParametrosSignificancia p;
  p.permutaciones = permutaciones;
  p.semilla = semilla;
  p.desde = std::trunc(natal.TiempoUniversal) + 1;
  double ultimo = p.desde + kDiasAnio;
  for (const TRectifDPEvento& e : eventos) ultimo = std::max(ultimo, std::trunc(e.Fecha));
  p.hasta = ultimo;
  return p;
}

ResultadoSignificancia SignificanciaDP(const CartasCandidatosDP& cartas, const std::vector<TRectifDPEvento>& eventos,
                                       const OpcionesAnalisisDP& o, Extended puntuacionReal,
                                       const ParametrosSignificancia& p, base::GrupoHilos& grupo,
                                       base::Progreso* progreso, const base::TokenCancelacion* cancelar) {
  const PuntuarFechas puntuar = [&](const std::vector<double>& fechas) {
    return MejorPuntuacionDP(cartas, eventos, fechas, o);
  };
  return PruebaDeSignificancia(puntuar, puntuacionReal, eventos.size(), p, grupo, progreso, cancelar);
}

}  // namespace caelumetra::rectification
