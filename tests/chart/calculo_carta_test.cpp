// Whole charts against an independent JPL-grade reference: libswe with the
// DE431-based files of Debian's swe-standard-data (its topocentric house
// system is the Polich-Page one the program uses).

#include "chart/calculo_carta.h"

#include <cmath>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "base/angulos.h"
#include "base/calendario.h"
#include "chart/carta_de_instante.h"
#include "chart/casas.h"
#include "base/fecha_hora.h"
#include "chart/tipos_vector.h"
#include "chart/vectores.h"
#include "engine/delta_t.h"

namespace caelumetra::chart {
namespace {

constexpr double kSegundo = 1.0 / 3600;

double Dif(double a, double b) { return std::remainder(a - b, 360.0); }

TCartaData Calculada(const char* utIso, double latitud, double longitudOeste) {
  const auto instante = base::LeerInstanteIso(utIso);
  const auto entrada = CartaDeInstante(*instante.instante, 0, latitud, longitudOeste);
  EXPECT_TRUE(entrada.ok) << entrada.mensaje;
  TCartaData carta;
  CalcularCarta(entrada.carta, carta);
  return carta;
}

class CalculoCarta : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
  static void TearDownTestSuite() { swe_close(); }
};

struct Caso {
  const char* ut;
  double latitud, longitudOeste;
};
constexpr Caso kCasos[] = {
    {"1879-03-14T10:50:03", 48.4, -9.98},    // Ulm
    {"1948-11-14T21:14:00", 51.5, 0.13},     // London
    {"1961-08-05T05:24:00", 21.3, 157.86},   // Honolulu
    {"2024-03-21T03:00:00", -34.6, 58.45},   // Buenos Aires
    {"1700-06-01T12:00:00", 64.1, 21.9},     // Reykjavik: high latitude
    {"2090-12-31T23:59:00", 0.0, -100.0},    // equator
};

TEST_F(CalculoCarta, CasasYCuerposContraLaReferencia) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.ut);
    const TCartaData carta = Calculada(c.ut, c.latitud, c.longitudOeste);
    ASSERT_TRUE(CartaCalculada(carta));
    const double jdUT = static_cast<double>(base::DiaJulianoDeFechaHora(carta.TiempoUniversal));
    double cuspides[13], angulos[10];
    swe_houses(jdUT, c.latitud, -c.longitudOeste, 'T', cuspides, angulos);
    // Sidereal time: IAU 1982 with the short nutation series against the
    // reference's IAU 2006 model; they part by up to about 2" late this century.
    EXPECT_NEAR(Dif(carta.ARMC, angulos[2]), 0, 2.5 * kSegundo);
    for (int i = 1; i <= 12; ++i) EXPECT_NEAR(Dif(carta.CasasEclipticas[i].Longitud, cuspides[i]), 0, 4 * kSegundo) << i;
    EXPECT_NEAR(Dif(carta.Ascendente, angulos[0]), 0, 4 * kSegundo);
    EXPECT_NEAR(Dif(carta.MedioCielo, angulos[1]), 0, 4 * kSegundo);

    // Bodies: the analytical theories against DE431, tolerances per body
    // (VSOP87 and the abridged lunar theory, 1600-2100).
    const struct {
      int cuerpo, swe;
      double tolerancia;
    } kCuerpos[] = {{kSol, SE_SUN, 1.5}, {kLuna, SE_MOON, 15},  {kMercurio, SE_MERCURY, 2}, {kVenus, SE_VENUS, 2},
                    {kMarte, SE_MARS, 4}, {kJupiter, SE_JUPITER, 3}, {kSaturno, SE_SATURN, 3}, {kUrano, SE_URANUS, 5},
                    {kNeptuno, SE_NEPTUNE, 7}, {kPluton, SE_PLUTO, 4}, {kNodo, SE_MEAN_NODE, 1}};
    for (const auto& k : kCuerpos) {
      double x[6];
      char error[256];
      swe_calc(carta.DiaJulianoEfemerides, k.swe, SEFLG_SWIEPH, x, error);
      EXPECT_NEAR(Dif(double(carta.Planetas[k.cuerpo].Longitud), x[0]), 0, k.tolerancia * kSegundo) << k.cuerpo;
    }
  }
}

