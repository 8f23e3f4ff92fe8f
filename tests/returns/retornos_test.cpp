// The returns of the Moon, the node and the planets: the found instant
// gives the natal longitude back (through the search's own routine and
// through a whole chart), every crossing of a retrograde loop is found once,
// and the instants agree with an independent search on libswe.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/calendario.h"
#include "base/grupo_hilos.h"
#include "base/instante_iso.h"
#include "base/raices_angulares.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "engine/cuerpos.h"
#include "engine/efemerides_instaladas.h"
#include "returns/busqueda_retorno.h"
#include "returns/carta_retorno.h"
#include "tests/engine/efemeride_referencia.h"
#include "tests/returns/referencia_retornos.h"

namespace caelumetra::returns {
namespace {

constexpr double kSegundo = 1.0 / 86400.0;
constexpr double kArcoSegundo = 1.0 / 3600.0;

double JD(const char* iso) { return static_cast<double>(base::DiaJulianoDeInstante(*base::LeerInstanteIso(iso).instante)); }

// A natal chart computed for a UT instant and place (longitude west positive).
chart::TCartaData Natal(const char* iso, double latitud, double longitudOeste) {
  const auto entrada = chart::CartaDeInstante(*base::LeerInstanteIso(iso).instante, 0, latitud, longitudOeste);
  EXPECT_TRUE(entrada.ok) << entrada.mensaje;
  chart::TCartaData c;
  EXPECT_TRUE(chart::CalcularCarta(entrada.carta, c).ok);
  return c;
}

// Signed difference of two longitudes in arc seconds.
double Segundos(Extended a, Extended b) { return pruebas::DiferenciaSegundos(a, static_cast<double>(b)); }

TEST(Retornos, LunaresDeUnAnioDevuelvenLaLongitudNatal) {
  engine::VaciarEfemerides();
  const chart::TCartaData natal = Natal("1982-07-19T04:40:00", 40.42, 3.70);
  const DatosRetorno datos = DatosRetornoDeCarta(natal);
  const LugarRetorno madrid{40.42, 3.70};
  base::GrupoHilos grupo(2);
  const ResultadoRetornos r =
      RetornosDesde(engine::kLuna, datos, natal, JD("2024-01-01T00:00:00"), 13, madrid, {&grupo, nullptr, nullptr});
  ASSERT_TRUE(r.ok) << r.mensaje;
  ASSERT_EQ(r.retornos.size(), 13u);
  // The natal longitude is the chart's own Moon.
  EXPECT_NEAR(Segundos(r.objetivo, natal.Planetas[chart::kLuna].Longitud), 0, 1e-6);
  for (std::size_t i = 0; i < r.retornos.size(); ++i) {
    const ResultadoRetorno& x = r.retornos[i];
    SCOPED_TRACE(i);
    // 0.05" through the search's routine and through the whole return chart
    // (the Moon moves 0.55" a second; the bisection stops at 0.01 s).
    EXPECT_NEAR(Segundos(LongitudEnUT(engine::SesionDelHilo(), engine::kLuna, x.jdUT), r.objetivo), 0, 0.05);
    EXPECT_NEAR(Segundos(x.carta.Planetas[chart::kLuna].Longitud, r.objetivo), 0, 0.05);
    EXPECT_EQ(x.carta.Latitud, madrid.latitud);
    EXPECT_EQ(x.carta.Longitud, madrid.longitudOeste);
    // One sidereal month apart, give or take the Moon's uneven motion.
    if (i > 0) {
      EXPECT_NEAR(static_cast<double>(x.jdUT - r.retornos[i - 1].jdUT), 27.32, 0.3);
    }
  }
  EXPECT_GT(r.retornos.front().jdUT, JD("2024-01-01T00:00:00"));
  EXPECT_LT(r.retornos.front().jdUT, JD("2024-01-28T12:00:00"));
  // Against libswe: the built-in Moon is good to about 12", so an instant
  // within 25 s of the root of libswe's Moon.
  const double objetivo = static_cast<double>(r.objetivo);
  double peor = 0;
  for (const ResultadoRetorno& x : r.retornos) {
    const double t = static_cast<double>(x.jdUT);
    const auto ref = pruebas::RaicesReferencia(
        [objetivo](double jd) { return objetivo - pruebas::LongitudLibswe(engine::kLuna, jd); }, t - 0.5, t + 0.5, 0.25);
    ASSERT_EQ(ref.size(), 1u);
    EXPECT_NEAR((t - ref[0]) / kSegundo, 0, 25);
    peor = std::max(peor, std::fabs(t - ref[0]) / kSegundo);
  }
  RecordProperty("peor_desvio_segundos_vsop87", std::to_string(peor));
}

TEST(Retornos, MesConDosRetornosLunaresYMesConUno) {
  engine::VaciarEfemerides();
  const chart::TCartaData natal = Natal("1982-07-19T04:40:00", 40.42, 3.70);
  const DatosRetorno datos = DatosRetornoDeCarta(natal);
  const ParametrosRetorno& luna = *ParametrosDe(engine::kLuna);
  // The year's returns, month by month, against the list of the year.
  const ResultadoRetornos anio =
      RetornosDesde(engine::kLuna, datos, natal, JD("2024-01-01T00:00:00"), 14, LugarRetorno{40.42, 3.70});
  ASSERT_TRUE(anio.ok);
  int conDos = 0;
  for (int mes = 1; mes <= 12; ++mes) {
    SCOPED_TRACE(mes);
    const double inicio = static_cast<double>(base::DiaJulianoCalendarioVigente(2024, mes, 1));
    const double fin = static_cast<double>(mes == 12 ? base::DiaJulianoCalendarioVigente(2025, 1, 1)
                                                     : base::DiaJulianoCalendarioVigente(2024, mes + 1, 1));
    std::vector<double> esperados;
    for (const ResultadoRetorno& x : anio.retornos) {
      if (x.jdUT >= inicio && x.jdUT < fin) esperados.push_back(static_cast<double>(x.jdUT));
    }
    const ResultadoRetorno primero = CalcularRetorno(luna, datos, nullptr, {40.42, 3.70}, {2024, 1, mes, 1});
    ASSERT_TRUE(primero.ok) << primero.mensaje;
    EXPECT_NEAR((primero.jdUT - esperados.at(0)) / kSegundo, 0, 0.02);
    const ResultadoRetorno segundo = CalcularRetorno(luna, datos, nullptr, {40.42, 3.70}, {2024, 1, mes, 2});
    if (esperados.size() == 2) {
      ++conDos;
      ASSERT_TRUE(segundo.ok) << segundo.mensaje;
      EXPECT_NEAR((segundo.jdUT - esperados[1]) / kSegundo, 0, 0.02);
      EXPECT_GT(segundo.jdUT, primero.jdUT);
    } else {
      EXPECT_FALSE(segundo.ok);
      EXPECT_EQ(segundo.mensaje, "Ese mes solo tiene 1 retorno lunar (no hay un 2do).");
    }
  }
  // A sidereal month is shorter than every month but February: some months
  // of a year hold two returns.
  EXPECT_GT(conDos, 0);
}

TEST(Retornos, NodoPorCicloYRechazos) {
  engine::VaciarEfemerides();
  const chart::TCartaData natal = Natal("1950-03-10T12:00:00", 19.43, 99.13);
  const DatosRetorno datos = DatosRetornoDeCarta(natal);
  const ParametrosRetorno& nodo = *ParametrosDe(engine::kNodo);
  const ResultadoRetorno r = CalcularRetorno(nodo, datos, nullptr, {19.43, 99.13}, {0, 2, 1, 1});
  ASSERT_TRUE(r.ok) << r.mensaje;
  // Within the window, 60 days either side of two mean nodal periods.
  const double centro = JD("1950-03-10T12:00:00") + 2 * 6798.3835;
  EXPECT_NEAR(static_cast<double>(r.jdUT) - centro, 0, 60);
  EXPECT_NEAR(Segundos(r.carta.Planetas[chart::kNodo].Longitud, r.objetivo), 0, 0.01);
  // libswe's mean node crosses the same longitude within three minutes (the
  // node moves 8" an hour; the two mean nodes differ by a few tenths).
  const double objetivo = static_cast<double>(r.objetivo);
  const auto ref = pruebas::RaicesReferencia(
      [objetivo](double jd) { return objetivo - pruebas::LongitudLibswe(engine::kNodo, jd); },
      static_cast<double>(r.jdUT) - 2, static_cast<double>(r.jdUT) + 2, 1);
  ASSERT_EQ(ref.size(), 1u);
  EXPECT_NEAR((static_cast<double>(r.jdUT) - ref[0]) / kSegundo, 0, 180);
  RecordProperty("desvio_segundos_nodo", std::to_string((static_cast<double>(r.jdUT) - ref[0]) / kSegundo));
  // A cycle beyond the list is clamped to the last one.
  EXPECT_NEAR(static_cast<double>(CalcularRetorno(nodo, datos, nullptr, {19.43, 99.13}, {0, 9, 1, 1}).jdUT -
                                  CalcularRetorno(nodo, datos, nullptr, {19.43, 99.13}, {0, 5, 1, 1}).jdUT),
              0, 1e-9);

  // Refusals: no JPL file for the planets, a birth before 1800.
  const ResultadoRetorno venus = CalcularRetorno(*ParametrosDe(engine::kVenus), datos, nullptr, {19.43, 99.13}, {2024});
  EXPECT_FALSE(venus.ok);
  EXPECT_EQ(venus.mensaje,
            "El Retorno de Venus requiere las efemerides JPL/NASA (DE431) instaladas.\n\n"
            "Puede instalarlas desde Configuracion > Descargar efemerides JPL/NASA.");
  const chart::TCartaData antigua = Natal("1790-01-01T12:00:00", 48.85, -2.35);
  const ResultadoRetorno sinNacimiento =
      CalcularRetorno(*ParametrosDe(engine::kLuna), DatosRetornoDeCarta(antigua), nullptr, {48.85, -2.35}, {2024, 1, 5, 1});
  EXPECT_FALSE(sinNacimiento.ok);
  EXPECT_EQ(sinNacimiento.mensaje, "La persona no tiene fecha de nacimiento valida.");
}

// The crossings of a retrograde loop, with the JPL file: libswe finds a
// retrograde stretch and the longitude of its middle; the chart is born at
// the body's last pass over that longitude before the loop, so that its next
// three returns are the loop's three crossings.
class RetornosRetrogrados : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { programa_ = new pruebas::ProgramaConJPL; }
  static void TearDownTestSuite() {
    delete programa_;
    programa_ = nullptr;
  }
  static pruebas::ProgramaConJPL* programa_;
};
pruebas::ProgramaConJPL* RetornosRetrogrados::programa_ = nullptr;

// The first retrograde stretch of the body after `desde` by libswe's daily
// motion: its two stations, to a day.
std::pair<double, double> Retrogradacion(int cuerpo, double desde) {
  const auto movimiento = [cuerpo](double jd) {
    return pruebas::DiferenciaSegundos(pruebas::LongitudLibswe(cuerpo, jd + 0.5), pruebas::LongitudLibswe(cuerpo, jd - 0.5));
  };
  double jd = desde;
  while (movimiento(jd) > 0) ++jd;
  const double inicio = jd;
  while (movimiento(jd) < 0) ++jd;
  return {inicio, jd};
}

TEST_P(RetornosRetrogrados, CadaCruceUnaVez) {
  const int cuerpo = GetParam();
  const auto [primera, segunda] =
      Retrogradacion(cuerpo, JD(cuerpo == engine::kMercurio ? "2002-06-01T00:00:00" : "2003-01-01T00:00:00"));
  SCOPED_TRACE(std::to_string(cuerpo) + " retrograde " + std::to_string(primera) + ".." + std::to_string(segunda));
  const double medio = (primera + segunda) / 2;
  const double lazo = pruebas::LongitudLibswe(cuerpo, medio);
  // The body's passes over the loop's middle longitude, up to the loop's
  // last: the loop's three are the last three, the birth the one before.
  const std::vector<double> pasos = pruebas::RaicesReferencia(
      [cuerpo, lazo](double jd) { return lazo - pruebas::LongitudLibswe(cuerpo, jd); }, medio - 800, segunda + 120, 0.25);
  ASSERT_GE(pasos.size(), 4u);
  const double nacimiento = pasos[pasos.size() - 4];
  const chart::TCartaData natal = Natal(base::TextoIso(base::InstanteDeDiaJuliano(nacimiento)).c_str(), 51.5, 0.1);
  ASSERT_EQ(natal.Motor, "JPL");
  const DatosRetorno datos = DatosRetornoDeCarta(natal);
  base::GrupoHilos grupo(2);
  // From a date before the birth: the returns come after it.
  const ResultadoRetornos r = RetornosDesde(cuerpo, datos, natal, nacimiento - 100, 3, {51.5, 0.1}, {&grupo, nullptr, nullptr});
  ASSERT_TRUE(r.ok) << r.mensaje;
  ASSERT_EQ(r.retornos.size(), 3u);
  const double objetivo = static_cast<double>(r.objetivo);
  const std::vector<double> ref = pruebas::RaicesReferencia(
      [cuerpo, objetivo](double jd) { return objetivo - pruebas::LongitudLibswe(cuerpo, jd); }, nacimiento + 1,
      static_cast<double>(r.retornos.back().jdUT) + 1, 0.25);
  ASSERT_EQ(ref.size(), 3u);
  double peor = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const ResultadoRetorno& x = r.retornos[i];
    SCOPED_TRACE(i);
    peor = std::max(peor, std::fabs(static_cast<double>(x.jdUT) - ref[i]) / kSegundo);
    EXPECT_EQ(x.motor, "JPL");
    EXPECT_NEAR(Segundos(x.carta.Planetas[cuerpo].Longitud, r.objetivo), 0, 0.01);
    // The file is fitted to libswe: the same instant to a few seconds even
    // where the planet creeps (0.1°/day puts 0.01" at 9 s).
    EXPECT_NEAR((static_cast<double>(x.jdUT) - ref[i]) / kSegundo, 0, 10);
  }
  RecordProperty("peor_desvio_segundos_jpl", std::to_string(peor));
  // The middle one is direct-retrograde-direct's retrograde crossing.
  EXPECT_GT(r.retornos[1].jdUT, primera);
  EXPECT_LT(r.retornos[1].jdUT, segunda);

