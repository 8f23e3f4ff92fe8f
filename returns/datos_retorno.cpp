#include "returns/datos_retorno.h"

#include <cmath>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "database/nacimiento_persona.h"
#include "database/zona_horaria.h"

namespace caelumetra::returns {
namespace {

// 11 hours, and 30 minutes, in days.
constexpr Extended kOnceHoras = 0.45833333333333333334L;
constexpr Extended kMediaHora = 0.020833333333333333334L;

Extended DiaJuliano(double fechaHora) { return base::DiaJulianoDeFechaHora(fechaHora); }

bool Posterior1800(Extended jd) { return std::isfinite(jd) && jd > kPrimerNacimiento; }

// The stored birth's offset, resolved as for the chart itself.
database::OffsetResuelto OffsetDeNacimiento(const DatosRetorno& datos, const PersonaRetorno& p) {
  if (p.lugar) return database::ResolveChartOffset(p.persona, *p.lugar);
  database::DatosDesfase d;
  d.local = database::NacimientoDePersona(p.persona);
  d.modoHora = p.persona.ModoHora;
  d.manual = p.persona.DesfaseManual;
  d.offsetCarta = database::OffsetDeCarta(p.persona.TZGra, p.persona.TZMin);
  d.latLugar = datos.Latitud;
  d.lonLugar = datos.Longitud;
  d.tzLugar = d.offsetCarta;
  return database::ResolveChartOffset(d);
}

}  // namespace

DatosRetorno DatosRetornoDeCarta(const chart::TCartaData& natal) {
  DatosRetorno d;
  d.LugarDado = 1;
  d.Latitud = natal.Latitud;
  d.Longitud = natal.Longitud;
  d.Zona = natal.Zona;
  d.NacimientoUT = natal.TiempoUniversal;
  // Dates kept on the proxy year (before year 1, a Julian-only 29 February)
  // are all long before 1800.
  if (natal.AnioAstronomico == 0) {
    if (Posterior1800(DiaJuliano(natal.TiempoUniversal))) {
      d.NacimientoUTValido = 1;
    } else if (natal.TiempoEfemerides != 0) {
      const Extended deltaT = natal.InterruptorDeltaT == 1.0 ? natal.DeltaT : 0.0;
      const Extended jd = DiaJuliano(natal.TiempoEfemerides) - deltaT / 86400.0L;
      if (Posterior1800(jd)) {
        d.NacimientoUTValido = 1;
        d.NacimientoUT = base::ValorDeDiaLineal(jd - 2415018.5L);
      }
    }
    if (natal.FechaCivil != 0) {
      d.CivilDado = 1;
      d.NacimientoCivil = base::ValorDeDiaLineal(base::DiaLineal(natal.FechaCivil) + natal.HoraCivil);
    }
  }
  if (chart::CartaCalculada(natal)) {
    d.ObjetivoSolDado = 1;
    d.ObjetivoSol = base::NormalizaGrados(natal.Planetas[chart::kSol].Longitud);
  }
  return d;
}

std::optional<Extended> InstanteNacimiento(const DatosRetorno& datos, const PersonaRetorno* persona) {
  std::optional<Extended> nacimiento;
  if (datos.NacimientoUTValido == 1) {
    const Extended ut = DiaJuliano(datos.NacimientoUT);
    nacimiento = ut;
    if (datos.CivilDado == 1 && std::fabs(datos.Zona) >= 1e-9) {
      const Extended civil = DiaJuliano(datos.NacimientoCivil);
      if (Posterior1800(civil)) {
        const Extended g = civil - datos.Zona / 24.0L;
        // The civil moment rules when it agrees with the UT, or when the UT
        // is twelve hours off it (a time entered on the wrong half of the
        // clock); otherwise the UT stays.
        if (std::fabs(ut - g) <= kOnceHoras || std::fabs(ut + 0.5L - g) < kMediaHora) nacimiento = g;
      }
    }
  } else if (persona != nullptr && persona->persona.HasBirthData() && persona->persona.AnioAC == 0) {
    const database::OffsetResuelto desfase = OffsetDeNacimiento(datos, *persona);
    if (!desfase.ok) return std::nullopt;
    nacimiento = DiaJuliano(persona->persona.ChartDateTime()) - desfase.horas / 24.0L;
  }
  if (!nacimiento || !Posterior1800(*nacimiento)) return std::nullopt;
  return nacimiento;
}

}  // namespace caelumetra::returns