TEST_F(CalculoCarta, CasasPolaresContraLaReferencia) {
  // The reference's topocentric houses at the same ARMC and obliquity (both
  // exact in single precision, so are the ascensional cusps). Its Ascendant
  // is the degree rising in the east at every latitude, as ours. Inside the
  // polar circles, where the MC would fall more than 180 degrees behind the
  // Ascendant, it swaps the MC with the IC and then cusps 11, 12, 2, 3 with
  // their opposites, and beyond about 72 degrees it does so cusp by cusp;
  // the program keeps the MC at the ARMC's meridian point and every
  // intermediate cusp on the eastern horizon of its pole. The axes are then
  // the same: each cusp is the reference's or its opposite, and up to 70
  // degrees either all five are the reference's or all five are opposite.
  constexpr double kOblicuidad = 23.4375;
  int intercambios = 0;
  for (const double latitud : {66.6, 67.0, 69.65, 70.0, 75.0, 80.0, 85.0, 89.0, 89.9}) {
    for (const double signo : {1.0, -1.0}) {
      const double phi = signo * latitud;
      for (double armc = 0.25; armc < 360; armc += 3.25) {
        InfoCasas ecl, asc;
        CalcularCasas(ecl, asc, armc, kOblicuidad, phi);
        double cuspides[13], angulos[10];
        swe_houses_armc(armc, phi, kOblicuidad, 'T', cuspides, angulos);
        SCOPED_TRACE(testing::Message() << phi << " " << armc);
        EXPECT_NEAR(Dif(ecl[1].Longitud, angulos[0]), 0, 5e-5);
        int iguales = 0, opuestas = 0;
        for (const int casa : {10, 11, 12, 2, 3}) {
          const double d = std::fabs(Dif(ecl[casa].Longitud, cuspides[casa]));
          iguales += d < 5e-5;
          opuestas += std::fabs(d - 180) < 5e-5;
        }
        EXPECT_EQ(iguales + opuestas, 5);
        if (latitud <= 70) {
          EXPECT_TRUE(iguales == 5 || opuestas == 5);
        }
        intercambios += opuestas == 5;
      }
    }
  }
  EXPECT_GT(intercambios, 0);
}

TEST_F(CalculoCarta, AscendenteEnTromso) {
  // Tromso (69.65 N, 18.96 E), 1 June 2024 02:00 UT: the Ascendant is the
  // reference's (about 299 degrees), not the 87.9 of a latitude branch.
  const TCartaData carta = Calculada("2024-06-01T02:00:00", 69.65, -18.96);
  double cuspides[13], angulos[10];
  swe_houses_armc(carta.ARMC, carta.Latitud, carta.Oblicuidad, 'T', cuspides, angulos);
  EXPECT_NEAR(Dif(carta.Ascendente, angulos[0]), 0, 4 * kSegundo);
  EXPECT_NEAR(Dif(carta.Ascendente, 299), 0, 0.5);
  // And the reference's own chart of that instant agrees within 0.01 degree
  // (its sidereal time differs by an arc second or two).
  swe_houses(static_cast<double>(base::DiaJulianoDeFechaHora(carta.TiempoUniversal)), 69.65, 18.96, 'T', cuspides, angulos);
  EXPECT_NEAR(Dif(carta.Ascendente, angulos[0]), 0, 0.01);
}

TEST_F(CalculoCarta, CamposDeLaCarta) {
  const TCartaData carta = Calculada("2024-03-21T12:00:00", 40.4, 3.7);
  // Fortuna = Ascendant + Moon - Sun; Ascendant and MC copy cusps 1 and 10.
  EXPECT_NEAR(Dif(double(carta.Planetas[kFortuna].Longitud),
                  carta.Ascendente + double(carta.Planetas[kLuna].Longitud - carta.Planetas[kSol].Longitud)),
              0, 1e-9);
  EXPECT_EQ(carta.Ascendente, carta.CasasEclipticas[1].Longitud);
  EXPECT_EQ(carta.MedioCielo, carta.CasasEclipticas[10].Longitud);
  EXPECT_EQ(carta.CasasAscensionales[10].Longitud, static_cast<float>(carta.ARMC));
  // The true Sun exceeds the apparent one by the aberration (20.4898"/R) and
  // 0.09033" (the FK5 term).
  EXPECT_NEAR(Dif(carta.LongitudSol, double(carta.Planetas[kSol].Longitud)) * 3600,
              20.4898 / double(carta.Planetas[kSol].Distancia) + 0.09033, 0.05);
  // Equation of time two days after the March equinox: about -7 minutes.
  EXPECT_NEAR(carta.EcuacionTiempo * 0.4, -7.1, 0.3);
  EXPECT_NEAR(carta.ArcoTransposicionAscensional, base::NormalizaGrados(90 - carta.ARMC), 1e-4);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(carta.Planetas[i].Signo, base::SignoDeLongitud(carta.Planetas[i].Longitud) + 1);
    EXPECT_EQ(carta.Planetas[i].LongitudCopia, carta.Planetas[i].Longitud);
    EXPECT_GE(carta.Planetas[i].Cuadrante, 1);
    EXPECT_TRUE(carta.Planetas[i].LadoOblicuo == "AO" || carta.Planetas[i].LadoOblicuo == "DO");
  }
  EXPECT_EQ(carta.Planetas[kNodo].Retrogrado, 1);
}

