#include "wheel/anillos_rueda.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace caelumetra::wheel {
namespace {

constexpr double kInfinito = std::numeric_limits<double>::infinity();
// Room beyond what the boxes need: against rounding and the curve of the
// circles, which the boxes' extents along a ray leave out.
constexpr double kHolgura = 2;
// Between two levels of a stack along the ray.
constexpr double kHuecoNiveles = 1;
// Between a stack's glyph and the ring its connector starts from, so that a
// moved glyph's connector shows.
constexpr double kRoomConector = 5;
// The outer cusp lines from the inner chart's border to the cusp numbers.
constexpr double kLineaCuspideExterna = 6;
// The degree ticks between the sign band and border 1.
constexpr double kMarcasMinimas = 3;
// Margin of the angles between labels over what their boxes need.
constexpr double kHolguraAngular = 1.08;
// A single wheel's outer border, per mille of the half side.
constexpr double kBordeSimple = 880;
constexpr int kSectoresMuestreados = 90;

double Grados(double radianes) { return radianes * 180.0 / std::numbers::pi; }

double MediaDiagonal(const TamanoCaja& c) { return std::hypot(c.ancho, c.alto) / 2; }

// The direction of a screen angle folded into the first quadrant.
struct Direccion {
  double ux;
  double uy;
};
Direccion DireccionDe(double theta) {
  const double rad = theta * std::numbers::pi / 180.0;
  return {std::abs(std::cos(rad)), std::abs(std::sin(rad))};
}

// Half the extent of a box along the ray.
double Extension(const TamanoCaja& c, Direccion u) { return c.ancho / 2 * u.ux + c.alto / 2 * u.uy; }

// How far apart along the ray two boxes centred on it must be not to meet:
// apart in x or apart in y.
double Espaciado(const TamanoCaja& a, const TamanoCaja& b, Direccion u) {
  double d = kInfinito;
  if (u.ux > 1e-9) d = std::min(d, (a.ancho + b.ancho) / 2 / u.ux);
  if (u.uy > 1e-9) d = std::min(d, (a.alto + b.alto) / 2 / u.uy);
  return d + kHuecoNiveles;
}

// The largest radius along the ray at which the box's farthest corner is
// still within `exterior`; below zero when the box is wider than the circle.
double RadioMaximoDentro(const TamanoCaja& c, Direccion u, double exterior) {
  const double a = c.ancho / 2, b = c.alto / 2;
  const double lateral = a * u.uy - b * u.ux;
  const double disc = exterior * exterior - lateral * lateral;
  if (disc < 0) return -1;
  return -(a * u.ux + b * u.uy) + std::sqrt(disc);
}

// The smallest radius along the ray at which the box's nearest point is
// `interior` or more from the centre. The distance to the box grows with
// the radius; it crosses `interior` while the box is clear of the centre
// lines in x only, in y only, or in both.
double RadioMinimoFuera(const TamanoCaja& c, Direccion u, double interior) {
  if (interior <= 0) return 0;
  const double a = c.ancho / 2, b = c.alto / 2;
  constexpr double eps = 1e-9;
  double mejor = kInfinito;
  if (u.ux > eps) {
    const double r = (interior + a) / u.ux;
    if (r * u.uy <= b + eps) mejor = std::min(mejor, r);
  }
  if (u.uy > eps) {
    const double r = (interior + b) / u.uy;
    if (r * u.ux <= a + eps) mejor = std::min(mejor, r);
  }
  const double lateral = a * u.uy - b * u.ux;
  const double disc = interior * interior - lateral * lateral;
  if (disc >= 0) {
    const double r = a * u.ux + b * u.uy + std::sqrt(disc);
    if (r * u.ux >= a - eps && r * u.uy >= b - eps) mejor = std::min(mejor, r);
  }
  // The box's near face along the ray is always at least this far out.
  return std::isfinite(mejor) ? mejor : interior + a * u.ux + b * u.uy;
}

// The room a whole stack takes along the ray at that angle, its levels
// packed as tight as their boxes allow.
double AnchoPila(const CajasPila& cajas, Direccion u) {
  double r = 0, desde = -Extension(cajas[0], u), hasta = Extension(cajas[0], u);
  for (int i = 1; i < kNivelesPila; ++i) {
    r += Espaciado(cajas[i - 1], cajas[i], u);
    desde = std::min(desde, r - Extension(cajas[i], u));
    hasta = std::max(hasta, r + Extension(cajas[i], u));
  }
  return hasta - desde;
}

// The widest a stack gets, over every direction (a quarter turn covers them
// all: the extents depend on |cos| and |sin| only).
double AnchoPilaMaximo(const CajasPila& cajas) {
  double maximo = 0;
  for (int k = 0; k <= kSectoresMuestreados; ++k) {
    maximo = std::max(maximo, AnchoPila(cajas, DireccionDe(90.0 * k / kSectoresMuestreados)));
  }
  return maximo;
}

// The distance two centres need so that no box of one meets a box of the
// other, whatever their direction: the diagonal of the two largest.
double DiagonalMaxima(const CajasPila& cajas) {
  double d = 0;
  for (const TamanoCaja& a : cajas) {
    for (const TamanoCaja& b : cajas) d = std::max(d, std::hypot((a.ancho + b.ancho) / 2, (a.alto + b.alto) / 2));
  }
  return d;
}

double LadoMenor(const CajasPila& cajas) {
  double m = kInfinito;
  for (const TamanoCaja& c : cajas) m = std::min({m, c.ancho / 2, c.alto / 2});
  return m;
}

// The least angle between two stacks in that ring: their nearest levels lie
// at least at the ring's inner circle plus half the smallest box.
double SeparacionEnAnillo(const CajasPila& cajas, const Anillo& anillo) {
  return AnguloDeCuerda(DiagonalMaxima(cajas) * kHolguraAngular + kHuecoNiveles, anillo.interior + LadoMenor(cajas));
}

// Ring widths, inside out: vector circle, house numbers, stacks, sign band,
// border, and the outer chart's ring of a double wheel.
constexpr int kAnillos = 6;
using Anchos = std::array<double, kAnillos>;

// The widths for a proportion `lambda` (units per mille): each ring its
// preferred width or what its labels need, the larger; the vector circle
// at least its share of the inner chart.
Anchos AnchosPara(double lambda, const Anchos& preferidos, const Anchos& necesarios, bool doble) {
  Anchos w{};
  double interior = 0;
  for (int k = 1; k <= 4; ++k) {
    w[k] = std::max(necesarios[k], lambda * preferidos[k]);
    interior += w[k];
  }
  const double fraccion = kFraccionCentroMinima / (1 - kFraccionCentroMinima);
  w[0] = std::max(lambda * preferidos[0], interior * fraccion);
  w[5] = doble ? std::max(necesarios[5], lambda * preferidos[5]) : 0;
  return w;
}

double Suma(const Anchos& w) {
  double s = 0;
  for (double x : w) s += x;
  return s;
}

// Shares `total` among the rings: the largest proportion whose widths fit.
Anchos Repartir(double total, const Anchos& preferidos, const Anchos& necesarios, bool doble, bool& cabe) {
  const Anchos minimos = AnchosPara(0, preferidos, necesarios, doble);
  const double necesario = Suma(minimos);
  cabe = necesario <= total;
  if (!cabe) {
    Anchos w = minimos;
    for (double& x : w) x *= total / necesario;
    return w;
  }
  double bajo = 0, alto = 1;
  while (Suma(AnchosPara(alto, preferidos, necesarios, doble)) < total) alto *= 2;
  for (int i = 0; i < 60; ++i) {
    const double medio = (bajo + alto) / 2;
    (Suma(AnchosPara(medio, preferidos, necesarios, doble)) < total ? bajo : alto) = medio;
  }
  Anchos w = AnchosPara(bajo, preferidos, necesarios, doble);
  // The rest of the rounding goes to the vector circle.
  w[0] += total - Suma(w);
  return w;
}

// A per-mille value between two per-mille bounds, as the same share of a
// ring.
double EnAnillo(double valor, double desde, double hasta, const Anillo& anillo) {
  const double fraccion = hasta > desde ? (valor - desde) / (hasta - desde) : 0.5;
  return anillo.interior + fraccion * anillo.Ancho();
}

}  // namespace

