// Dispositors, their control of the vectors and the rulership table on a
// chart placed by hand, checked against the rulership table of the method
// worked out here: domiciles Sol Leo, Luna Cancer, Mercurio Geminis and
// Virgo, Venus Tauro and Libra, Marte Aries, Jupiter Sagitario, Saturno
// Capricornio, Urano Acuario, Neptuno Piscis, Pluton Escorpio, Nodo
// Sagitario, Fortuna Virgo.

#include <gtest/gtest.h>

#include "reports/control_dispositores.h"
#include "reports/dispositores.h"
#include "chart/tipos_vector.h"
#include "reports/regencias.h"
#include "tests/reports/carta_prueba.h"

namespace caelumetra::reports {
namespace {

enum { SOL = 1, LUNA, MERCURIO, VENUS, MARTE, JUPITER, SATURNO, URANO, NEPTUNO, PLUTON, NODO, FORTUNA };
enum { ARI, TAU, GEM, CAN, LEO, VIR, LIB, SCO, SAG, CAP, ACU, PIS };

//                               So  Lu   Me   Ve   Ma  Ju   Sa   Ur   Ne  Pl   No   Fo
constexpr double kLongitudes[12] = {12, 250, 160, 200, 45, 290, 102, 330, 75, 135, 225, 350};
constexpr double kOblicuas[12] = {10, 250, 160, 200, 14, 290, 132, 330, 75, 135, 225, 350};

chart::TCartaData Carta() {
  chart::TCartaData c = pruebas::CartaAMano(kLongitudes, kOblicuas);
  c.Planetas[MERCURIO].Retrogrado = 1;
  return c;
}

TEST(Dispositores, RegentesDelSignoDeCadaCuerpo) {
  const auto filas = FilasDispositores(Carta());
  struct Caso {
    int cuerpo, signo, primero, segundo;
    const char* grado;
  } casos[] = {
      {SOL, ARI, MARTE, 0, "12° 00' 00\""},
      {LUNA, SAG, JUPITER, NODO, "10° 00' 00\""},
      {MERCURIO, VIR, MERCURIO, FORTUNA, "10° 00' 00\" Rx"},  // two dispositors; retrograde
      {SATURNO, CAN, LUNA, 0, "12° 00' 00\""},
      {URANO, PIS, NEPTUNO, 0, "00° 00' 00\""},
      {NODO, SCO, PLUTON, 0, "15° 00' 00\""},
  };
  for (const Caso& c : casos) {
    const TFilaDisp& f = filas[c.cuerpo - 1];
    EXPECT_TRUE(f.Lleno);
    EXPECT_EQ(f.Signo, c.signo) << c.cuerpo;
    EXPECT_EQ(f.Dispositor1, c.primero) << c.cuerpo;
    EXPECT_EQ(f.Dispositor2, c.segundo) << c.cuerpo;
    EXPECT_EQ(f.NumDispositores, c.segundo ? 2 : 1) << c.cuerpo;
    EXPECT_EQ(f.Grado, c.grado) << c.cuerpo;
  }
  EXPECT_EQ(GradoSinRetrogrado(filas[MERCURIO - 1]), "10° 00' 00\"");
  EXPECT_FALSE(FilasDispositores(chart::TCartaData{})[0].Lleno);
}

const TFilaComp* Fila(const std::vector<TFilaComp>& filas, int a, int b, int angulo) {
  for (const TFilaComp& f : filas) {
    const TMediaComp& m = f.Ecliptica.Lleno ? f.Ecliptica : f.Ascensional;
    if (m.Tipo1 == 0 && m.Numero1 == a && m.Tipo2 == 0 && m.Numero2 == b && m.Angulo == angulo) return &f;
  }
  return nullptr;
}

TEST(ControlPorDispositores, UnDispositorIntermedioLlevaLaCuadraturaEclipticaAlMarcoAscensional) {
  const auto filas = FilasControlDispositores(Carta(), pruebas::Orbes(3, 3, 2.5));
  // Sol-Saturno square: no square in oblique ascension (122°), but Marte,
  // ruler of Aries, lies between them there (14°) at 118° from Saturno.
  const TFilaComp* f = Fila(filas, SOL, SATURNO, 90);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Ecliptica.Lleno);
  EXPECT_TRUE(f->PorDispositor);
  EXPECT_EQ(f->Ascensional.Numero1, MARTE);
  EXPECT_EQ(f->Ascensional.Numero2, SATURNO);
  EXPECT_EQ(f->Ascensional.Angulo, 120);
  EXPECT_NEAR(f->Ascensional.Desviacion, 2.0, 1e-4);
  // The Sol-Saturno trine of the ascensional frame alone: no ecliptic half.
  const TFilaComp* trigono = Fila(filas, SOL, SATURNO, 120);
  ASSERT_NE(trigono, nullptr);
  EXPECT_FALSE(trigono->Ecliptica.Lleno);
  EXPECT_FALSE(trigono->PorDispositor);
  // Conjunctions are never carried by a dispositor.
  for (const TFilaComp& r : filas) {
    if (r.Ecliptica.Lleno && r.Ecliptica.Aspecto == 0) EXPECT_FALSE(r.PorDispositor);
  }
  // Rows in order of end 1, then end 2 (cusps after bodies), then angle.
  for (std::size_t i = 1; i < filas.size(); ++i) {
    auto clave = [](const TFilaComp& r) {
      const TMediaComp& m = r.Ecliptica.Lleno ? r.Ecliptica : r.Ascensional;
      return m.Numero1 * 200000LL + (m.Numero2 + (m.Tipo2 ? 500 : 0)) * 200LL + m.Angulo;
    };
    EXPECT_LE(clave(filas[i - 1]), clave(filas[i]));
  }
}

TEST(ControlPorDispositores, CartaRealSinFilasRepetidas) {
  const chart::TCartaData c = pruebas::CartaCalculada(1961, 8, 5, 5, 24, 21.3, 157.86);
  const auto filas = FilasControlDispositores(c, chart::ToleranciasPorDefecto());
  ASSERT_FALSE(filas.empty());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    for (std::size_t j = i + 1; j < filas.size(); ++j) {
      const TMediaComp& a = filas[i].Ecliptica.Lleno ? filas[i].Ecliptica : filas[i].Ascensional;
      const TMediaComp& b = filas[j].Ecliptica.Lleno ? filas[j].Ecliptica : filas[j].Ascensional;
      if (filas[i].PorDispositor || filas[j].PorDispositor) continue;
      EXPECT_FALSE(a.Numero1 == b.Numero1 && a.Tipo2 == b.Tipo2 && a.Numero2 == b.Numero2 && a.Angulo == b.Angulo);
    }
  }
}