TEST_F(CalculoCarta, ResultadoMotorYCuerposSinPosicion) {
  struct Caso {
    const char* que;
    const char* ut;
    bool plutonConPosicion;
  };
  // Pluto's tables reach from 5401 BC to 5399 AD; every other body is
  // computed at any date of the allowed range.
  for (const Caso& c : {Caso{"en las tablas", "2000-01-01T12:00:00", true},
                        Caso{"despues de sus tablas", "6000-06-01T00:00:00", false},
                        Caso{"antes de sus tablas", "-6000-06-01T00:00:00", false}}) {
    SCOPED_TRACE(c.que);
    const auto instante = base::LeerInstanteIso(c.ut);
    ASSERT_TRUE(instante.instante) << instante.mensaje;
    const auto entrada = CartaDeInstante(*instante.instante, 0, 40.4, 3.7);
    ASSERT_TRUE(entrada.ok) << entrada.mensaje;
    TCartaData carta;
    const ResultadoCarta r = CalcularCarta(entrada.carta, carta);
    ASSERT_TRUE(r.ok) << r.mensaje;
    EXPECT_EQ(r.motor, "VSOP87");
    EXPECT_EQ(carta.Motor, "VSOP87");
    EXPECT_EQ(r.sinPosicion, carta.SinPosicion);
    EXPECT_EQ(TienePosicion(carta, kPluton), c.plutonConPosicion);
    EXPECT_EQ(carta.SinPosicion.count(), c.plutonConPosicion ? 0u : 1u);
    // No vector may start or end at a body that has no place.
    const TVectores vectores = CalcularVectoresTodos(carta.Planetas, carta.CasasEclipticas,
                                                     carta.CasasAscensionales, ToleranciasPorDefecto(),
                                                     carta.SinPosicion);
    bool conPluton = false;
    for (const RecVector& v : vectores) {
      conPluton |= (v.Tipo1 == 0 && v.Indice1 == kPluton) || (v.Tipo2 == 0 && v.Indice2 == kPluton);
    }
    if (!c.plutonConPosicion) {
      EXPECT_FALSE(conPluton);
    }
  }
}

TEST_F(CalculoCarta, EntradaQueNoEsNumeroSeRechaza) {
  TCartaData entrada;
  entrada.TiempoUniversal = 36526.5;
  entrada.Latitud = std::nan("");
  TCartaData carta = Calculada("2000-01-01T12:00:00", 40.4, 3.7);
  const ResultadoCarta r = CalcularCarta(entrada, carta);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.mensaje.find("Error en el calculo"), std::string::npos) << r.mensaje;
  EXPECT_FALSE(CartaCalculada(carta));  // the previous chart does not survive
}

TEST_F(CalculoCarta, LaBaseNoDejaNadaDeLaCartaAnterior) {
  // A record that held a full chart receives the base step of another
  // instant: Fortuna, the Ascendant and the speculum of the earlier chart
  // must not survive.
  TCartaData carta = Calculada("2024-03-21T12:00:00", 40.4, 3.7);
  ASSERT_NE(carta.Planetas[kFortuna].Longitud, 0);
  const auto otra = CartaDeInstante(*base::LeerInstanteIso("1990-07-01T03:00:00").instante, 0, -33.9, -151.2);
  ASSERT_TRUE(CalcularCartaBase(otra.carta, carta, true).ok);
  EXPECT_EQ(carta.Planetas[kFortuna].Longitud, 0);
  EXPECT_EQ(carta.Ascendente, 0);
  for (int i = 1; i <= kNumPuntos; ++i) EXPECT_EQ(carta.Planetas[i].ProporcionMeridiana, 0) << i;
  EXPECT_EQ(carta.Latitud, -33.9);
}

TEST_F(CalculoCarta, CalendarioJulianoAntesDe1582) {
  // A birth on 1 March 1500 is a Julian-calendar date; the reference's own
  // calendar conversion says which Julian day it is.
  const TCartaData carta = Calculada("1500-03-01T12:00:00", 45, 0);
  const double jdJuliano = swe_julday(1500, 3, 1, 12.0, SE_JUL_CAL);
  EXPECT_NEAR(carta.DiaJulianoEfemerides - carta.DeltaT / 86400, jdJuliano, 1e-8);
  // Around the switch: 4 and 15 October 1582 are consecutive days.
  const TCartaData antes = Calculada("1582-10-04T12:00:00", 45, 0);
  const TCartaData despues = Calculada("1582-10-15T12:00:00", 45, 0);
  EXPECT_NEAR((despues.DiaJulianoEfemerides - despues.DeltaT / 86400) - (antes.DiaJulianoEfemerides - antes.DeltaT / 86400),
              1.0, 1e-8);
  // 15 March 44 BC (astronomical -43): Delta T and the Julian day from that
  // year with the stored month, day and time.
  const TCartaData idus = Calculada("-0043-03-15T12:00:00", 41.9, -12.5);
  EXPECT_EQ(idus.AnioAstronomico, -43);
  EXPECT_NEAR(idus.DeltaT, double(engine::DeltaTDeDiaJuliano(1705426.0L)), 1e-9);
  EXPECT_NEAR(idus.DiaJulianoEfemerides, 1705426.0 + idus.DeltaT / 86400, 1e-8);
  EXPECT_EQ(base::TextoIso(InstanteUniversalDeCarta(idus)), "-0043-03-15T12:00:00");
  EXPECT_FALSE(CartaDeInstante(*base::LeerInstanteIso("0000-01-01T00:00:00").instante, 0, 0, 0).ok);
}

}  // namespace
}  // namespace caelumetra::chart
