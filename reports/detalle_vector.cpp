#include "reports/detalle_vector.h"

#include <algorithm>
#include <cmath>

#include "base/angulos.h"
#include "base/formato_angulos.h"
#include "chart/posicion_casas.h"
#include "reports/control_dispositores.h"

namespace caelumetra::reports {
namespace {

BloqueDetalle Bloque(int aspecto, Extended separacion, Extended desviacion, TDetExtremo e1, TDetExtremo e2, bool asc1,
                     bool asc2) {
  return {true, aspecto, base::FormatoGrados(separacion), desviacion, std::move(e1), std::move(e2), asc1, asc2, false};
}

// The pair inside one chart, ecliptic frame.
BloqueDetalle BloqueEcliptico(const chart::TCartaData& c, const chart::RecTolerancias& t, int r, int k) {
  const PosicionPunto a = PosicionEnMarco(c, r, false);
  const PosicionPunto b = PosicionEnMarco(c, k, false);
  if (!a.valida || !b.valida || r == k) return {};
  const Extended s = DistanciaPlegada(a.posicion, b.posicion);
  const VectorCercano v = VectorMasCercano(t, r, k, s);
  if (!v.encontrado) return {};
  return Bloque(v.aspecto, s, v.desviacion, ExtremoDetalle(c, r, t), ExtremoDetalle(c, k, t), false, false);
}

// The pair inside one chart, ascensional frame: its own vector there, else a
// dispositor that carries the ecliptic vector.
BloqueDetalle BloqueAscensional(const chart::TCartaData& c, const chart::RecTolerancias& t, int r, int k,
                                const BloqueDetalle& ecliptico) {
  const PosicionPunto a = PosicionEnMarco(c, r, true);
  const PosicionPunto b = PosicionEnMarco(c, k, true);
  if (!a.valida || !b.valida || r == k) return {};
  const Extended s = DistanciaPlegada(a.posicion, b.posicion);
  const chart::OrbesAspecto& orbes =
      EsCuerpo(r) && EsCuerpo(k) ? t.TPA : chart::ToleranciasPara(t, true, (EsCuerpo(r) ? k : r) - 12);
  const chart::VectorEncontrado propio = chart::BuscarVector(orbes, chart::TodosLosAspectos(), a.posicion, b.posicion);
  if (propio.encontrado) {
    return Bloque(propio.aspecto, s, propio.desviacion, ExtremoDetalle(c, r, t), ExtremoDetalle(c, k, t), true, true);
  }
  if (!ecliptico.mostrar || ecliptico.aspecto == 0 || (!EsCuerpo(r) && !EsCuerpo(k))) return {};
  const int cuerpo = EsCuerpo(r) ? r : k;
  const int otro = EsCuerpo(r) ? k : r;
  const ResultadoDispositor d = BuscarPorDispositor(c, t, ecliptico.aspecto, cuerpo, !EsCuerpo(otro),
                                                    EsCuerpo(otro) ? otro : otro - 12);
  if (!d.encontrado) return {};
  const int p1 = d.tipo1 == 0 ? d.numero1 : d.numero1 + 12;
  const int p2 = d.tipo2 == 0 ? d.numero2 : d.numero2 + 12;
  const Extended sd = DistanciaPlegada(PosicionEnMarco(c, p1, true).posicion, PosicionEnMarco(c, p2, true).posicion);
  BloqueDetalle b2 = Bloque(d.aspecto, sd, std::fabs(sd - 15.0L * d.aspecto), ExtremoDetalle(c, p1, t),
                            ExtremoDetalle(c, p2, t), true, true);
  b2.porDispositor = true;
  return b2;
}

}  // namespace

TDetExtremo ExtremoDetalle(const chart::TCartaData& c, int punto, const chart::RecTolerancias& t) {
  TDetExtremo e;
  e.Punto = punto;
  e.EsCuerpo = EsCuerpo(punto);
  e.PosicionEcliptica = PosicionEnMarco(c, punto, false).posicion;
  e.PosicionAscensional = PosicionEnMarco(c, punto, true).posicion;
  e.SignoEcliptico = base::SignoDeLongitud(e.PosicionEcliptica);
  e.SignoAscensional = base::SignoDeLongitud(e.PosicionAscensional);
  if (e.EsCuerpo) {
    e.RegidasEcliptica = chart::CasasRegidas(punto, c.CasasEclipticas);
    e.RegidasAscensional = chart::CasasRegidas(punto, c.CasasAscensionales);
  } else {
    e.RegidasEcliptica = e.RegidasAscensional = std::to_string(punto - 12);
  }
  e.OcupadaEcliptica = chart::CasaDePunto(c.CasasEclipticas, t, false, e.PosicionEcliptica);
  e.OcupadaAscensional = chart::CasaDePunto(c.CasasAscensionales, t, true, e.PosicionAscensional);
  if (e.EsCuerpo) {
    e.DignidadEcliptica = chart::DignidadEnSigno(punto, e.SignoEcliptico);
    e.DignidadAscensional = chart::DignidadEnSigno(punto, e.SignoAscensional);
  }
  e.RegentesEclipticos = chart::RegentesDeSigno(e.SignoEcliptico);
  return e;
}

ExtremoEnMarco VistaEnMarco(const TDetExtremo& e, bool asc) {
  if (asc) return {e.SignoAscensional, e.DignidadAscensional, e.RegidasAscensional, e.OcupadaAscensional};
  return {e.SignoEcliptico, e.DignidadEcliptica, e.RegidasEcliptica, e.OcupadaEcliptica};
}

TDetVectorCortoArr ListaVectoresDePunto(const chart::TCartaData& c, int p, const chart::RecTolerancias& t) {
  TDetVectorCortoArr lista;
  if (!chart::CartaCalculada(c) || p < 1 || p > kNumPuntosTabla) return lista;
  const bool conCuspides = c.CasasEclipticas.size() >= 13;
  if (!EsCuerpo(p) && !conCuspides) return lista;
  const PosicionPunto a = PosicionEnMarco(c, p, false);
  if (!a.valida) return lista;
  for (int i = 1; i <= (conCuspides ? kNumPuntosTabla : 12); ++i) {
    if (i == p) continue;
    const PosicionPunto b = PosicionEnMarco(c, i, false);
    if (!b.valida) continue;
    const VectorCercano v = VectorMasCercano(t, p, i, DistanciaPlegada(a.posicion, b.posicion));
    if (v.encontrado) lista.push_back({i, v.aspecto, v.desviacion, p});
  }
  return lista;  // built in point order
}

DetalleVector CalcularDetalle(const TablaVectores& tabla, const EntradaDetalle& en, int r, int k) {
  DetalleVector d;
  const EntradaTablaVectores& e = *en.tabla;
  d.sinergia = e.sinergia.has_value();
  d.titulos = d.sinergia ? std::array<std::string, 3>{"Sinergia", en.nombreA, en.nombreB}
                         : std::array<std::string, 3>{"Natal Ecliptico", "Natal Ascensional", "Movimiento Planetario"};
  if (!tabla.valida || r < 1 || r > kNumPuntosTabla || k < 1 || k > kNumPuntosTabla) return d;
  const CeldaVector& celda = tabla.celdas[r][k];
  if (tabla.dobleValida && celda.Origen == 1) {
    if (en.filtroOrbe < kSinFiltroOrbe && celda.Desviacion > en.filtroOrbe) return d;
    const PosicionPunto a = PosicionEnMarco(*e.A, r, tabla.ascensionalA);
    const PosicionPunto b = PosicionEnMarco(*e.B, k, tabla.ascensionalB);
    const Extended s = DistanciaPlegada(a.posicion, b.posicion);
    d.movimiento = Bloque(celda.Tipo, s, std::fabs(s - 15.0L * celda.Tipo), ExtremoDetalle(*e.A, r, e.orbes),
                          ExtremoDetalle(*e.B, k, e.orbes), tabla.ascensionalA, tabla.ascensionalB);
  }
  if (d.sinergia && tabla.dobleValida) {
    d.listaA = ListaVectoresDePunto(*e.A, r, e.orbes);
    d.listaB = ListaVectoresDePunto(*e.B, k, e.orbes);
    return d;
  }
  const chart::TCartaData& explica = tabla.doble && en.natal != nullptr ? *en.natal : *e.A;
  if (!CartaCompletaTabla(&explica)) return d;
  d.ecliptico = BloqueEcliptico(explica, e.orbes, r, k);
  d.ascensional = BloqueAscensional(explica, e.orbes, r, k, d.ecliptico);
  if (d.ascensional.porDispositor) d.titulos[1] = "Natal Ascensional - Control por Dispositores";
  return d;
}

}  // namespace caelumetra::reports
