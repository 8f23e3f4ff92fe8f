// The drawn detail of a vector table cell, checked by its pixels: the kind in
// its colour, dignity marks, titles, frame, the lists of synergy in one or two
// columns, and nothing outside the given area. Screenshots go to the
// captures folder for review.

#include "reports/ui/rejilla_detalle_vector.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include "chart/tipos_vector.h"
#include "reports/ui/glifos_informe.h"
#include "tests/reports/carta_prueba.h"

namespace caelumetra::reports::ui {
namespace {

const QColor kAzul(0, 0, 255);
const QColor kRojo(255, 0, 0);
const QColor kVerdeBosque(34, 139, 34);
const QColor kVerde(0, 128, 0);

// True when the pixel is the colour laid over white with at least half its
// strength: glyphs and text are antialiased, so thin strokes hold few pure
// pixels, while a different colour never lies on that blend.
bool DeColor(const QColor& p, const QColor& c) {
  const int pc[3] = {p.red(), p.green(), p.blue()};
  const int cc[3] = {c.red(), c.green(), c.blue()};
  int canal = 0;
  for (int i = 1; i < 3; ++i) {
    if (cc[i] < cc[canal]) canal = i;
  }
  const double alfa = (255.0 - pc[canal]) / (255.0 - cc[canal]);
  if (alfa < 0.45 || alfa > 1.05) return false;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(pc[i] - (255.0 - alfa * (255 - cc[i]))) > 14) return false;
  }
  return true;
}

int Contar(const QImage& img, const QRect& r, const QColor& c) {
  int n = 0;
  const QRect dentro = r.intersected(img.rect());
  for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
    for (int x = dentro.left(); x <= dentro.right(); ++x) n += DeColor(img.pixelColor(x, y), c) ? 1 : 0;
  }
  return n;
}

// Pixels of exactly that colour.
int ContarExacto(const QImage& img, const QRect& r, const QColor& c) {
  int n = 0;
  const QRect dentro = r.intersected(img.rect());
  for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
    for (int x = dentro.left(); x <= dentro.right(); ++x) n += img.pixelColor(x, y) == c ? 1 : 0;
  }
  return n;
}

// The image filled with a colour the grid never uses, the detail painted in `area`.
QImage Pintar(const DetalleVector& d, const QRect& area, const QSize& tam) {
  QImage img(tam, QImage::Format_RGB32);
  img.fill(Qt::magenta);
  QPainter p(&img);
  PintarDetalleVector(p, area, d, OpcionesGlifosInforme());
  return img;
}

void Guardar(const QImage& img, const char* nombre) {
  QDir().mkpath(CAELUMETRA_CAPTURAS);
  img.save(QString(CAELUMETRA_CAPTURAS) + "/" + nombre + ".png");
}

// An end placed by hand: a body in one sign in both frames.
TDetExtremo Extremo(int punto, int signo, int dignidad) {
  TDetExtremo e;
  e.Punto = punto;
  e.EsCuerpo = punto <= 12;
  e.SignoEcliptico = e.SignoAscensional = signo;
  e.DignidadEcliptica = e.DignidadAscensional = dignidad;
  e.RegidasEcliptica = e.RegidasAscensional = "3";
  e.OcupadaEcliptica = e.OcupadaAscensional = 4;
  e.RegentesEclipticos = chart::RegentesDeSigno(signo);
  return e;
}

// A natal detail whose ecliptic block joins the two ends with `aspecto`.
DetalleVector Natal(int aspecto, TDetExtremo e1, TDetExtremo e2) {
  DetalleVector d;
  d.titulos = {"Natal Ecliptico", "Natal Ascensional", "Movimiento Planetario"};
  d.ecliptico = {true, aspecto, "120° 30' 00\"", 0.5L, std::move(e1), std::move(e2), false, false, false};
  return d;
}

