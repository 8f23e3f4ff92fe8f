#include "chart/vectores.h"

#include <cmath>

namespace caelumetra::chart {
namespace {

// Normalisation of BuscarVector: the value minus whole turns, folded once.
Extended AGirado(Extended x) {
  Extended r = x - 360.0L * std::trunc(x / 360.0L);
  if (r >= 360.0L) r -= 360.0L;
  if (r < 0) r += 360.0L;
  return r;
}

Extended PosicionCuerpo(const InfoPlanetas& cuerpos, int i, bool ascensional) {
  if (i >= static_cast<int>(cuerpos.size())) return 0;
  return ascensional ? cuerpos[i].AscensionOblicua : cuerpos[i].Longitud;
}

Extended PosicionCuspide(const InfoCasas& casas, int i) {
  return i < static_cast<int>(casas.size()) ? casas[i].Longitud : 0.0L;
}

// One frame's vectors appended to `salida`.
void VectoresDeMarco(const InfoPlanetas& cuerpos, const InfoCasas& casas, bool ascensional,
                     const MascaraAspectos& mascara, const RecTolerancias& t, const SinPosicion& sinPosicion,
                     TVectores& salida) {
  const std::uint8_t marco = ascensional ? 1 : 0;
  // A body without a position (outside its tables) has no vectors.
  auto anadir = [&](const VectorEncontrado& v, std::uint8_t tipo1, int i, std::uint8_t tipo2, int j) {
    if (!v.encontrado || (tipo1 == 0 && sinPosicion.test(i)) || (tipo2 == 0 && sinPosicion.test(j))) return;
    if (salida.size() == salida.capacity()) salida.reserve(salida.capacity() + 64);
    salida.push_back(RecVector{tipo1, static_cast<std::uint8_t>(i), tipo2, static_cast<std::uint8_t>(j), v.aspecto,
                               v.desviacion, v.fuerza, marco});
  };
  const OrbesAspecto& entreCuerpos = ascensional ? t.TPA : t.TPE;
  const OrbesAspecto& entreCuspides = ascensional ? t.TPA : t.TCE;
  for (int i = 1; i <= 11; ++i) {
    for (int j = i + 1; j <= 12; ++j) {
      anadir(BuscarVector(entreCuerpos, mascara, PosicionCuerpo(cuerpos, i, ascensional),
                          PosicionCuerpo(cuerpos, j, ascensional)),
             0, i, 0, j);
    }
  }
  for (int i = 1; i <= 12; ++i) {
    for (int j = 1; j <= 12; ++j) {
      anadir(BuscarVector(ToleranciasPara(t, ascensional, j), mascara, PosicionCuerpo(cuerpos, i, ascensional),
                          PosicionCuspide(casas, j)),
             0, i, 1, j);
    }
  }
  for (int i = 1; i <= 11; ++i) {
    for (int j = i + 1; j <= 12; ++j) {
      anadir(BuscarVector(entreCuspides, mascara, PosicionCuspide(casas, i), PosicionCuspide(casas, j)), 1, i, 1, j);
    }
  }
}

}  // namespace

MascaraAspectos TodosLosAspectos() {
  MascaraAspectos m;
  m.fill(true);
  return m;
}

VectorEncontrado BuscarVector(const OrbesAspecto& orbes, const MascaraAspectos& mascara, Extended longitud1,
                              Extended longitud2) {
  if (std::fabs(longitud1) >= 1e9L || std::fabs(longitud2) >= 1e9L) return {};
  Extended s = std::fabs(AGirado(longitud1) - AGirado(longitud2));
  if (s > 180.0L) s = 360.0L - s;
  Extended mejor = 1e30L;
  int aspecto = -1;
  for (int k = 0; k < kNumAspectos; ++k) {
    if (!(orbes[k] > 0) || !mascara[k]) continue;
    const Extended d = std::fabs(s - 15.0L * k);
    if (d <= orbes[k] + 1e-6L && d < mejor - 1e-12L) {
      mejor = d;
      aspecto = k;
    }
  }
  if (aspecto < 0) return {};
  return {true, static_cast<std::uint8_t>(aspecto), static_cast<float>(mejor),
          static_cast<float>((1.0L - mejor / orbes[aspecto]) * 100.0L)};
}

const OrbesAspecto& ToleranciasPara(const RecTolerancias& t, bool ascensional, int cuspide) {
  if (ascensional) return t.TPA;
  return (cuspide == 1 || cuspide == 10) ? t.TPE : t.TCE;
}

TVectores CalcularVectores(const InfoPlanetas& cuerpos, const InfoCasas& casasEclipticas,
                           const InfoCasas& casasAscensionales, const MascaraAspectos& mascara,
                           const RecTolerancias& tolerancias, const SinPosicion& sinPosicion) {
  TVectores vectores;
  vectores.reserve(64);
  VectoresDeMarco(cuerpos, casasEclipticas, false, mascara, tolerancias, sinPosicion, vectores);
  VectoresDeMarco(cuerpos, casasAscensionales, true, mascara, tolerancias, sinPosicion, vectores);
  vectores.shrink_to_fit();
  return vectores;
}

TVectores CalcularVectoresTodos(const InfoPlanetas& cuerpos, const InfoCasas& casasEclipticas,
                                const InfoCasas& casasAscensionales, const RecTolerancias& tolerancias,
                                const SinPosicion& sinPosicion) {
  return CalcularVectores(cuerpos, casasEclipticas, casasAscensionales, TodosLosAspectos(), tolerancias, sinPosicion);
}

bool VectorVisible(const RecVector& v, const FiltroVector& f) {
  if (v.Aspecto > 12 || !f[kFiltroAspecto + v.Aspecto]) return false;
  auto cuerpoVisible = [&](int i) { return i >= 1 && i <= 12 && f[kFiltroCuerpo + i - 1]; };
  auto cuspideVisible = [&](int i) { return i >= 1 && i <= 12 && f[kFiltroCuspide + i - 1]; };
  if (v.Tipo1 == 0 && v.Tipo2 == 0) {
    return f[kFiltroCuerpoCuerpo] && (cuerpoVisible(v.Indice1) || cuerpoVisible(v.Indice2));
  }
  if (v.Tipo1 == 1 && v.Tipo2 == 1) {
    return f[kFiltroCuspideCuspide] && (cuspideVisible(v.Indice1) || cuspideVisible(v.Indice2));
  }
  if (!f[kFiltroCuerpoCuspideVisible] && !f[kFiltroCuerpoCuspideTodos]) return false;
  const int cuerpo = v.Tipo1 == 0 ? v.Indice1 : v.Indice2;
  const int cuspide = v.Tipo1 == 1 ? v.Indice1 : v.Indice2;
  if (cuerpo < 1 || cuerpo > 12 || cuspide < 1 || cuspide > 12 || !cuspideVisible(cuspide)) return false;
  return (f[kFiltroCuerpoCuspideVisible] && cuerpoVisible(cuerpo)) || f[kFiltroCuerpoCuspideTodos];
}

int ContarVectoresVisibles(const TCartaData& carta, bool ascensional, const MascaraAspectos& mascara,
                           const FiltroVector& filtro, const RecTolerancias& tolerancias) {
  if (!CartaCalculada(carta)) return 0;
  const std::uint8_t marco = ascensional ? 1 : 0;
  int cuenta = 0;
  for (const RecVector& v :
       CalcularVectores(carta.Planetas, carta.CasasEclipticas, carta.CasasAscensionales, mascara, tolerancias,
                        carta.SinPosicion)) {
    if (v.Marco == marco && VectorVisible(v, filtro)) ++cuenta;
  }
  return cuenta;
}

}  // namespace caelumetra::chart
