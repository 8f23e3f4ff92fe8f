#include "rectification/candidatos_dp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "base/raices_angulares.h"
#include "chart/nombres.h"
#include "rectification/aspectos_dp.h"
#include "rectification/puntos_dirigidos.h"

namespace caelumetra::rectification {
namespace {

constexpr Extended kMinutosEntreCartas = 2;
constexpr Extended kDeltaNulo = 1e-9L;
// Half a sidereal day: a correction beyond it has no ARMC of its own (the
// folded dARMC would name another time), so it makes no candidate.
constexpr Extended kCorreccionMaxima = 720;

// Directed minus natal longitude in [0,360): both are in [0,360), so one
// step suffices (the general normalisation takes a long double remainder).
Extended Separacion(Extended dirigido, Extended natal) {
  Extended s = dirigido - natal;
  if (s < 0) s += 360;
  if (s >= 0 && s < 360) return s;
  return base::NormalizaAngulo(dirigido - natal);
}

// Every aspect angle is a multiple of 15°, and so is its distance from the
// other side (−A): a separation farther than the orb from every multiple of
// 15° is within no aspect's orb. Most combinations are, so the sweeps look
// at each separation once instead of once per aspect.
// (In double: the slack given to the orb is far above its rounding.)
bool CercaDeUnAspecto(Extended separacion, Extended orbeGrados) {
  const double q = static_cast<double>(separacion) / 15;
  const double f = q - std::floor(q);
  return std::min(f, 1 - f) * 15 <= static_cast<double>(orbeGrados);
}

// One combination of a directed and a natal point, with its separation
// (directed minus natal, [0,360)) in both trial charts.
struct Combinacion {
  bool significadorEsCuerpo;
  int significador;
  bool promisorEsCuerpo;
  int promisor;
  Extended s0;
  Extended s2;
};

// The combinations of one direction sense that may be within an orb of
// `orbeMaximo` degrees, in the order candidates are listed: cusp to body,
// body to cusp, body to another body.
std::vector<Combinacion> Combinaciones(const PuntosDirigidosDP& p0, const PuntosDirigidosDP& p2, bool conversa,
                                       const FiltroExtremosDP& filtro, Extended orbeMaximo) {
  const FilaPuntosDP& cuspides0 = conversa ? p0.cuspidesConversas : p0.cuspidesDirectas;
  const FilaPuntosDP& cuerpos0 = conversa ? p0.cuerposConversos : p0.cuerposDirectos;
  const FilaPuntosDP& cuspides2 = conversa ? p2.cuspidesConversas : p2.cuspidesDirectas;
  const FilaPuntosDP& cuerpos2 = conversa ? p2.cuerposConversos : p2.cuerposDirectos;
  const auto conPosicion = [&](int i) { return p0.cuerpoConPosicion[i] && p2.cuerpoConPosicion[i]; };
  std::vector<Combinacion> r;
  const auto anadir = [&](bool sigCuerpo, int i, Extended dir0, Extended dir2, bool promCuerpo, int j, Extended nat0,
                          Extended nat2) {
    const Extended s0 = Separacion(dir0, nat0);
    if (!CercaDeUnAspecto(s0, orbeMaximo)) return;
    if (filtro && !filtro(sigCuerpo, i, promCuerpo, j)) return;
    r.push_back({sigCuerpo, i, promCuerpo, j, s0, Separacion(dir2, nat2)});
  };
  for (int i = 1; i <= 12; ++i) {
    for (int j = 1; j <= 12; ++j) {
      if (!conPosicion(j)) continue;
      anadir(false, i, cuspides0[i], cuspides2[i], true, j, p0.cuerposNatales[j], p2.cuerposNatales[j]);
    }
  }
  for (int i = 1; i <= 12; ++i) {
    if (!conPosicion(i)) continue;
    for (int j = 1; j <= 12; ++j) {
      anadir(true, i, cuerpos0[i], cuerpos2[i], false, j, p0.cuspidesNatales[j], p2.cuspidesNatales[j]);
    }
  }
  for (int i = 1; i <= 12; ++i) {
    if (!conPosicion(i)) continue;
    for (int j = 1; j <= 12; ++j) {
      if (j == i || !conPosicion(j)) continue;
      anadir(true, i, cuerpos0[i], cuerpos2[i], true, j, p0.cuerposNatales[j], p2.cuerposNatales[j]);
    }
  }
  return r;
}

}  // namespace

std::string NombrePuntoDP(bool esCuerpo, int indice) {
  if (esCuerpo) return chart::NombreCuerpo(indice);
  return "C" + std::to_string(indice);
}

bool CartasCandidatosDP::Validas() const { return chart::CartaCalculada(s0) && chart::CartaCalculada(s2); }

CartasCandidatosDP PrepararCandidatos(const chart::TCartaData& natal) {
  return {CartaDesplazada(natal, 0), CartaDesplazada(natal, kMinutosEntreCartas), natal.TiempoUniversal};
}

CartasCandidatosDP CartasCandidatosDe(chart::TCartaData s0, chart::TCartaData s2, double natalUT) {
  return {std::move(s0), std::move(s2), natalUT};
}

TCandidatoArray GenerarCandidatos(const CartasCandidatosDP& cartas, const OpcionesCandidatosDP& o) {
  return GenerarCandidatos(cartas.s0, cartas.s2, cartas.natalUT, o);
}

TCandidatoArray GenerarCandidatos(const chart::TCartaData& s0, const chart::TCartaData& s2, double natalUT,
                                  const OpcionesCandidatosDP& o) {
  return GenerarCandidatos(DirigirCartaDP(s0, o.fechaEvento, o.modo), DirigirCartaDP(s2, o.fechaEvento, o.modo),
                           natalUT, o);
}

TCandidatoArray GenerarCandidatos(const PuntosDirigidosDP& p0, const PuntosDirigidosDP& p2, double natalUT,
                                  const OpcionesCandidatosDP& o) {
  TCandidatoArray r;
  if (!p0.valido || !p2.valido) return r;
  // The ARMC moves about 30' in the two minutes; folded, a pass through
  // 360° between the charts keeps that step instead of −359.5°.
  const Extended pasoARMC = base::PlegarGrados(p2.ARMC - p0.ARMC);
  // The widest orb any checked code has, in degrees, with room to spare.
  Extended orbeMaximo = 0;
  for (const int codigo : o.aspectos) {
    orbeMaximo = std::max(orbeMaximo, o.orbeLimite > 0 ? o.orbeLimite : OrbeDefectoDP(codigo));
  }
  orbeMaximo = orbeMaximo / 60 + 1e-6L;
  const std::vector<Combinacion> sentidos[2] = {Combinaciones(p0, p2, false, o.filtro, orbeMaximo),
                                                Combinaciones(p0, p2, true, o.filtro, orbeMaximo)};
  for (const int codigo : o.aspectos) {
    const Extended angulo = AnguloAspectoDP(codigo);
    for (int conversa = 0; conversa < 2; ++conversa) {
      for (const Combinacion& c : sentidos[conversa]) {
        const DesviacionDP d0 = DesviacionAspecto(angulo, c.s0);
        const Extended minutosArco = std::fabs(d0.desviacion) * 60;
        if (!DentroDeOrbeDP(codigo, minutosArco, o.orbeLimite)) continue;
        const Extended delta = base::PlegarGrados(c.s2 - d0.angulo) - d0.desviacion;
        Extended correccion = 0;  // minutes of time
        Extended armcCorregida = p0.ARMC;
        if (std::fabs(delta) >= kDeltaNulo) {
          correccion = -d0.desviacion * kMinutosEntreCartas / delta;
          if (!(std::fabs(correccion) <= kCorreccionMaxima)) continue;
          armcCorregida = p0.ARMC + pasoARMC * correccion / kMinutosEntreCartas;
        }
        if (r.size() >= o.capacidad) return r;
        TDPPCCandidato k;
        k.SignificadorEsCuerpo = c.significadorEsCuerpo ? 1 : 0;
        k.SignificadorIndice = c.significador;
        k.PromisorEsCuerpo = c.promisorEsCuerpo ? 1 : 0;
        k.PromisorIndice = c.promisor;
        k.Aspecto = static_cast<std::uint8_t>(codigo);
        k.Conversa = static_cast<std::uint8_t>(conversa);
        k.Desviacion = minutosArco;
        k.DARMC = (base::NormalizaAngulo(armcCorregida - p0.ARMC + 180) - 180) * 60;
        k.Hora = base::SumarHoras(correccion / 60.0L, natalUT);
        k.EventoId = o.eventoId;
        r.push_back(k);
      }
    }
  }
  return r;
}

TCandidatoArray GenerarCandidatos(const chart::TCartaData& natal, const OpcionesCandidatosDP& opciones) {
  return GenerarCandidatos(PrepararCandidatos(natal), opciones);
}

}  // namespace caelumetra::rectification
