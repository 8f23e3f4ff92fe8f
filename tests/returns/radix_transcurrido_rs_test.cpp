// The transposed radix against the solar return: arc distances, the 144
// pairs and their orb marks, the grid's stable sort and its summary line.

#include <gtest/gtest.h>

#include <cmath>

#include "base/angulos.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "chart/nombres.h"
#include "engine/efemerides_instaladas.h"
#include "returns/radix_transcurrido_rs.h"

namespace caelumetra::returns {
namespace {

TEST(RadixTranscurridoRS, DistanciaArco) {
  struct Caso {
    Extended a, b;
    double esperada;
  };
  for (const Caso& c : {Caso{359, 1, 2}, Caso{1, 359, 2}, Caso{10, 190, 180}, Caso{0, 720, 0}, Caso{-10, 10, 20},
                        Caso{0, 540, 180}, Caso{100, 100, 0}, Caso{0, 181, 179}}) {
    EXPECT_NEAR(static_cast<double>(DistanciaArco(c.a, c.b)), c.esperada, 1e-12) << c.a << " " << c.b;
  }
}

// A frame and a chart whose bodies have the given oblique ascensions.
timing::MarcoDirigido Marco(const std::array<Extended, 12>& ao) {
  timing::MarcoDirigido m;
  m.Planetas.resize(chart::kTamanoArreglo);
  for (int i = 1; i <= 12; ++i) m.Planetas[i].AscensionOblicua = ao[i - 1];
  return m;
}
chart::TCartaData Carta(const std::array<Extended, 12>& ao) {
  chart::TCartaData c;
  c.Planetas = Marco(ao).Planetas;
  return c;
}

TEST(RadixTranscurridoRS, ParesEnOrdenYOrbeCero) {
  const std::array<Extended, 12> transpuestos = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
  const std::array<Extended, 12> retorno = {0, 31, 61.5, 95, 359, 1, 2, 3, 4, 5, 6, 7};
  const TArrParTranspuestoRS exacto = ParesTranspuestoRS(Marco(transpuestos), Carta(retorno), 0);
  ASSERT_EQ(exacto.size(), 144u);
  // p-major order, every pair once.
  for (std::size_t k = 0; k < exacto.size(); ++k) {
    EXPECT_EQ(exacto[k].Transpuesto, static_cast<int>(k / 12) + 1);
    EXPECT_EQ(exacto[k].Retorno, static_cast<int>(k % 12) + 1);
  }
  // Orb 0: only the exact pair (Sol-Sol at 0).
  int dentro = 0;
  for (const TParTranspuestoRS& p : exacto) dentro += p.DentroDeOrbe;
  EXPECT_EQ(dentro, 1);
  EXPECT_TRUE(exacto[0].DentroDeOrbe);
  // Orb 1 (a difference of exactly 1 counts):
  const TArrParTranspuestoRS uno = ParesTranspuestoRS(Marco(transpuestos), Carta(retorno), 1);
  int dentroUno = 0;
  for (const TParTranspuestoRS& p : uno) {
    EXPECT_EQ(p.DentroDeOrbe, p.Diferencia <= 1);
    dentroUno += p.DentroDeOrbe;
  }
  // Against transposed 0: returns 0, 359, 1 (3); against 30: 31 (1).
  EXPECT_EQ(dentroUno, 4);
  EXPECT_EQ(TextoResumenPares(10, 144, 3), "10 de 144 pares dentro del orbe de 3.0 grados.");
}

TEST(RadixTranscurridoRS, OrdenEstableYDentroDeOrbeDosVeces) {
  const std::array<Extended, 12> transpuestos = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
  TArrParTranspuestoRS pares = ParesTranspuestoRS(Marco(transpuestos), Carta(transpuestos), 2);
  OrdenDePares orden;
  orden.Pulsar(pares, ColumnaPares::DentroDeOrbe);
  // Ascending: "No" first; equal keys keep the p-major order.
  EXPECT_FALSE(pares.front().DentroDeOrbe);
  EXPECT_TRUE(pares.back().DentroDeOrbe);
  EXPECT_EQ(pares.front().Transpuesto, 1);
  EXPECT_EQ(pares.front().Retorno, 2);
  orden.Pulsar(pares, ColumnaPares::DentroDeOrbe);
  EXPECT_FALSE(orden.Ascendente());
  // Twice: the "Si" rows first, in their order (Sol-Sol, Luna-Luna, ...).
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(pares[i].DentroDeOrbe);
    EXPECT_EQ(pares[i].Transpuesto, i + 1);
  }
  // Another column sorts ascending; names in byte order.
  orden.Pulsar(pares, ColumnaPares::Retorno);
  EXPECT_TRUE(orden.Ascendente());
  for (std::size_t k = 1; k < pares.size(); ++k) {
    EXPECT_LE(chart::NombreCuerpo(pares[k - 1].Retorno), chart::NombreCuerpo(pares[k].Retorno));
  }
  orden.Pulsar(pares, ColumnaPares::Diferencia);
  for (std::size_t k = 1; k < pares.size(); ++k) EXPECT_LE(pares[k - 1].Diferencia, pares[k].Diferencia);
}

TEST(RadixTranscurridoRS, ComparacionDeUnaCarta) {
  engine::VaciarEfemerides();
  const auto entrada = chart::CartaDeInstante(*base::LeerInstanteIso("1980-06-10T09:15:00").instante, 2, 48.85, -2.35);
  chart::TCartaData natal;
  ASSERT_TRUE(chart::CalcularCarta(entrada.carta, natal).ok);
  const ResultadoRadixRS r =
      CompararRadixTranscurridoRS(natal, 2024, {40.42, 3.7}, 3, timing::LatitudEnDirecciones::ConLatitud);
  ASSERT_TRUE(r.ok) << r.mensaje;
  ASSERT_EQ(r.pares.size(), 144u);
  // With latitude, a transposed point is its natal oblique ascension moved
  // by the ARMC arc: each difference from that, by hand.
  const Extended arco = base::NormalizaGrados(r.revolucion.carta.ARMC - natal.ARMC);
  int dentro = 0;
  for (const TParTranspuestoRS& p : r.pares) {
    const Extended transpuesto = natal.Planetas[p.Transpuesto].AscensionOblicua + arco;
    Extended d = std::fabs(std::fmod(r.revolucion.carta.Planetas[p.Retorno].AscensionOblicua - transpuesto, 360.0L));
    if (d > 180) d = 360 - d;
    EXPECT_NEAR(static_cast<double>(p.Diferencia), static_cast<double>(d), 1e-6) << p.Transpuesto << "-" << p.Retorno;
    EXPECT_EQ(p.DentroDeOrbe, p.Diferencia <= 3);
    dentro += p.DentroDeOrbe;
  }
  EXPECT_EQ(r.dentro, dentro);
  for (std::size_t k = 1; k < r.pares.size(); ++k) EXPECT_LE(r.pares[k - 1].Diferencia, r.pares[k].Diferencia);
  // A chart not computed has no birth to return to.
  EXPECT_EQ(CompararRadixTranscurridoRS(entrada.carta, 2024, {40.42, 3.7}, 3, timing::LatitudEnDirecciones::ConLatitud).mensaje,
            "No se pudo cargar la fecha de nacimiento de la persona.");
}

}  // namespace
}  // namespace caelumetra::returns
