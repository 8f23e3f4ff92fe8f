// The geometric solar return: the instant gives the natal Sun back to
// 0.01", agrees with the root of libswe's Sun, stays in its window around
// the anniversary, and its chart carries the method's ARMC; relocation moves
// only the houses.

#include <gtest/gtest.h>

#include <cmath>

#include "base/angulos.h"
#include "base/calendario.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "engine/cuerpos.h"
#include "engine/efemerides_instaladas.h"
#include "returns/revolucion_solar.h"
#include "tests/engine/efemeride_referencia.h"
#include "tests/returns/referencia_retornos.h"

namespace caelumetra::returns {
namespace {

constexpr double kSegundo = 1.0 / 86400.0;

double JD(const char* iso) { return static_cast<double>(base::DiaJulianoDeInstante(*base::LeerInstanteIso(iso).instante)); }

chart::TCartaData Natal(const char* iso, double latitud, double longitudOeste) {
  const auto entrada = chart::CartaDeInstante(*base::LeerInstanteIso(iso).instante, 0, latitud, longitudOeste);
  EXPECT_TRUE(entrada.ok) << entrada.mensaje;
  chart::TCartaData c;
  EXPECT_TRUE(chart::CalcularCarta(entrada.carta, c).ok);
  return c;
}

double Segundos(Extended a, Extended b) { return pruebas::DiferenciaSegundos(a, static_cast<double>(b)); }

// The root of libswe's apparent Sun at the natal longitude near `t`.
double RaizSolLibswe(double objetivo, double t) {
  const auto r = pruebas::RaicesReferencia(
      [objetivo](double jd) { return objetivo - pruebas::LongitudLibswe(engine::kSol, jd); }, t - 1, t + 1, 0.5);
  EXPECT_EQ(r.size(), 1u);
  return r.empty() ? 0 : r[0];
}

TEST(RevolucionSolar, DevuelveElSolNatalCercaDelAniversario) {
  engine::VaciarEfemerides();
  // Births at the very start and end of a day: the window of ±2.25 days
  // around the anniversary still holds every return.
  for (const char* nacimiento : {"1961-08-04T00:01:00", "1961-08-04T23:59:00", "1988-12-31T23:58:00"}) {
    const chart::TCartaData natal = Natal(nacimiento, 21.3, 157.86);
    const DatosRetorno datos = DatosRetornoDeCarta(natal);
    const base::FechaDeCalendario fecha = base::FechaDeDiaJuliano(JD(nacimiento));
    for (int anio = 1990; anio <= 2030; anio += 7) {
      SCOPED_TRACE(std::string(nacimiento) + " " + std::to_string(anio));
      const ResultadoRevolucionSolar r = CalcularRevolucionSolar(datos, nullptr, anio, natal, {21.3, 157.86});
      ASSERT_TRUE(r.ok) << r.mensaje;
      EXPECT_EQ(r.objetivo, natal.Planetas[chart::kSol].Longitud);
      // 0.01" by the search's routine and by the whole return chart.
      EXPECT_NEAR(Segundos(LongitudEnUT(engine::SesionDelHilo(), engine::kSol, r.jdUT), r.objetivo), 0, 0.01);
      EXPECT_NEAR(Segundos(r.carta.Planetas[chart::kSol].Longitud, r.objetivo), 0, 0.01);
      EXPECT_NEAR(r.diferencia * 3600, 0, 0.01);
      const double aniversario = static_cast<double>(base::DiaJulianoCalendarioVigente(anio, fecha.mes, fecha.dia));
      EXPECT_GT(r.jdUT, aniversario - 2.25);
      EXPECT_LT(r.jdUT, aniversario + 2.25);
      EXPECT_LE(r.iteraciones.size(), 12u);
      EXPECT_EQ(r.motor, "VSOP87");
    }
  }
}

TEST(RevolucionSolar, ElAnioDeNacimientoEsElNacimiento) {
  engine::VaciarEfemerides();
  const chart::TCartaData natal = Natal("1975-05-20T16:45:00", -33.45, 70.66);
  const ResultadoRevolucionSolar r = RevolucionSolarDeCarta(natal, 1975, {-33.45, 70.66});
  ASSERT_TRUE(r.ok);
  EXPECT_NEAR((r.jdUT - JD("1975-05-20T16:45:00")) / kSegundo, 0, 0.01);
  // The first estimate already lies within the day; the iteration ends
  // with a difference below 1/3600".
  ASSERT_FALSE(r.iteraciones.empty());
  EXPECT_LT(std::fabs(r.iteraciones.back()), kConvergenciaSolar);
}

TEST(RevolucionSolar, VeintinueveDeFebreroEnUnAnioComun) {
  engine::VaciarEfemerides();
  const chart::TCartaData natal = Natal("1996-02-29T08:00:00", 52.52, -13.4);
  for (int anio : {2001, 2023, 2024}) {
    SCOPED_TRACE(anio);
    const ResultadoRevolucionSolar r = RevolucionSolarDeCarta(natal, anio, {52.52, -13.4});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(Segundos(r.carta.Planetas[chart::kSol].Longitud, r.objetivo), 0, 0.01);
    const base::FechaDeCalendario f = base::FechaDeDiaJuliano(r.jdUT);
    EXPECT_TRUE((f.mes == 2 && f.dia >= 27) || (f.mes == 3 && f.dia <= 1)) << f.mes << "/" << f.dia;
  }
  EXPECT_FALSE(RevolucionSolarDeCarta(natal, 0, {52.52, -13.4}).ok);
}

TEST(RevolucionSolar, ContraLibsweConMotorIncorporado) {
  engine::VaciarEfemerides();
  const chart::TCartaData natal = Natal("1970-10-12T06:20:00", 41.9, -12.5);
  const DatosRetorno datos = DatosRetornoDeCarta(natal);
  double peor = 0;
  for (int anio = 2015; anio <= 2030; anio += 3) {
    SCOPED_TRACE(anio);
    const ResultadoRevolucionSolar r = CalcularRevolucionSolar(datos, nullptr, anio, natal, {41.9, -12.5});
    ASSERT_TRUE(r.ok);
    // VSOP87 and the four-term nutation put the built-in Sun within 1.2" of
    // libswe over five centuries; the Sun moves 0.041" a second.
    const double desvio =
        (static_cast<double>(r.jdUT) - RaizSolLibswe(static_cast<double>(r.objetivo), static_cast<double>(r.jdUT))) / kSegundo;
    EXPECT_NEAR(desvio, 0, 15);
    peor = std::max(peor, std::fabs(desvio));
  }
  RecordProperty("peor_desvio_segundos_vsop87", std::to_string(peor));
}

TEST(RevolucionSolar, ContraLibsweConArchivoJPL) {
  const pruebas::ProgramaConJPL programa;
  const chart::TCartaData natal = Natal("2000-04-03T19:10:00", -34.6, 58.45);
  ASSERT_EQ(natal.Motor, "JPL");
  const DatosRetorno datos = DatosRetornoDeCarta(natal);
  double peor = 0;
  for (int anio = 2001; anio <= 2005; ++anio) {
    SCOPED_TRACE(anio);
    const ResultadoRevolucionSolar r = CalcularRevolucionSolar(datos, nullptr, anio, natal, {-34.6, 58.45});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.motor, "JPL");
    EXPECT_NEAR(Segundos(r.carta.Planetas[chart::kSol].Longitud, r.objetivo), 0, 0.01);
    const double desvio =
        (static_cast<double>(r.jdUT) - RaizSolLibswe(static_cast<double>(r.objetivo), static_cast<double>(r.jdUT))) / kSegundo;
    EXPECT_NEAR(desvio, 0, 1);
    peor = std::max(peor, std::fabs(desvio));
  }
  RecordProperty("peor_desvio_segundos_jpl", std::to_string(peor));
}

TEST(RevolucionSolar, ARMCDelMetodo) {
  // By hand: λ0 = 0 has RA 0, r = 12 h; at 0 h UT, no Delta T, Greenwich:
  // u = 12 h, ARMC 180°. λ0 = 90° (RA 90°, r = 18 h) at 06:00 UT,
  // ΔT = 36 s, 15° east: u = 6 + 18 + 0.01 + 6 × 0.0027379093 h,
  // ARMC = (u + 1) × 15 − 360.
  EXPECT_NEAR(static_cast<double>(ARMCRevolucionSolar(0, 23.44, 2451544.5, 0, 0)), 180, 1e-12);
  EXPECT_NEAR(static_cast<double>(ARMCRevolucionSolar(90, 23.44, 2451544.75, 36, 15)),
              (6 + 18 + 0.01 + 6 * 0.0027379093 + 1) * 15 - 360, 1e-9);
  // West longitudes subtract; the result stays in [0, 360).
  EXPECT_NEAR(static_cast<double>(ARMCRevolucionSolar(0, 23.44, 2451544.5, 0, -190)), 350, 1e-9);
}

TEST(RevolucionSolar, LaCartaLlevaElARMCDelMetodoYRelocalizarSoloMueveLasCasas) {
  engine::VaciarEfemerides();
  const chart::TCartaData natal = Natal("1985-01-15T03:30:00", 40.42, 3.7);
  const ResultadoRevolucionSolar r = RevolucionSolarDeCarta(natal, 2024, {40.42, 3.7});
  ASSERT_TRUE(r.ok);
  const Extended armc = ARMCRevolucionSolar(r.objetivo, natal.Oblicuidad, r.jdUT, r.carta.DeltaT, -3.7);
  EXPECT_NEAR(r.carta.ARMC, static_cast<double>(armc), 1e-9);
  // Its ascensional cusps are 30° steps of right ascension from that ARMC.
  for (int c = 1; c <= 12; ++c) {
    EXPECT_NEAR(pruebas::DiferenciaSegundos(r.carta.CasasAscensionales[c].Longitud,
                                            static_cast<double>(base::NormalizaGrados(armc + 90 + 30 * (c - 1)))) / 3600,
                0, 1e-4)
        << c;
  }
  EXPECT_FLOAT_EQ(static_cast<float>(r.carta.MedioCielo), r.carta.CasasEclipticas[10].Longitud);

  // Relocated 50° east and to another latitude: the same instant and
  // bodies, the ARMC 50° on, the houses of the new place.
  const ResultadoRevolucionSolar otro = RelocalizarRevolucionSolar(r, {-20.0, -46.3});
  ASSERT_TRUE(otro.ok);
  EXPECT_EQ(otro.jdUT, r.jdUT);
  EXPECT_NEAR(pruebas::DiferenciaSegundos(otro.carta.ARMC, r.carta.ARMC + 50) / 3600, 0, 1e-9);
  EXPECT_EQ(otro.carta.Latitud, -20.0);
  EXPECT_EQ(otro.carta.Longitud, -46.3);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(otro.carta.Planetas[i].Longitud, r.carta.Planetas[i].Longitud) << i;
  // Cast back at the first place it is the first chart again.
  const ResultadoRevolucionSolar vuelta = RelocalizarRevolucionSolar(otro, {40.42, 3.7});
  EXPECT_NEAR(vuelta.carta.ARMC, r.carta.ARMC, 1e-9);
  EXPECT_NEAR(vuelta.carta.Ascendente, r.carta.Ascendente, 1e-4);
  for (int c = 1; c <= 12; ++c) EXPECT_NEAR(vuelta.carta.CasasEclipticas[c].Longitud, r.carta.CasasEclipticas[c].Longitud, 1e-4);
  // At a pole no chart can be cast.
  EXPECT_FALSE(RelocalizarRevolucionSolar(r, {90.0, 0}).ok);
}

}  // namespace
}  // namespace caelumetra::returns