// Venus and Saturno in Gemini: no dignity, an air sign drawn in olive, so
// the only strong colour of the vector line is the kind's.
TEST(RejillaDetalleVector, ElTipoEnSuColorDeDetalle) {
  struct Caso {
    int aspecto;
    QColor color;
  };
  const Caso casos[] = {{0, kAzul}, {4, kAzul}, {8, kAzul}, {3, kRojo}, {6, kRojo},
                        {12, kRojo}, {1, kVerdeBosque}, {2, kVerdeBosque}, {10, kVerdeBosque}};
  const QRect area(0, 0, 260, 600);
  const int fila1 = AlturasFilasDetalle(area.height())[0];
  const QRect lineaVector(0, fila1, area.width(), 6 + 20 + 1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aspecto);
    const QImage img = Pintar(Natal(c.aspecto, Extremo(4, 2, 0), Extremo(7, 2, 0)), area, area.size());
    EXPECT_GT(Contar(img, lineaVector, c.color), 5);
    for (const QColor& otro : {kAzul, kRojo, kVerdeBosque}) {
      if (otro == c.color) continue;
      EXPECT_EQ(Contar(img, lineaVector, otro), 0) << otro.name().toStdString();
    }
  }
}

TEST(RejillaDetalleVector, MarcaDeDignidadDelCuerpo) {
  // Sol in Leo at home (green mark), in Acuario in exile (red mark), in
  // Geminis without a mark; a blue trine, Saturno in Geminis.
  struct Caso {
    int signo, dignidad;
    bool verde, rojo;
  };
  const Caso casos[] = {{10, 3, false, true}, {2, 0, false, false}, {4, 1, true, true}};
  const QRect area(0, 0, 260, 600);
  const QRect lineaVector(0, AlturasFilasDetalle(area.height())[0], area.width(), 27);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.signo);
    const QImage img = Pintar(Natal(8, Extremo(1, c.signo, c.dignidad), Extremo(7, 2, 0)), area, area.size());
    EXPECT_EQ(Contar(img, lineaVector, kVerde) > 0, c.verde);
    EXPECT_EQ(Contar(img, lineaVector, kRojo) > 0, c.rojo);  // Leo, a fire sign, is itself red
  }
}

TEST(RejillaDetalleVector, AlturasDeFilasSegunElArea) {
  using A = std::array<int, 6>;
  EXPECT_EQ(AlturasFilasDetalle(500), (A{18, 144, 18, 144, 30, 146}));
  EXPECT_EQ(AlturasFilasDetalle(107), (A{18, 13, 18, 13, 30, 15}));
  EXPECT_EQ(AlturasFilasDetalle(106), (A{18, 13, 18, 13, 30, 14}));
  EXPECT_EQ(AlturasFilasDetalle(60), (A{18, 13, 18, 13, 30, 14}));  // too low: a fixed 40 for the content
}

TEST(RejillaDetalleVector, TitulosMarcoYNadaFueraDelArea) {
  const QRect area(30, 40, 260, 600);
  const QImage img = Pintar(Natal(8, Extremo(1, 4, 1), Extremo(13, 0, 0)), area, QSize(340, 700));
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (!area.contains(x, y)) {
        ASSERT_EQ(img.pixelColor(x, y), QColor(Qt::magenta)) << x << "," << y;
      }
    }
  }
  const std::array<int, 6> altos = AlturasFilasDetalle(area.height());
  int tope[6];
  int y = area.top();
  for (int f = 0; f < 6; ++f) {
    tope[f] = y;
    y += altos[f];
  }
  const QColor boton = QGuiApplication::palette().color(QPalette::Button);
  const QColor ventana = QGuiApplication::palette().color(QPalette::Base);
  for (const int f : {0, 2, 4}) {
    EXPECT_EQ(img.pixelColor(area.left() + 3, tope[f] + 3), boton) << f;
    EXPECT_GT(Contar(img, QRect(area.left(), tope[f], area.width(), altos[f]), QColor(0, 0, 128)), 10) << f;
  }
  for (const int f : {1, 3, 5}) EXPECT_EQ(img.pixelColor(area.right() - 3, tope[f] + 3), ventana) << f;

  // The frame around the whole grid and the lines over rows 2 and 4.
  const QColor negro(Qt::black);
  for (int yy = area.top(); yy <= area.bottom(); yy += 7) {
    EXPECT_EQ(img.pixelColor(area.left(), yy), negro) << yy;
    EXPECT_EQ(img.pixelColor(area.right(), yy), negro) << yy;
  }
  for (int xx = area.left(); xx <= area.right(); xx += 7) {
    EXPECT_EQ(img.pixelColor(xx, area.top()), negro) << xx;
    EXPECT_EQ(img.pixelColor(xx, area.bottom()), negro) << xx;
    EXPECT_EQ(img.pixelColor(xx, tope[2]), negro) << xx;
    EXPECT_EQ(img.pixelColor(xx, tope[4]), negro) << xx;
  }
}

