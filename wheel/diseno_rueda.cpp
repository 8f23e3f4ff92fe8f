/*
 * Builds a wheel drawing as plain shapes, ready to paint, from the charts, the settings and the
 * text measures. DisenarRueda is the only entry point. It rejects an empty area, then fixes the
 * centre and the radii from DistribuirAnillos and draws the background rings. After that it adds
 * the inner cusps, then the vector chords and body stacks from the spread glyph slots, then, for a
 * double wheel, the outer chart's cusps and stacks. It stops early as soon as a stage lacks its
 * data. The helpers all append to the one DisenoRueda and share its centre and the rotation rho,
 * so the background has to run first: it sets the band radii that the outer stacks use later.
 */
#include "wheel/diseno_rueda.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <numbers>
#include <utility>

#include "base/angulos.h"

namespace caelumetra::wheel {
namespace {

constexpr ColorBGR kNegro = 0;
constexpr ColorBGR kAzulMarino = 8388608;
constexpr ColorBGR kGranate = 128;
// A connector longer than this is left out: its glyph has been pushed too
// far for a line to help the eye.
constexpr double kConectorMaximo = 150;


// Pads the value to at least two digits and appends the mark: 7 with "°" gives "07°". snprintf
// cuts off anything past 15 bytes.
std::string DosCifras(int valor, const char* marca) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d%s", valor, marca);
  return texto;
}

const chart::InfoCasas& CuspidesDe(const chart::TCartaData& c, bool ascensional) {
  return ascensional ? c.CasasAscensionales : c.CasasEclipticas;
}

// Index 0 never counts, so cusp numbers run from 1 up to one less than the array size, and the
// cusp's longitude must be valid.
bool CuspideValida(const chart::InfoCasas& cuspides, int n) {
  return n >= 1 && static_cast<std::size_t>(n) < cuspides.size() && base::EsValorValido(cuspides[n].Longitud);
}

// A missing tenth cusp gives 0 here, so SpreadGlyphs still receives a number.
double Mc(const chart::InfoCasas& cuspides) {
  return CuspideValida(cuspides, 10) ? Normalizado(cuspides[10].Longitud) : 0.0;
}

// Twelve sectors start 30 degrees apart from rho. Each sign boundary is a radial line across the
// cusp ring. SignRingMode 1 colours each sector by its element instead of with the single band
// colour.
void DisenarFondo(DisenoRueda& d, const TRuedaConfig& c, double rho) {
  const RadiosRueda& r = d.radios;
  d.bandaExterior = r.anilloCuspides.exterior;
  d.bandaInterior = r.anilloCuspides.interior;
  for (int i = 0; i < 12; ++i) {
    const ColorBGR color = c.SignRingMode == 1 ? c.ColorElementoBanda(i) : c.BandaColor;
    d.sectores.push_back({i, Normalizado(rho + 30.0 * i), color});
    const double theta = AnguloPantalla(rho, 30.0 * i);
    d.limitesSigno.push_back({PuntoRueda(d.centro, d.bandaInterior, theta), PuntoRueda(d.centro, d.bandaExterior, theta)});
  }
  d.circulos = {r.borde2, r.borde1, r.casas, r.numeros, r.centro};
  // Degree ticks between the band and the border: every degree, longer
  // every five and ten degrees.
  const double hueco = r.borde1 - d.bandaExterior;
  // A gap of one unit or less leaves no room, so no ticks are drawn at all.
  if (hueco <= 1) return;
  for (int g = 0; g < 360; ++g) {
    // With a gap of 10, degree 20 gets a 10-long tick, degree 15 a 6-long one and degree 7 a
    // 3.5-long one.
    const double largo = g % 10 == 0 ? hueco : (g % 5 == 0 ? hueco * 0.6 : hueco * 0.35);
    const double theta = AnguloPantalla(rho, g);
    d.marcas.push_back({{PuntoRueda(d.centro, r.borde1, theta), PuntoRueda(d.centro, r.borde1 - largo, theta)}, g});
  }
}

// The cusps' lines at their places; their signs and positions on the band
// and the house numbers in mid-house, each pushed aside where crowded cusps
// would put two of them on top of each other.
void DisenarCuspides(DisenoRueda& d, const AnillosRueda& a, const chart::InfoCasas& cuspides, double rho,
                     const MedidasTexto& m) {
  const RadiosRueda& r = d.radios;
  std::vector<ElementoAnillo> rotulos, numeros;
  std::vector<double> mitades;
  // Invalid cusps are skipped here. The label and number lists therefore grow only in step with
  // d.cuspides, which the second loop depends on.
  for (int i = 1; i <= 12; ++i) {
    if (!CuspideValida(cuspides, i)) continue;
    const double l = Normalizado(cuspides[i].Longitud);
    const double theta = AnguloPantalla(rho, l);
    CuspideRueda k;
    k.numero = i;
    k.theta = theta;
    k.linea = {PuntoRueda(d.centro, r.casas, theta), PuntoRueda(d.centro, r.centro, theta)};
    d.cuspides.push_back(k);
    // Degrees, sign, minutes, seconds read left to right: in the lower half
    // the degrees lie clockwise of the sign, in the upper half
    // counter-clockwise.
    const double corto = a.pasoCuspide + a.mitadCajaCuspide;
    const double largo = a.pasoCuspide + a.pasoCuspideDms + a.mitadCajaCuspide;
    // The label reaches one step past the sign on the degrees' side and two steps on the seconds'
    // side. Which screen side that is flips between the halves, so the two extents handed to
    // EspaciarElementos swap.
    const bool abajo = theta >= 180;
    rotulos.push_back({theta, theta, abajo ? corto : largo, abajo ? largo : corto});

    // Cusp 12 wraps to cusp 1. A missing next cusp is taken to be 30 degrees on. The shorter arc
    // is then halved: cusps at 10 and 40 put the number 15 degrees past the cusp.
    double siguiente = CuspideValida(cuspides, i % 12 + 1) ? cuspides[i % 12 + 1].Longitud : l + 30.0;
    double mitad = std::abs(Normalizado(siguiente - l));
    if (mitad > 180) mitad = 360 - mitad;
    mitad /= 2;
    const double medio = Normalizado(rho + l + mitad);
    numeros.push_back({medio, medio, a.mitadNumero, a.mitadNumero});
  }
  EspaciarElementos(rotulos, 0);
  EspaciarElementos(numeros, 0);
  const auto caja = [&](double radio, double angulo, double ancho, double alto) {
    return Rectangulo::Centrado(PuntoRueda(d.centro, radio, angulo), ancho, alto);
  };
  // The index j lines up d.cuspides, rotulos and numeros. That only holds because d.cuspides is
  // empty when this function starts, and DisenarRueda calls it exactly once.
  for (std::size_t j = 0; j < d.cuspides.size(); ++j) {
    CuspideRueda& k = d.cuspides[j];
    k.rotulo = rotulos[j].mostrada;
    const GradosSigno g = DmsEnSigno(Normalizado(cuspides[k.numero].Longitud));
    // lado is +1 in the lower half and -1 in the upper half. Degrees go on one side of the sign
    // and minutes and seconds on the other, so the position reads left to right either way.
    const double lado = k.theta >= 180 ? 1.0 : -1.0;
    const double rb = r.signos;
    k.signo = {g.signo, caja(rb, k.rotulo, m.anchoGlifo, m.altoGlifo), kAzulMarino};
    k.grados = {DosCifras(g.grados, "°"), caja(rb, k.rotulo - lado * a.pasoCuspide, m.anchoDms, m.altoDms), kNegro};
    k.minutos = {DosCifras(g.minutos, "'"), caja(rb, k.rotulo + lado * a.pasoCuspide, m.anchoDms, m.altoDms), kNegro};
    k.segundos = {DosCifras(g.segundos, "\""),
                  caja(rb, k.rotulo + lado * (a.pasoCuspide + a.pasoCuspideDms), m.anchoDms, m.altoDms), kNegro};
    d.numerosCasa.push_back(
        {std::to_string(k.numero), caja(r.textoNumeros, numeros[j].mostrada, m.anchoDms, m.altoDms), kNegro});
  }
}

// Returns no chords unless the filter selects at least one aspect, at least one pair kind and at
// least one body. The chart must also be computed, its cusp array full sized, and the centre
// radius positive. Only vectors in the inner chart's frame that the filter shows are kept, and at
// most kMaxLineasVector of them.
std::vector<LineaVector> DisenarVectores(const DisenoRueda& d, const EntradaRueda& e, const SlotsGlifos& slots,
                                         double rho) {
  std::vector<LineaVector> lineas;
  const chart::FiltroVector& f = e.filtro;
  const auto alguno = [&f](int desde, int hasta) {
    return std::any_of(f.begin() + desde, f.begin() + hasta, [](bool b) { return b; });
  };
  const chart::TCartaData& carta = *e.interna;
  const chart::InfoCasas& cuspides = CuspidesDe(carta, e.internaAscensional);
  if (!alguno(chart::kFiltroAspecto, chart::kFiltroAspecto + chart::kNumAspectos) ||
      !alguno(chart::kFiltroCuerpoCuerpo, chart::kFiltroCuspideCuspide + 1) ||
      !alguno(chart::kFiltroCuerpo, chart::kFiltroAspecto) || !chart::CartaCalculada(carta) ||
      cuspides.size() < static_cast<std::size_t>(chart::kTamanoArreglo) || d.radios.centro <= 0) {
    return lineas;
  }
  chart::MascaraAspectos mascara{};
  for (int k = 0; k < chart::kNumAspectos; ++k) mascara[k] = f[chart::kFiltroAspecto + k];
  const chart::TVectores vectores = chart::CalcularVectores(carta.Planetas, carta.CasasEclipticas,
                                                            carta.CasasAscensionales, mascara, e.tolerancias,
                                                            carta.SinPosicion);
  struct Extremos {
    int aspecto;
    double l1, l2;
    bool cuerpo1, cuerpo2;
    std::pair<int, int> sectores;
  };
  std::vector<Extremos> extremos;
  // Type 0 is a body, placed at its displayed slot angle so the chord meets the glyph as spread.
  // Any other type is a cusp. An unused slot or an invalid cusp makes this return false, and the
  // caller then skips that vector.
  const auto posicion = [&](std::uint8_t tipo, std::uint8_t indice, double& l) {
    if (tipo == 0) {
      if (!slots[indice].usado) return false;
      l = slots[indice].mostrada;
      return true;
    }
    if (!CuspideValida(cuspides, indice)) return false;
    l = Normalizado(cuspides[indice].Longitud);
    return true;
  };
  const std::uint8_t marco = e.internaAscensional ? 1 : 0;
  for (const chart::RecVector& v : vectores) {
    if (extremos.size() >= kMaxLineasVector) break;
    if (v.Marco != marco || !chart::VectorVisible(v, f)) continue;
    Extremos x{v.Aspecto, 0, 0, v.Tipo1 == 0, v.Tipo2 == 0, {}};
    if (!posicion(v.Tipo1, v.Indice1, x.l1) || !posicion(v.Tipo2, v.Indice2, x.l2)) continue;
    // Screen angles are split into 3-degree sectors, 0 to 119. The larger sector is stored first,
    // so ends in sectors 2 and 31 give the key (31, 2) whichever end comes first.
    const int s1 = static_cast<int>(Normalizado(x.l1 + rho) / 3);
    const int s2 = static_cast<int>(Normalizado(x.l2 + rho) / 3);
    x.sectores = {std::max(s1, s2), std::min(s1, s2)};
    extremos.push_back(x);
  }
  // Chords that share both 3-degree sectors fan out instead of lying on top
  // of each other.
  const double sigma = std::clamp(d.radios.centro / 100.0, 0.25, 0.75);
  std::map<std::pair<int, int>, int> total, vistos;
  for (const Extremos& x : extremos) ++total[x.sectores];
  for (const Extremos& x : extremos) {
    const int n = total[x.sectores];
    const int j = vistos[x.sectores]++;
    // Offsets are centred on zero. Three chords sharing a key get -1, 0 and +1 times sigma, and a
    // lone chord gets 0.
    const double desvio = (j - (n - 1) / 2.0) * sigma;
    double t1 = Normalizado(rho + x.l1);
    double t2 = Normalizado(rho + x.l2);
    // When exactly one end is a body, only that end moves, so a cusp end stays on its cusp. When
    // both ends are the same kind, each moves half the offset, in opposite directions.
    if (x.cuerpo1 && !x.cuerpo2) {
      t1 = Normalizado(t1 + desvio);
    } else if (!x.cuerpo1 && x.cuerpo2) {
      t2 = Normalizado(t2 + desvio);
    } else {
      t1 = Normalizado(t1 + desvio / 2);
      t2 = Normalizado(t2 - desvio / 2);
    }
    LineaVector l;
    l.aspecto = x.aspecto;
    l.cuerda = {PuntoRueda(d.centro, d.radios.centro, t1), PuntoRueda(d.centro, d.radios.centro, t2)};
    l.medio = {(l.cuerda.desde.x + l.cuerda.hasta.x) / 2, (l.cuerda.desde.y + l.cuerda.hasta.y) / 2};
    l.color = ColorVector(x.aspecto);
    lineas.push_back(l);
  }
  return lineas;
}

// One wheel's stacks: the ring they keep within, their preferred radii, and
// where their connectors meet the chart.
struct RuedaDePilas {
  // A reference to the per-level preferred radii. The struct is built inline in DisenarRueda and
  // lives only for the one DisenarPilas call.
  const double (&preferidos)[kNivelesPila];
  Anillo anillo;
  bool externa;
  double eps;          // connector groups
  double radioAnillo;  // where the connector meets the ring
};

void DisenarPilas(DisenoRueda& d, const TRuedaConfig& c, const SlotsGlifos& slots, double rho, const RuedaDePilas& a,
                  const MedidasTexto& m) {
  const double h = m.altoGlifo / 2 + c.ConectorGap;
  const CajasPila cajas = CajasDePila(m);
  for (int n = 1; n <= chart::kNumPuntos; ++n) {
    const TGlyphSlot& s = slots[n];
    if (!s.usado) continue;
    PilaCuerpo p;
    p.cuerpo = n;
    p.externa = a.externa;
    // Starts from the true longitude and adds the spread's displacement as Reducido returns it,
    // rather than using mostrada directly.
    p.theta = Normalizado(rho + s.verdadera + Reducido(s.mostrada - s.verdadera));
    // The retrograde mark is never shown for bodies 1 and 2.
    p.retrogrado = s.retrogrado && n > 2;
    const std::array<double, kNivelesPila> radios = RadiosDePila(cajas, a.preferidos, a.anillo, p.theta);
    const double alfa = GlyphGroupAnchor(slots, n, a.eps, rho);
    // The ring end sits ConectorGap inside the given ring radius, at no less than radius 1, at the
    // angle GlyphGroupAnchor gives for the body's group.
    const Punto anillo = PuntoRueda(d.centro, std::max(a.radioAnillo - c.ConectorGap, 1.0), alfa);
    const double rGlifo = radios[0];
    // h is half the glyph height plus the gap. An inner stack whose glyph lies inside the house
    // circle starts its connector h outward of the glyph; every other stack starts it h inward.
    const double rExtremo = (!a.externa && rGlifo < d.radios.casas) ? rGlifo + h : rGlifo - h;
    const Punto extremo = PuntoRueda(d.centro, rExtremo, p.theta);
    // A connector, and for inner stacks the dot, is kept only when both coordinate distances are
    // below kConectorMaximo. Outer stacks never get a dot.
    if (std::abs(extremo.x - anillo.x) < kConectorMaximo && std::abs(extremo.y - anillo.y) < kConectorMaximo) {
      p.conector = Linea{extremo, anillo};
      if (!a.externa) p.punto = anillo;
    }
    const auto caja = [&](int nivel) {
      return Rectangulo::Centrado(PuntoRueda(d.centro, radios[nivel], p.theta), cajas[nivel].ancho, cajas[nivel].alto);
    };
    // Box levels are 0 for the glyph, 1 to 3 for degrees, minutes and seconds, 4 for the sign and
    // 5 for "Rx".
    p.glifo = {n + kGlifoPrimerCuerpo, caja(0), c.ColorCuerpo(n)};
    const GradosSigno g = DmsEnSigno(s.verdadera);
    const ColorBGR colorTexto = c.ColorTextoPila(n);
    p.textos.push_back({DosCifras(g.grados, "°"), caja(1), colorTexto});
    p.textos.push_back({DosCifras(g.minutos, "'"), caja(2), colorTexto});
    p.textos.push_back({DosCifras(g.segundos, "\""), caja(3), colorTexto});
    p.signo = {s.signo, caja(4), c.ColorSignoEnPila(s.signo, n)};
    if (p.retrogrado) p.textos.push_back({"Rx", caja(5), kGranate});
    d.pilas.push_back(std::move(p));
  }
}

// The outer chart's cusps: short lines at their places from the inner
// chart's border, their numbers just beyond, pushed aside where crowded.
void DisenarCuspidesExternas(DisenoRueda& d, const AnillosRueda& a, const chart::InfoCasas& cuspides, double rho,
                             const MedidasTexto& m) {
  // Lines run between the outer cusp radii. The numbers are spread and then placed by the same
  // index j, which assumes d.cuspidesExternas starts empty.
  std::vector<ElementoAnillo> numeros;
  for (int i = 1; i <= 12; ++i) {
    if (!CuspideValida(cuspides, i)) continue;
    const double theta = AnguloPantalla(rho, cuspides[i].Longitud);
    CuspideExterna k;
    k.linea = {PuntoRueda(d.centro, d.radios.cuspideExternaDesde, theta),
               PuntoRueda(d.centro, d.radios.cuspideExternaHasta, theta)};
    k.numero.texto = std::to_string(i);
    k.numero.color = kAzulMarino;
    d.cuspidesExternas.push_back(k);
    numeros.push_back({theta, theta, a.mitadNumeroExterno, a.mitadNumeroExterno});
  }
  EspaciarElementos(numeros, 0);
  for (std::size_t j = 0; j < numeros.size(); ++j) {
    d.cuspidesExternas[j].numero.caja = Rectangulo::Centrado(
        PuntoRueda(d.centro, d.radios.numeroCuspideExterna, numeros[j].mostrada), m.anchoNumero, m.altoNumero);
  }
}

}  // namespace

