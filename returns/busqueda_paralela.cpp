#include "returns/busqueda_paralela.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace caelumetra::returns {
namespace {

// Enough blocks for an even load and a progress bar that moves, few enough
// that a block's start-up stays negligible.
constexpr std::uint64_t kBloquesPorTrabajador = 8;
constexpr std::uint64_t kParesMinimosPorBloque = 16;

bool Buscable(const base::IntervaloBusqueda& i) {
  return std::isfinite(i.desde) && std::isfinite(i.hasta) && std::isfinite(i.paso) && std::isfinite(i.tolerancia) &&
         i.hasta >= i.desde && i.paso > 0 && i.tolerancia > 0 && (i.hasta - i.desde) / i.paso < 1e9L;
}

}  // namespace

std::uint64_t ParesDeMuestras(const base::IntervaloBusqueda& i) {
  if (!Buscable(i)) return 0;
  return static_cast<std::uint64_t>(std::trunc((i.hasta - i.desde) / i.paso + 0.999999L));
}

base::ResultadoRaices BuscarRaicesEnParalelo(const FabricaDiferencia& fabrica, const base::IntervaloBusqueda& intervalo,
                                             const OpcionesBusqueda& opciones) {
  const std::uint64_t pares = ParesDeMuestras(intervalo);
  const std::uint64_t trabajadores = opciones.grupo != nullptr ? opciones.grupo->Trabajadores() : 1;
  const std::uint64_t bloques =
      std::clamp<std::uint64_t>(pares / kParesMinimosPorBloque, 1, trabajadores * kBloquesPorTrabajador);
  if (!Buscable(intervalo) || opciones.grupo == nullptr || bloques < 2) {
    // One block on this thread; an interval that cannot be searched gets
    // the root finder's own message.
    base::ResultadoRaices r =
        base::BuscarRaicesAngulares(fabrica(engine::SesionDelHilo()), intervalo, opciones.cancelar);
    if (opciones.progreso != nullptr) opciones.progreso->Avanzar(pares);
    return r;
  }

  // Block b covers the pairs [b·pares/bloques, (b+1)·pares/bloques); its
  // edges are samples of the whole interval's grid.
  std::vector<base::ResultadoRaices> porBloque(bloques);
  const auto tarea = [&](std::size_t b) {
    const std::uint64_t primero = b * pares / bloques;
    const std::uint64_t ultimo = (b + 1) * pares / bloques;
    base::IntervaloBusqueda parte = intervalo;
    parte.desde = intervalo.desde + static_cast<Extended>(primero) * intervalo.paso;
    parte.hasta = ultimo == pares ? intervalo.hasta : intervalo.desde + static_cast<Extended>(ultimo) * intervalo.paso;
    porBloque[b] = base::BuscarRaicesAngulares(fabrica(engine::SesionDelHilo()), parte, opciones.cancelar);
    if (opciones.progreso != nullptr) opciones.progreso->Avanzar(ultimo - primero);
  };
  const bool completo = opciones.grupo->Ejecutar(static_cast<std::size_t>(bloques), tarea, opciones.cancelar);

  base::ResultadoRaices r;
  r.cancelado = !completo;
  for (const base::ResultadoRaices& parte : porBloque) {
    r.cancelado = r.cancelado || parte.cancelado;
    for (const Extended raiz : parte.raices) {
      // A root on the edge sample of two blocks comes from both.
      if (r.raices.empty() || raiz != r.raices.back()) r.raices.push_back(raiz);
    }
  }
  return r;
}

}  // namespace caelumetra::returns