TEST(RejillaDetalleVector, TituloDeDosLineasEnteroEnSuFila) {
  DetalleVector d;
  d.titulos = {"Natal Ecliptico", "Natal Ascensional", "Movimiento\r\nPlanetario"};
  const QRect area(0, 0, 260, 400);
  const QImage img = Pintar(d, area, area.size());
  const std::array<int, 6> altos = AlturasFilasDetalle(area.height());
  const int tope = altos[0] + altos[1] + altos[2] + altos[3];
  const int mitad = altos[4] / 2;
  const QColor marino(0, 0, 128);
  EXPECT_GT(Contar(img, QRect(0, tope, area.width(), mitad), marino), 10);
  EXPECT_GT(Contar(img, QRect(0, tope + mitad, area.width(), altos[4] - mitad), marino), 10);
  // Neither line is cut by the row's edges: a cut line leaves dozens of
  // pixels of its strokes on the edge, an ascender touching it a few.
  EXPECT_LT(Contar(img, QRect(0, tope + 1, area.width(), 1), marino), 6);
  EXPECT_LT(Contar(img, QRect(0, tope + altos[4] - 1, area.width(), 1), marino), 6);
}

// A synergy list of n conjunctions (blue) of Sol with the next bodies.
TDetVectorCortoArr Lista(int n) {
  TDetVectorCortoArr l;
  for (int i = 0; i < n; ++i) l.push_back({2 + i % 11, 0, 0.1L * i, 1});
  return l;
}

TEST(RejillaDetalleVector, ListaLargaEnDosColumnas) {
  // Rows 3 and 5 of a 400-px area hold four items of about 22 px.
  const QRect area(0, 0, 260, 400);
  const std::array<int, 6> altos = AlturasFilasDetalle(area.height());
  const int tope3 = altos[0] + altos[1] + altos[2];
  const QRect izquierda(0, tope3, area.width() / 2, altos[3]);
  const QRect derecha(area.width() / 2, tope3, area.width() / 2, altos[3]);
  struct Caso {
    int items;
    bool dosColumnas;
  };
  for (const Caso c : {Caso{3, false}, Caso{4, false}, Caso{5, true}, Caso{8, true}}) {
    SCOPED_TRACE(c.items);
    DetalleVector d;
    d.sinergia = true;
    d.titulos = {"Sinergia", "Carta A", "Carta B"};
    d.listaA = Lista(c.items);
    const QImage img = Pintar(d, area, area.size());
    EXPECT_GT(Contar(img, izquierda, kAzul), 5);
    EXPECT_EQ(Contar(img, derecha, kAzul) > 0, c.dosColumnas);
    // List B is empty: its row stays blank.
    const QRect fila5(1, area.height() - altos[5], area.width() - 2, altos[5] - 1);
    EXPECT_EQ(ContarExacto(img, fila5, QGuiApplication::palette().color(QPalette::Base)),
              fila5.width() * fila5.height());
  }
}

chart::FiltroVector Todo() {
  chart::FiltroVector f;
  f.fill(true);
  return f;
}

// The first cell whose detail shows what `listo` asks for.
template <typename Listo>
DetalleVector PrimeraCelda(const TablaVectores& t, const EntradaDetalle& en, Listo listo) {
  for (int r = 1; r <= kNumPuntosTabla; ++r) {
    for (int k = r + 1; k <= kNumPuntosTabla; ++k) {
      const DetalleVector d = CalcularDetalle(t, en, r, k);
      if (listo(d)) return d;
    }
  }
  return {};
}