// The glyph and sign boxes come first, then one box per text, including "Rx" when it is present.
std::vector<Rectangulo> PilaCuerpo::Cajas() const {
  std::vector<Rectangulo> cajas = {glifo.caja, signo.caja};
  for (const TextoRueda& t : textos) cajas.push_back(t.caja);
  return cajas;
}

ColorBGR ColorVector(int aspecto) {
  constexpr ColorBGR kAzul = 16711680, kVerdeBosque = 2263842, kRojo = 255, kVerde = 32768;
  constexpr ColorBGR tabla[chart::kNumAspectos] = {kAzul, kVerdeBosque, kAzul, kRojo,  kAzul,  kVerde, kRojo,
                                                  kVerde, kAzul,       kRojo, kAzul, kVerde, kRojo};
  // Any kind outside the table gets the same colour as kind 1.
  return (aspecto >= 0 && aspecto < chart::kNumAspectos) ? tabla[aspecto] : kVerdeBosque;
}

// Each box carries the ring it must stay within and a readable name. Cusp labels go in the cusp
// ring, house numbers in the number ring, and each stack's boxes in its own stack ring.
std::vector<CajaEnAnillo> DisenoRueda::CajasColocadas() const {
  std::vector<CajaEnAnillo> cajas;
  for (const CuspideRueda& k : cuspides) {
    const std::string que = "cúspide " + std::to_string(k.numero);
    cajas.push_back({k.signo.caja, radios.anilloCuspides, que + " (signo)"});
    for (const TextoRueda* t : {&k.grados, &k.minutos, &k.segundos}) {
      cajas.push_back({t->caja, radios.anilloCuspides, que + " " + t->texto});
    }
  }
  for (const TextoRueda& t : numerosCasa) cajas.push_back({t.caja, radios.anilloNumeros, "casa " + t.texto});
  for (const PilaCuerpo& p : pilas) {
    const Anillo& anillo = p.externa ? radios.anilloPilaExterna : radios.anilloPila;
    const std::string que = (p.externa ? "cuerpo exterior " : "cuerpo ") + std::to_string(p.cuerpo);
    cajas.push_back({p.glifo.caja, anillo, que + " (glifo)"});
    for (const TextoRueda& t : p.textos) cajas.push_back({t.caja, anillo, que + " " + t.texto});
    cajas.push_back({p.signo.caja, anillo, que + " (signo)"});
  }
  for (const CuspideExterna& k : cuspidesExternas) {
    cajas.push_back({k.numero.caja, radios.anilloNumerosExternos, "cúspide exterior " + k.numero.texto});
  }
  return cajas;
}