  // The year's window keeps the crossing nearest its start, 1 January.
  const ParametrosRetorno& p = *ParametrosDe(cuerpo);
  const int anio = base::InstanteDeDiaJuliano(ref[0]).anio;
  const double enero = JD((std::to_string(anio) + "-01-01T00:00:00").c_str());
  const ResultadoRetorno ventana = CalcularRetorno(p, datos, nullptr, {51.5, 0.1}, {anio});
  ASSERT_TRUE(ventana.ok) << ventana.mensaje;
  const std::vector<double> delAnio = pruebas::RaicesReferencia(
      [cuerpo, objetivo](double jd) { return objetivo - pruebas::LongitudLibswe(cuerpo, jd); }, enero,
      enero + static_cast<double>(p.ventanaDias), 0.25);
  ASSERT_FALSE(delAnio.empty());
  EXPECT_NEAR((static_cast<double>(ventana.jdUT) - delAnio.front()) / kSegundo, 0, 10);
}

INSTANTIATE_TEST_SUITE_P(MercurioYMarte, RetornosRetrogrados, ::testing::Values(engine::kMercurio, engine::kMarte),
                         [](const auto& info) { return info.param == engine::kMercurio ? "Mercurio" : "Marte"; });

}  // namespace
}  // namespace caelumetra::returns
