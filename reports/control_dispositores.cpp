#include "reports/control_dispositores.h"

#include <cmath>

#include "base/angulos.h"
#include "chart/dignidades.h"
#include "chart/tipos_vector.h"
#include "chart/vectores.h"
#include "reports/extremo_vector.h"

namespace caelumetra::reports {
namespace {

bool CartaCompleta(const chart::TCartaData& c) {
  return chart::CartaCalculada(c) && c.CasasEclipticas.size() >= 13 && c.CasasAscensionales.size() >= 13;
}

Extended PosicionAscensional(const chart::TCartaData& c, int tipo, int numero) {
  return PosicionEnMarco(c, tipo == 0 ? numero : numero + 12, true).posicion;
}

// x on the shorter arc from p to q.
bool Entre(Extended x, Extended p, Extended q) {
  return DistanciaPlegada(p, q) + 1e-6L >= DistanciaPlegada(p, x) + DistanciaPlegada(x, q);
}

// The first kind 0..12 within `orbe` of the separation, -1 when none.
int AspectoDentroDe(Extended x, Extended y, Extended orbe, Extended& desviacion) {
  const Extended s = DistanciaPlegada(x, y);
  for (int i = 0; i < chart::kNumAspectos; ++i) {
    const Extended d = std::fabs(s - chart::AnguloVector(i));
    if (d <= orbe) {
      desviacion = d;
      return i;
    }
  }
  return -1;
}

bool SigueVector(const chart::RecVector& a, const chart::RecVector& b) {
  return a.Tipo1 == b.Tipo1 && a.Indice1 == b.Indice1 && a.Tipo2 == b.Tipo2 && a.Indice2 == b.Indice2 &&
         a.Aspecto == b.Aspecto;
}

long long ClaveOrden(const TMediaComp& m) {
  return static_cast<long long>(m.Numero1) * 200000 + static_cast<long long>(m.Numero2 + (m.Tipo2 == 1 ? 500 : 0)) * 200 +
         m.Angulo;
}

}  // namespace

ResultadoDispositor BuscarPorDispositor(const chart::TCartaData& c, const chart::RecTolerancias& t, int aspecto,
                                        int b, bool esCuspide2, int e) {
  ResultadoDispositor r;
  if (!CartaCompleta(c) || !EsCuerpo(b) || aspecto < 0 || aspecto >= chart::kNumAspectos) return r;
  const Extended orbe = t.TPA[aspecto];
  const Extended pb = c.Planetas[b].AscensionOblicua;
  const Extended pe = PosicionAscensional(c, esCuspide2 ? 1 : 0, e);
  auto intentar = [&](int h, Extended otro, int t1, int n1, int t2, int n2) {
    // A dispositor that is the other end itself would pair that point with
    // itself: no vector, the next dispositor is tried.
    if (!EsCuerpo(h) || r.encontrado || (t1 == t2 && n1 == n2)) return;
    const Extended ph = c.Planetas[h].AscensionOblicua;
    Extended desviacion = 0;
    if (!Entre(ph, pb, pe)) return;
    const int i = AspectoDentroDe(ph, otro, orbe, desviacion);
    if (i < 0) return;
    r = {true, i, desviacion, t1, n1, t2, n2};
  };
  const chart::Regentes deB = chart::RegentesDeSigno(base::SignoDeLongitud(c.Planetas[b].Longitud));
  const int tipo2 = esCuspide2 ? 1 : 0;
  // A dispositor of end 1 aspecting end 2 stands in for end 1 ...
  for (int h : {deB.primero, deB.segundo}) intentar(h, pe, 0, h, tipo2, e);
  if (r.encontrado) return r;
  // ... else a dispositor of end 2 aspecting end 1 stands in for end 2.
  int signo2 = -1;
  if (esCuspide2) {
    const int s = c.CasasEclipticas[e].Signo;
    if (s >= 1 && s <= 12) signo2 = s - 1;
  } else {
    signo2 = base::SignoDeLongitud(c.Planetas[e].Longitud);
  }
  if (signo2 < 0) return r;
  const chart::Regentes deE = chart::RegentesDeSigno(signo2);
  for (int h : {deE.primero, deE.segundo}) intentar(h, pb, 0, b, 0, h);
  return r;
}

TMediaComp MediaDeVector(const chart::TCartaData& c, int aspecto, int tipo1, int numero1, int tipo2, int numero2,
                         float desviacion, bool ascensional) {
  TMediaComp m;
  const PosicionPunto p1 = PosicionEnMarco(c, tipo1 == 0 ? numero1 : numero1 + 12, ascensional);
  const PosicionPunto p2 = PosicionEnMarco(c, tipo2 == 0 ? numero2 : numero2 + 12, ascensional);
  m.Lleno = true;
  m.Aspecto = aspecto;
  m.Tipo1 = tipo1;
  m.Numero1 = numero1;
  m.Signo1 = base::SignoDeLongitud(p1.posicion);
  m.Grado1 = TextoGradoEnSigno(p1.posicion);
  m.Retrogrado1 = p1.retrogrado;
  m.Angulo = static_cast<int>(chart::AnguloVector(aspecto));
  m.Tipo2 = tipo2;
  m.Numero2 = numero2;
  m.Signo2 = base::SignoDeLongitud(p2.posicion);
  m.Grado2 = TextoGradoEnSigno(p2.posicion);
  m.Retrogrado2 = p2.retrogrado;
  m.Desviacion = desviacion;
  return m;
}

std::vector<TFilaComp> FilasControlDispositores(const chart::TCartaData& c, const chart::RecTolerancias& t) {
  std::vector<TFilaComp> filas;
  if (!CartaCompleta(c)) return filas;
  const chart::TVectores vectores =
      chart::CalcularVectoresTodos(c.Planetas, c.CasasEclipticas, c.CasasAscensionales, t, c.SinPosicion);
  auto media = [&](const chart::RecVector& v) {
    return MediaDeVector(c, v.Aspecto, v.Tipo1, v.Indice1, v.Tipo2, v.Indice2, v.Desviacion, v.Marco == 1);
  };
  for (std::size_t i = 0; i < vectores.size(); ++i) {
    const chart::RecVector& v = vectores[i];
    if (v.Tipo1 != 0) continue;
    bool repetido = false;
    for (std::size_t j = 0; j < i && !repetido; ++j) repetido = SigueVector(vectores[j], v);
    if (repetido) continue;
    TFilaComp fila;
    for (const chart::RecVector& w : vectores) {
      if (!SigueVector(w, v)) continue;
      TMediaComp& mitad = w.Marco == 0 ? fila.Ecliptica : fila.Ascensional;
      if (!mitad.Lleno) mitad = media(w);
    }
    if (fila.Ecliptica.Lleno && !fila.Ascensional.Lleno && v.Aspecto != 0) {
      const ResultadoDispositor d = BuscarPorDispositor(c, t, v.Aspecto, v.Indice1, v.Tipo2 == 1, v.Indice2);
      if (d.encontrado) {
        fila.Ascensional = MediaDeVector(c, d.aspecto, d.tipo1, d.numero1, d.tipo2, d.numero2,
                                         static_cast<float>(d.desviacion), true);
        fila.PorDispositor = true;
      }
    }
    filas.push_back(std::move(fila));
  }
  // Neighbour exchange keeps rows of equal keys in list order.
  auto clave = [](const TFilaComp& f) { return ClaveOrden(f.Ecliptica.Lleno ? f.Ecliptica : f.Ascensional); };
  for (std::size_t i = 1; i < filas.size(); ++i) {
    for (std::size_t j = i; j > 0 && clave(filas[j - 1]) > clave(filas[j]); --j) std::swap(filas[j - 1], filas[j]);
  }
  return filas;
}

}  // namespace caelumetra::reports