DisenoRueda DisenarRueda(const Rectangulo& area, const TRuedaConfig& c, const EntradaRueda& e,
                         const MedidasTexto& m) {
  DisenoRueda d;
  if (!(area.ancho > 0) || !(area.alto > 0)) return d;
  // Half the smaller side, rounded down: a 301 by 200 area gives 100. A result of 0 leaves the
  // drawing marked not drawable.
  const double mitad = std::floor(0.5 * std::min(area.ancho, area.alto));
  if (mitad <= 0) return d;
  d.dibujable = true;
  d.centro = {area.x + area.ancho / 2, area.y + area.alto / 2};
  d.base = RadioBase(c, mitad, e.doble);
  const AnillosRueda anillos = DistribuirAnillos(c, mitad, e.doble, m);
  d.radios = anillos.radios;
  d.cabe = anillos.cabe;
  // A zero or negative chord thickness from the settings becomes 1.
  d.grosorCuerda = c.GrosorCuerda > 0 ? c.GrosorCuerda : 1;
  // The rotation comes only from the inner chart's cusps. Without it the background is drawn at
  // rho 0 and nothing else follows.
  if (e.interna != nullptr) d.rotacion = Rotacion(CuspidesDe(*e.interna, e.internaAscensional));
  const double rho = d.rotacion.value_or(0.0);
  DisenarFondo(d, c, rho);
  if (!d.rotacion) return d;

  const chart::TCartaData& interna = *e.interna;
  const chart::InfoCasas& cuspides = CuspidesDe(interna, e.internaAscensional);
  DisenarCuspides(d, anillos, cuspides, rho, m);
  // Cusps are drawn even for a chart that is not computed; bodies and vectors are not.
  if (!chart::CartaCalculada(interna)) return d;

  d.separacionInterna = anillos.separacionPila;
  const SlotsGlifos slots =
      SpreadGlyphs(interna, e.internaAscensional, ModoEspaciado::Grupos, d.separacionInterna, Mc(cuspides));
  d.vectores = DisenarVectores(d, e, slots, rho);
  // Inner connectors end at the house circle.
  DisenarPilas(d, c, slots, rho, {d.radios.pila, d.radios.anilloPila, false, c.ConectorGroupEpsDeg, d.radios.casas},
               m);

  if (!e.doble || e.externa == nullptr) return d;
  const chart::InfoCasas& externas = CuspidesDe(*e.externa, e.externaAscensional);
  // The outer cusps must produce a rotation of their own, yet they are drawn at the inner rho, so
  // both charts share the inner chart's orientation.
  if (!Rotacion(externas)) return d;
  DisenarCuspidesExternas(d, anillos, externas, rho, m);
  if (!chart::CartaCalculada(*e.externa)) return d;
  d.separacionExterna = anillos.separacionPilaExterna;
  const SlotsGlifos externos =
      SpreadGlyphs(*e.externa, e.externaAscensional, ModoEspaciado::Pares, d.separacionExterna, Mc(externas));
  DisenarPilas(d, c, externos, rho,
               {d.radios.pilaExterna, d.radios.anilloPilaExterna, true, c.ConectorGroupEpsDegExt, d.bandaExterior}, m);
  return d;
}

}  // namespace caelumetra::wheel
