// The wheel's rings and the labels placed in them, measured with geometry
// written here: the distance from the centre to a box's nearest point and
// farthest corner, and two boxes meeting when they overlap in x and in y.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/fecha_hora.h"
#include "chart/calculo_carta.h"
#include "chart/tipos_vector.h"
#include "database/cargar_carta.h"
#include "tests/wheel/carta_sintetica.h"
#include "timing/calcular_direcciones.h"
#include "wheel/anillos_rueda.h"
#include "wheel/diseno_rueda.h"
#include "wheel/distribucion_vista.h"

namespace caelumetra::wheel {
namespace {

// The sizes the painter measures with the default settings' fonts (glyphs
// at 13 pt, degree texts in Arial Narrow 8 pt, outer cusp numbers at 9 pt).
MedidasTexto Medidas() {
  MedidasTexto m;
  m.anchoGlifo = 15;
  m.altoGlifo = 19;
  m.anchoDms = 16.5;
  m.altoDms = 10;
  m.anchoRx = 13.5;
  m.anchoNumero = 17.5;
  m.altoNumero = 11;
  return m;
}

double DistanciaCercana(const Rectangulo& r, Punto c) {
  const double dx = std::max({r.x - c.x, 0.0, c.x - (r.x + r.ancho)});
  const double dy = std::max({r.y - c.y, 0.0, c.y - (r.y + r.alto)});
  return std::hypot(dx, dy);
}

double DistanciaLejana(const Rectangulo& r, Punto c) {
  const double dx = std::max(std::abs(r.x - c.x), std::abs(r.x + r.ancho - c.x));
  const double dy = std::max(std::abs(r.y - c.y), std::abs(r.y + r.alto - c.y));
  return std::hypot(dx, dy);
}

bool SeSolapan(const Rectangulo& a, const Rectangulo& b) {
  const double x = std::min(a.x + a.ancho, b.x + b.ancho) - std::max(a.x, b.x);
  const double y = std::min(a.y + a.alto, b.y + b.alto) - std::max(a.y, b.y);
  return x > 1e-9 && y > 1e-9;
}

// No two labels meet and each keeps within its ring; the rings are nested
// without overlap, the vector circle keeps 30 % of the inner chart and a
// double wheel's inner chart 55 % of the whole.
void RevisarDiseno(const DisenoRueda& d, bool doble, double mitad) {
  ASSERT_TRUE(d.cabe);
  const RadiosRueda& r = d.radios;
  EXPECT_GE(r.centro, 0.30 * r.borde2 - 1e-6);
  if (doble) {
    EXPECT_GE(r.borde2, 0.55 * mitad - 1e-6);
    EXPECT_LE(r.anilloPilaExterna.exterior, mitad + 1e-6);
    EXPECT_LE(r.borde2, r.anilloNumerosExternos.interior);
    EXPECT_LE(r.anilloNumerosExternos.exterior, r.anilloPilaExterna.interior);
  }
  EXPECT_LE(r.centro, r.anilloNumeros.interior);
  EXPECT_LE(r.anilloNumeros.exterior, r.anilloPila.interior);
  EXPECT_LE(r.anilloPila.exterior, r.anilloCuspides.interior);
  EXPECT_LE(r.anilloCuspides.exterior, r.borde1);
  const std::vector<CajaEnAnillo> cajas = d.CajasColocadas();
  for (const CajaEnAnillo& c : cajas) {
    EXPECT_GE(DistanciaCercana(c.caja, d.centro), c.anillo.interior - 1e-6) << c.que;
    EXPECT_LE(DistanciaLejana(c.caja, d.centro), c.anillo.exterior + 1e-6) << c.que;
  }
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    for (std::size_t j = i + 1; j < cajas.size(); ++j) {
      EXPECT_FALSE(SeSolapan(cajas[i].caja, cajas[j].caja)) << cajas[i].que << " y " << cajas[j].que;
    }
  }
}

struct Par {
  std::string nombre;
  timing::TCalculoCarta calculo;
};

// The twelve charts of the sample file, each with its transits of the
// March equinox of 2024 at the birth place outside.
const std::vector<Par>& Muestras() {
  static const std::vector<Par> pares = [] {
    std::vector<Par> v;
    for (int id = 1; id <= 12; ++id) {
      Par p;
      chart::TCartaData entrada;
      std::string mensaje;
      EXPECT_TRUE(database::CargarCartaDeArchivo(id, CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", entrada, mensaje))
          << mensaje;
      EXPECT_TRUE(chart::CalcularCarta(entrada, p.calculo.Natal).ok);
      p.calculo.MomentoTransito = *base::CodificarFechaHora({2024, 3, 20, 3, 6, 0, 0});
      p.calculo.LatitudTransito = entrada.Latitud;
      p.calculo.LongitudTransito = entrada.Longitud;
      timing::CalcularDirecciones(p.calculo, false);
      p.nombre = "carta " + std::to_string(id);
      v.push_back(std::move(p));
    }
    return v;
  }();
  return pares;
}

// Six bodies within 8 degrees, near 45 degrees of the Ascendant where a
// stack's boxes need the most room, the rest spread round the wheel.
chart::TCartaData Stellium() {
  return prueba::CartaSintetica(100, {{1, 143}, {2, 144.5}, {3, 146}, {4, 147.6}, {5, 149.3}, {6, 151},
                                      {7, 250}, {8, 20}, {9, 300}, {10, 330}, {11, 60}, {12, 210}});
}

// The side panel's blocks as the painter measures them for a chart with
// its bodies: heading, password, emotions, the three counts; outside, the
// outer heading and cusps; the dispositor table.
std::vector<BloqueVista> BloquesPanel(bool doble) {
  std::vector<BloqueVista> b = {{231, 191}, {117, 102}, {120, 102}, {230, 92}, {230, 74}, {228, 92}};
  if (doble) {
    b.push_back({290, 191, LadoBloque::Derecha});
    b.push_back({230, 136, LadoBloque::Derecha});
  }
  b.push_back({150, 237, LadoBloque::Derecha, true});
  return b;
}

struct Tamano {
  const char* nombre;
  double ancho, alto;
};
constexpr Tamano kTamanos[] = {{"1366x768", 1366, 768}, {"1920x1080", 1920, 1080}, {"1000x1000", 1000, 1000}};

// The wheel's square where the view puts it beside or above the panel.
Rectangulo AreaDeRueda(const Tamano& t, bool doble, const TRuedaConfig& c) {
  EntradaVista e;
  e.ancho = t.ancho;
  e.alto = t.alto;
  e.bloques = BloquesPanel(doble);
  e.ladoMinimo = LadoMinimoRueda(c, doble, Medidas());
  return DistribuirVista(e).rueda;
}

TEST(AnillosRueda, MuestrasYStelliumSinEtiquetasEncimadas) {
  const TRuedaConfig c;
  const chart::TCartaData stellium = Stellium();
  for (const bool doble : {false, true}) {
    for (const Tamano& t : kTamanos) {
      const Rectangulo area = AreaDeRueda(t, doble, c);
      const auto revisar = [&](const std::string& que, const chart::TCartaData& interna,
                               const chart::TCartaData& externa) {
        SCOPED_TRACE(que + (doble ? " doble " : " simple ") + t.nombre);
        EntradaRueda e;
        e.interna = &interna;
        e.externa = &externa;
        e.doble = doble;
        e.filtro.fill(true);
        e.tolerancias = chart::ToleranciasPorDefecto();
        const DisenoRueda d = DisenarRueda(area, c, e, Medidas());
        EXPECT_EQ(d.pilas.size(), doble ? 24u : 12u);
        RevisarDiseno(d, doble, std::floor(area.ancho / 2));
      };
      for (const Par& p : Muestras()) revisar(p.nombre, p.calculo.Natal, p.calculo.Transito);
      revisar("stellium", stellium, stellium);
      revisar("stellium fuera", Muestras()[0].calculo.Natal, stellium);
    }
  }
}

TEST(AnillosRueda, ConSitioLosAnillosSonLosDeLosAjustes) {
  // A large wheel: every ring as the per-mille settings put it, the single
  // wheel's border at 88 % of the half side.
  TRuedaConfig c;
  for (const int centro : {230, 300}) {
    c.PosCentro = centro;
    c.PosNumCasa = centro + 50;
    const AnillosRueda simple = DistribuirAnillos(c, 2000, false, Medidas());
    EXPECT_TRUE(simple.cabe);
    const double b = 2000 * 880.0 / 720.0;
    EXPECT_NEAR(simple.radios.borde2, 1760, 1e-6);
    EXPECT_NEAR(simple.radios.centro, centro / 1000.0 * b, 1e-6);
    EXPECT_NEAR(simple.radios.numeros, (centro + 50) / 1000.0 * b, 1e-6);
    EXPECT_NEAR(simple.radios.casas, 0.660 * b, 1e-6);
    EXPECT_NEAR(simple.radios.borde1, 0.710 * b, 1e-6);
    const AnillosRueda doble = DistribuirAnillos(c, 2000, true, Medidas());
    EXPECT_NEAR(doble.radios.borde2, 0.720 * 2000, 1e-6);
    EXPECT_NEAR(doble.radios.centro, centro / 1000.0 * 2000, 1e-6);
  }
  // A vector circle set beyond the house numbers' circle leaves the numbers
  // the room they need outside it.
  c.PosCentro = 300;
  c.PosNumCasa = 280;
  const RadiosRueda cruzados = DistribuirAnillos(c, 2000, false, Medidas()).radios;
  EXPECT_GT(cruzados.numeros, cruzados.centro + 20);

  // The preferred stack radii are the settings' shares of the stack's ring.
  c = TRuedaConfig{};
  const RadiosRueda r = DistribuirAnillos(c, 2000, false, Medidas()).radios;
  const double b = 2000 * 880.0 / 720.0;
  EXPECT_NEAR(r.pila[0], 0.610 * b - 4, 1e-6);
  EXPECT_NEAR(r.pila[5], 0.300 * b - 4, 1e-6);
}

TEST(AnillosRueda, AlEstrecharseCadaAnilloGuardaSuSitio) {
  // At the least side each ring has what its labels need; the vector circle
  // and the inner chart keep their shares; one unit less and they do not fit.
  const TRuedaConfig c;
  for (const bool doble : {false, true}) {
    SCOPED_TRACE(doble);
    const double lado = LadoMinimoRueda(c, doble, Medidas());
    const AnillosRueda a = DistribuirAnillos(c, lado / 2, doble, Medidas());
    EXPECT_TRUE(a.cabe);
    EXPECT_FALSE(DistribuirAnillos(c, lado / 2 - 1, doble, Medidas()).cabe);
    EXPECT_EQ(std::fmod(lado, 2.0), 0.0);
    EXPECT_GE(a.radios.centro, 0.30 * a.radios.borde2 - 1e-6);
    // Twelve stacks fit round each ring.
    EXPECT_LE(12 * a.separacionPila, 360);
    if (doble) {
      EXPECT_GE(a.radios.borde2, 0.55 * lado / 2 - 1e-6);
      EXPECT_LE(12 * a.separacionPilaExterna, 360);
    }
  }
  // Larger texts need a larger wheel.
  MedidasTexto grandes = Medidas();
  grandes.anchoDms *= 1.5;
  grandes.altoDms *= 1.5;
  EXPECT_GT(LadoMinimoRueda(c, true, grandes), LadoMinimoRueda(c, true, Medidas()));
}

TEST(AnillosRueda, PilaDentroDeSuAnilloEnTodaDireccion) {
  // Along every ray the levels clear each other and stay in the ring, as
  // near the preferred radii as that allows; the stack runs outwards from
  // the glyph when the preferred radii grow.
  const CajasPila cajas = CajasDePila(Medidas());
  const Anillo anillo{100, 250};
  const double haciaDentro[kNivelesPila] = {240, 210, 190, 170, 150, 130};
  const double haciaFuera[kNivelesPila] = {110, 130, 150, 170, 190, 240};
  for (const auto* preferidos : {&haciaDentro, &haciaFuera}) {
    for (int grado = 0; grado < 360; grado += 7) {
      SCOPED_TRACE(grado);
      const std::array<double, kNivelesPila> r = RadiosDePila(cajas, *preferidos, anillo, grado);
      std::vector<Rectangulo> niveles;
      for (int i = 0; i < kNivelesPila; ++i) {
        const double rad = grado * std::numbers::pi / 180;
        niveles.push_back(Rectangulo::Centrado({r[i] * std::cos(rad), -r[i] * std::sin(rad)}, cajas[i].ancho,
                                               cajas[i].alto));
        EXPECT_GE(DistanciaCercana(niveles.back(), {0, 0}), anillo.interior - 1e-6) << i;
        EXPECT_LE(DistanciaLejana(niveles.back(), {0, 0}), anillo.exterior + 1e-6) << i;
        if (i > 0) {
          EXPECT_EQ(r[i] > r[i - 1], preferidos == &haciaFuera) << i;
        }
      }
      for (std::size_t i = 0; i < niveles.size(); ++i) {
        for (std::size_t j = i + 1; j < niveles.size(); ++j) EXPECT_FALSE(SeSolapan(niveles[i], niveles[j]));
      }
    }
  }
  // A ring with room to spare keeps the preferred radii along a vertical
  // ray, where the boxes need only their heights.
  const std::array<double, kNivelesPila> r = RadiosDePila(cajas, haciaDentro, anillo, 90);
  for (int i = 0; i < kNivelesPila; ++i) EXPECT_NEAR(r[i], haciaDentro[i], 1e-9) << i;
}

}  // namespace
}  // namespace caelumetra::wheel