CajasPila CajasDePila(const MedidasTexto& m) {
  const TamanoCaja glifo{m.anchoGlifo, m.altoGlifo};
  const TamanoCaja dms{m.anchoDms, m.altoDms};
  return {glifo, dms, dms, dms, glifo, TamanoCaja{m.anchoRx, m.altoDms}};
}

double AnguloDeCuerda(double cuerda, double r) {
  if (r <= 0 || cuerda >= 2 * r) return 180;
  return 2 * Grados(std::asin(cuerda / (2 * r)));
}

std::array<double, kNivelesPila> RadiosDePila(const CajasPila& cajas, const double (&preferidos)[kNivelesPila],
                                             const Anillo& anillo, double theta) {
  const Direccion u = DireccionDe(theta);
  const bool haciaFuera = preferidos[kNivelesPila - 1] >= preferidos[0];
  double bajo[kNivelesPila], alto[kNivelesPila], paso[kNivelesPila] = {};
  for (int i = 0; i < kNivelesPila; ++i) {
    bajo[i] = RadioMinimoFuera(cajas[i], u, anillo.interior);
    alto[i] = std::max(bajo[i], RadioMaximoDentro(cajas[i], u, anillo.exterior));
    if (i > 0) paso[i] = Espaciado(cajas[i - 1], cajas[i], u);
  }
  // From the glyph on: each level at its preferred radius unless that is
  // too near the level before, and never on the near side of the ring.
  std::array<double, kNivelesPila> r{};
  r[0] = std::clamp(preferidos[0], bajo[0], alto[0]);
  for (int i = 1; i < kNivelesPila; ++i) {
    r[i] = haciaFuera ? std::max({preferidos[i], r[i - 1] + paso[i], bajo[i]})
                      : std::min({preferidos[i], r[i - 1] - paso[i], alto[i]});
  }
  // Back from the last level: whatever went past the far side of the ring
  // comes back inside, and pulls the levels before it along.
  for (int i = kNivelesPila - 1; i >= 0; --i) {
    if (haciaFuera) {
      r[i] = std::min(r[i], alto[i]);
      if (i + 1 < kNivelesPila) r[i] = std::min(r[i], r[i + 1] - paso[i + 1]);
    } else {
      r[i] = std::max(r[i], bajo[i]);
      if (i + 1 < kNivelesPila) r[i] = std::max(r[i], r[i + 1] + paso[i + 1]);
    }
  }
  return r;
}