struct Cartas {
  chart::TCartaData einstein = pruebas::CartaCalculada(1879, 3, 14, 10, 50, 48.4, -9.99);
  chart::TCartaData transito = pruebas::CartaCalculada(1955, 4, 18, 6, 15, 40.35, 74.67);
  chart::TCartaData curie = pruebas::CartaCalculada(1867, 11, 7, 10, 44, 52.23, -21.01);
};

TEST(RejillaDetalleVector, DetallesDeCartasRealesYCapturas) {
  const Cartas c;
  const QRect area(0, 0, 280, 640);
  EntradaTablaVectores e;
  e.A = &c.einstein;
  e.orbes = chart::ToleranciasPorDefecto();
  e.filtro = Todo();

  // Natal: a pair explained in both frames.
  const TablaVectores simple = ConstruirTablaVectores(e);
  const EntradaDetalle en{&e, &c.einstein, {}, {}, kSinFiltroOrbe};
  const DetalleVector natal = PrimeraCelda(simple, en, [](const DetalleVector& d) {
    return d.ecliptico.mostrar && d.ascensional.mostrar && d.ascensional.extremo1.Punto != d.ascensional.extremo2.Punto;
  });
  ASSERT_TRUE(natal.ecliptico.mostrar);
  const QImage imgNatal = Pintar(natal, area, area.size());
  EXPECT_GT(Contar(imgNatal, area, ColorTipoDetalle(natal.ecliptico.aspecto)), 5);
  Guardar(imgNatal, "detalle_vector_natal");

  // Double: the natal chart against a transit, the cross vector below.
  e.B = &c.transito;
  e.doble = true;
  e.tipoB = 2;
  const TablaVectores doble = ConstruirTablaVectores(e);
  const DetalleVector cruzado =
      PrimeraCelda(doble, en, [](const DetalleVector& d) { return d.movimiento.mostrar && d.ecliptico.mostrar; });
  ASSERT_TRUE(cruzado.movimiento.mostrar);
  const QImage imgDoble = Pintar(cruzado, area, area.size());
  const std::array<int, 6> altos = AlturasFilasDetalle(area.height());
  const QRect fila5(0, area.height() - altos[5], area.width(), 6 + 20 + 1);
  EXPECT_GT(Contar(imgDoble, fila5, ColorTipoDetalle(cruzado.movimiento.aspecto)), 5);
  Guardar(imgDoble, "detalle_vector_doble");

  // Synergy with Curie: the cross vector and the lists of both points.
  e.B = &c.curie;
  e.sinergia = ModoSinergia::VectoresEclipticos;
  const TablaVectores sinergia = ConstruirTablaVectores(e);
  const EntradaDetalle es{&e, &c.einstein, "Einstein, Albert", "Curie, Marie", kSinFiltroOrbe};
  const DetalleVector s = PrimeraCelda(sinergia, es, [](const DetalleVector& d) {
    return d.movimiento.mostrar && d.listaA.size() > 6 && !d.listaB.empty();
  });
  ASSERT_TRUE(s.sinergia);
  ASSERT_TRUE(s.movimiento.mostrar);
  const QImage imgSinergia = Pintar(s, area, area.size());
  Guardar(imgSinergia, "detalle_vector_sinergia");
}

TEST(RejillaDetalleVector, ElControlMuestraYLimpia) {
  RejillaDetalleVector rejilla;
  EXPECT_EQ(rejilla.objectName(), "sgDetAspLat");
  EXPECT_GE(rejilla.minimumWidth(), 240);
  rejilla.resize(260, 560);
  const DetalleVector d = Natal(8, Extremo(4, 2, 0), Extremo(7, 2, 0));
  rejilla.Mostrar(d);
  EXPECT_GT(Contar(rejilla.grab().toImage(), rejilla.rect(), kAzul), 5);
  rejilla.Limpiar({"Sinergia", "A", "B"});
  EXPECT_EQ(rejilla.Detalle().titulos[1], "A");
  EXPECT_FALSE(rejilla.Detalle().ecliptico.mostrar);
  EXPECT_EQ(Contar(rejilla.grab().toImage(), rejilla.rect(), kAzul), 0);
}

}  // namespace
}  // namespace caelumetra::reports::ui