// When end 2 rules end 1's sign (Einstein's Neptune rules his Pisces Sun),
// that dispositor would "stand in" for end 1 and face itself: no point is
// in aspect with itself, so the search goes on to the other dispositors.
TEST(ControlPorDispositores, UnPuntoNuncaFormaVectorConsigoMismo) {
  const chart::TCartaData c = pruebas::CartaCalculada(1879, 3, 14, 10, 50, 48.4, -9.99);
  const chart::RecTolerancias orbes = chart::ToleranciasPorDefecto();
  int encontrados = 0;
  for (int b = 1; b <= 12; ++b) {
    for (int e = 1; e <= 24; ++e) {
      if (e == b) continue;
      const bool cuspide = e > 12;
      for (int k = 0; k < chart::kNumAspectos; ++k) {
        const ResultadoDispositor r = BuscarPorDispositor(c, orbes, k, b, cuspide, cuspide ? e - 12 : e);
        if (!r.encontrado) continue;
        ++encontrados;
        EXPECT_FALSE(r.tipo1 == r.tipo2 && r.numero1 == r.numero2) << b << "-" << e << " " << k;
      }
    }
  }
  EXPECT_GT(encontrados, 0);
}

TEST(Regencias, FilasDeCuerposYCasasEnAmbosMarcos) {
  const TablaRegencias e = ContenidoRegencias(Carta(), pruebas::Orbes(3, 3, 2.5), false);
  ASSERT_TRUE(e.completa);
  EXPECT_EQ(e.marco, "Natal Ecliptica");
  const TRegenciasPrintRow& sol = e.filas[SOL - 1];
  EXPECT_EQ(sol.Celdas[kRegPlaneta], SOL);
  EXPECT_EQ(sol.Celdas[kRegSigno], ARI);
  EXPECT_EQ(sol.Celdas[kRegDignidad], 40);  // exaltation
  EXPECT_EQ(sol.CasasRegidas, "5");         // Leo on cusp 5
  EXPECT_EQ(sol.CasaOcupada, "1");
  EXPECT_EQ(sol.Celdas[kRegDecanato], LEO);
  EXPECT_EQ(sol.Celdas[kRegIntencion], FORTUNA);
  EXPECT_EQ(sol.Celdas[kRegEjecucion], MARTE);
  EXPECT_EQ(sol.NumeroCasa, "1");
  EXPECT_EQ(sol.Celdas[kRegSignoCuspide], ARI);
  EXPECT_EQ(sol.Celdas[kRegCoRegente], -1);
  EXPECT_EQ(sol.Celdas[kRegDecanatoCuspide], ARI);
  EXPECT_EQ(sol.Celdas[kRegIntencionCuspide], FORTUNA);
  EXPECT_EQ(sol.Celdas[kRegEjecucionCuspide], SOL);
  const TRegenciasPrintRow& mercurio = e.filas[MERCURIO - 1];
  EXPECT_EQ(mercurio.Celdas[kRegDignidad], 38);  // domicile
  EXPECT_EQ(mercurio.CasasRegidas, "3, 6");
  EXPECT_EQ(mercurio.CasaOcupada, "6");
  EXPECT_EQ(e.filas[MARTE - 1].Celdas[kRegDignidad], 41);    // fall in Tauro
  EXPECT_EQ(e.filas[SATURNO - 1].Celdas[kRegDignidad], 39);  // exile in Cancer
  EXPECT_EQ(e.filas[URANO - 1].Celdas[kRegDignidad], -1);    // peregrine

  // The ascensional frame takes signs and decanates from the oblique
  // ascensions (Saturno at 132°) and the houses from the ascensional cusps.
  const TablaRegencias a = ContenidoRegencias(Carta(), pruebas::Orbes(3, 3, 2.5), true);
  EXPECT_EQ(a.marco, "Natal Ascensional");
  const TRegenciasPrintRow& saturno = a.filas[SATURNO - 1];
  EXPECT_EQ(saturno.Celdas[kRegSigno], LEO);
  EXPECT_EQ(saturno.Celdas[kRegDignidad], -1);  // peregrine in Leo
  EXPECT_EQ(saturno.Celdas[kRegDecanato], SAG);
  EXPECT_EQ(saturno.CasaOcupada, "5");

  EXPECT_FALSE(ContenidoRegencias(chart::TCartaData{}, pruebas::Orbes(3, 3, 2.5), false).completa);
}

}  // namespace
}  // namespace caelumetra::reports