AnillosRueda DistribuirAnillos(const TRuedaConfig& c, double mitad, bool doble, const MedidasTexto& m) {
  AnillosRueda a;
  if (!(mitad > 0)) return a;
  const CajasPila cajas = CajasDePila(m);
  const TamanoCaja glifo{m.anchoGlifo, m.altoGlifo};
  const TamanoCaja dms{m.anchoDms, m.altoDms};
  const TamanoCaja numero{m.anchoNumero, m.altoNumero};
  const double anchoPila = AnchoPilaMaximo(cajas) + kHolgura;
  const double banda = 2 * std::max(MediaDiagonal(glifo), MediaDiagonal(dms)) + kHolgura;

  Anchos preferidos{};
  const int pm[kAnillos] = {c.PosCentro, c.PosNumCasa, c.PosCasasOut, c.PosOut1, c.PosOut2, 1000};
  preferidos[0] = std::max(1, pm[0]);
  for (int k = 1; k < kAnillos; ++k) preferidos[k] = std::max(1, pm[k] - pm[k - 1]);
  Anchos necesarios{};
  necesarios[1] = 2 * MediaDiagonal(dms) + kHolgura;  // house numbers are in the degrees' font
  necesarios[2] = anchoPila + kRoomConector;
  necesarios[3] = banda + kMarcasMinimas;
  necesarios[4] = 1;
  necesarios[5] = kLineaCuspideExterna + 2 * MediaDiagonal(numero) + kHolgura + kRoomConector + anchoPila;

  const double total = doble ? mitad : mitad * kBordeSimple / 1000.0;
  bool cabe = false;
  const Anchos w = Repartir(total, preferidos, necesarios, doble, cabe);
  if (doble && w[5] > (1 - kFraccionInteriorMinima) * total) cabe = false;

  RadiosRueda& r = a.radios;
  r.centro = w[0];
  r.numeros = r.centro + w[1];
  r.casas = r.numeros + w[2];
  r.borde1 = r.casas + w[3];
  r.borde2 = r.borde1 + w[4];
  r.anilloNumeros = {r.centro, r.numeros};
  r.textoNumeros = r.anilloNumeros.Medio();
  // The band takes half of its ring or what the cusps' labels need; the
  // degree ticks the rest.
  const double anchoBanda = std::min(w[3] - kMarcasMinimas, std::max(banda, w[3] / 2));
  r.anilloCuspides = {r.casas, r.casas + std::max(anchoBanda, 0.0)};
  r.signos = r.anilloCuspides.Medio();
  r.banda = r.anilloCuspides.Ancho() / 2;
  r.textoGradoCuspide = r.textoMinutoCuspide = r.signos;
  r.anilloPila = {r.numeros, r.casas - kRoomConector};
  const double desplazamiento = LimitarDesplazamientoBloque(c.PlanetBlockShiftPx);
  const int pila[kNivelesPila] = {c.PosGlifo, c.PosDeg, c.PosMin, c.PosSec, c.PosSig, c.PosRx};
  for (int i = 0; i < kNivelesPila; ++i) {
    r.pila[i] = EnAnillo(pila[i], c.PosNumCasa, c.PosCasasOut, {r.numeros, r.casas}) + desplazamiento;
  }

  if (doble) {
    r.cuspideExternaDesde = r.borde2;
    r.cuspideExternaHasta = r.borde2 + kLineaCuspideExterna;
    r.anilloNumerosExternos = {r.cuspideExternaHasta, r.cuspideExternaHasta + 2 * MediaDiagonal(numero) + kHolgura};
    r.numeroCuspideExterna = r.anilloNumerosExternos.Medio();
    r.anilloPilaExterna = {r.anilloNumerosExternos.exterior + kRoomConector, total};
    // The outer stack's per-mille radii, moved out by the percent of the
    // settings, as shares of the outer ring.
    const double desplazamientoExt = LimitarDesplazamientoBloque(c.PlanetBlockShiftExtPx);
    const double extra = 10.0 * c.ExtOffsetPct;
    const int pilaExt[kNivelesPila] = {c.PosGlifoExt, c.PosDegExt, c.PosMinExt, c.PosSecExt, c.PosSigExt, c.PosRxExt};
    for (int i = 0; i < kNivelesPila; ++i) {
      r.pilaExterna[i] = EnAnillo(pilaExt[i] + extra, c.PosOut2, 1000, {r.borde2, total}) + desplazamientoExt;
    }
  }

  a.separacionPila = std::max(std::max(1.0, c.MinGap), SeparacionEnAnillo(cajas, r.anilloPila));
  a.separacionPilaExterna =
      doble ? std::max(std::max(1.0, c.MinGap), SeparacionEnAnillo(cajas, r.anilloPilaExterna)) : 0;
  const double rb = r.signos;
  a.pasoCuspide = AnguloDeCuerda(std::hypot((glifo.ancho + dms.ancho) / 2, (glifo.alto + dms.alto) / 2) + kHuecoNiveles, rb);
  a.pasoCuspideDms = AnguloDeCuerda(std::hypot(dms.ancho, dms.alto) + kHuecoNiveles, rb);
  a.mitadCajaCuspide =
      AnguloDeCuerda(2 * std::max(MediaDiagonal(glifo), MediaDiagonal(dms)) + kHuecoNiveles, rb) / 2;
  a.mitadNumero = AnguloDeCuerda(2 * MediaDiagonal(dms) + kHuecoNiveles, r.textoNumeros) / 2;
  a.mitadNumeroExterno = doble ? AnguloDeCuerda(2 * MediaDiagonal(numero) + kHuecoNiveles, r.numeroCuspideExterna) / 2 : 0;

  // Twelve of each: stacks, cusp positions, house numbers round their rings.
  const double cuspide = 2 * a.pasoCuspide + a.pasoCuspideDms + 2 * a.mitadCajaCuspide;
  a.cabe = cabe && 12 * a.separacionPila <= 360 && 12 * cuspide <= 360 && 12 * 2 * a.mitadNumero <= 360 &&
           (!doble || (12 * a.separacionPilaExterna <= 360 && 12 * 2 * a.mitadNumeroExterno <= 360));
  return a;
}

double LadoMinimoRueda(const TRuedaConfig& c, bool doble, const MedidasTexto& m) {
  // On whole half sides, as the wheel takes its half side from its area.
  int bajo = 0, alto = 32;
  while (!DistribuirAnillos(c, alto, doble, m).cabe) {
    if (alto > 50000) return 2.0 * alto;
    alto *= 2;
  }
  while (alto - bajo > 1) {
    const int medio = (bajo + alto) / 2;
    (DistribuirAnillos(c, medio, doble, m).cabe ? alto : bajo) = medio;
  }
  return 2.0 * alto;
}

}  // namespace caelumetra::wheel
