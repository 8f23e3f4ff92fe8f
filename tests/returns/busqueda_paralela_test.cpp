// The search split over the pool finds what one search over the whole
// interval finds: the same roots, a root on a block's edge once, and a stop
// that keeps what the blocks had found.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "base/grupo_hilos.h"
#include "returns/busqueda_paralela.h"

namespace caelumetra::returns {
namespace {

// An angle turning 36° per unit of time with a retrograde wobble: roots
// bunched in threes around every tenth unit.
Extended Diferencia(Extended t) { return 36 * t + 50 * std::sin(2 * 3.14159265358979323846L * t / 10); }
// Without the wobble: exactly 0 (a multiple of 360) at every tenth unit.
Extended Uniforme(Extended t) { return 36 * t; }

FabricaDiferencia Fabrica(Extended (*f)(Extended) = Diferencia, std::atomic<int>* llamadas = nullptr) {
  return [f, llamadas](engine::SesionEfemerides&) {
    return [f, llamadas](Extended t) {
      if (llamadas != nullptr) ++*llamadas;
      return f(t);
    };
  };
}

TEST(BusquedaParalela, LasMismasRaicesQueUnaSolaBusqueda) {
  base::GrupoHilos grupo(3);
  for (const base::IntervaloBusqueda intervalo :
       {base::IntervaloBusqueda{0, 100, 0.125L, 1e-9L}, base::IntervaloBusqueda{0.3L, 77.7L, 0.1L, 1e-9L},
        base::IntervaloBusqueda{5, 5.5L, 0.125L, 1e-9L}}) {
    SCOPED_TRACE(static_cast<double>(intervalo.hasta));
    const base::ResultadoRaices una = base::BuscarRaicesAngulares(
        [](Extended t) { return Diferencia(t); }, intervalo);
    base::Progreso progreso;
    progreso.Iniciar(ParesDeMuestras(intervalo));
    const base::ResultadoRaices varias = BuscarRaicesEnParalelo(Fabrica(), intervalo, {&grupo, &progreso, nullptr});
    ASSERT_TRUE(varias.error.empty());
    ASSERT_EQ(varias.raices.size(), una.raices.size());
    for (std::size_t i = 0; i < una.raices.size(); ++i) {
      EXPECT_NEAR(static_cast<double>(varias.raices[i] - una.raices[i]), 0, 1e-9) << i;
    }
    for (std::size_t i = 1; i < varias.raices.size(); ++i) EXPECT_LT(varias.raices[i - 1], varias.raices[i]);
    EXPECT_EQ(progreso.Hechos(), progreso.Total());
  }
}

TEST(BusquedaParalela, RaizEnElBordeDeDosBloquesUnaVez) {
  // 1600 pairs of samples 1/8 apart in 32 blocks of 50 (four workers):
  // the roots at 50, 100 and 150 fall on the samples two blocks share.
  base::GrupoHilos grupo(4);
  const base::IntervaloBusqueda intervalo{0, 200, 0.125L, 1e-9L};
  const base::ResultadoRaices r = BuscarRaicesEnParalelo(Fabrica(Uniforme), intervalo, {&grupo, nullptr, nullptr});
  EXPECT_EQ(r.raices.size(), 21u);
  for (int k = 0; k <= 200; k += 10) {
    int veces = 0;
    for (const Extended raiz : r.raices) veces += raiz == k;
    EXPECT_EQ(veces, 1) << k;
  }
}

TEST(BusquedaParalela, UnIntervaloImposibleYUnaParada) {
  base::GrupoHilos grupo(2);
  const base::ResultadoRaices malo = BuscarRaicesEnParalelo(Fabrica(), {10, 0, 0.1L, 1e-9L}, {&grupo, nullptr, nullptr});
  EXPECT_FALSE(malo.error.empty());
  EXPECT_TRUE(malo.raices.empty());
  EXPECT_EQ(ParesDeMuestras({10, 0, 0.1L, 1e-9L}), 0u);

  // Stopped before it starts: nothing evaluated, nothing found.
  base::TokenCancelacion parar;
  parar.Cancelar();
  std::atomic<int> llamadas{0};
  const base::ResultadoRaices parado =
      BuscarRaicesEnParalelo(Fabrica(Diferencia, &llamadas), {0, 1000, 0.125L, 1e-9L}, {&grupo, nullptr, &parar});
  EXPECT_TRUE(parado.cancelado);
  EXPECT_TRUE(parado.raices.empty());
  EXPECT_EQ(llamadas.load(), 0);
}

}  // namespace
}  // namespace caelumetra::returns
