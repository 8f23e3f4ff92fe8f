/*
 * Turns the window's choices into a sweep request. PrepararAgenda checks the chart, the focus, the
 * range and the aspects in turn, copies the context and orbs, and then hands the choice of moving
 * points and targets to ElegirDirecciones or ElegirTransitos by mode. Each picker appends to the
 * request's moving points and returns an empty string on success or the refusal text, which
 * Rechazo wraps in a result whose ok stays false. Direction modes sweep a window widened on both
 * sides and clamped at the day of birth; transit modes sweep the chosen range as given. The range
 * helpers turn the "Usar Rango Final" spans into an end date counted in calendar months.
 */
#include "timing/agenda_preparacion.h"

#include <cmath>
#include <cstdio>

#include "base/fecha_hora.h"
#include "chart/tipos_vector.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::timing {
namespace {

// How far a direction sweep is widened on each side of the shown range, which itself stays in
// mostrarDesde/mostrarHasta. With 800 days on each side, the 12000-day limit leaves at most 10 399
// days, some 28 years, for the shown range.
constexpr Extended kAmpliacionDirecciones = 800;  // days on each side

// Day, month and four-digit year, zero-padded as dd/mm/yyyy; the time of day is dropped.
std::string TextoFecha(double fecha) {
  const base::FechaHora f = base::DecodificarFecha(fecha);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2d/%.2d/%.4d", f.dia, f.mes, static_cast<int>(f.anio));
  return texto;
}

// "de arco solar", "secundaria", "dirigida": how the messages name the
// moving frame of a direction mode.
struct NombresDireccion {
  const char* cuspide;
  const char* planeta;
};
// AS and DS have their own wording; every other mode falls to the "dirigida" names.
NombresDireccion Nombres(ModoAgenda modo) {
  switch (modo) {
    case ModoAgenda::AS: return {"cuspide de arco solar", "planeta de arco solar"};
    case ModoAgenda::DS: return {"cuspide secundaria", "planeta secundario"};
    default: return {"cuspide dirigida", "planeta dirigido"};
  }
}

// A refusal: ok keeps its false default and advertencia stays empty, so the caller reads only the
// message.
PreparacionAgenda Rechazo(std::string mensaje) {
  PreparacionAgenda p;
  p.mensaje = std::move(mensaje);
  return p;
}

TBlancoAgenda BlancoPlaneta(int planeta, Extended posicion) {
  TBlancoAgenda b;
  b.Indice = planeta;
  b.Posicion = posicion;
  return b;
}

// BlancoEcliptico 1 marks a target in ecliptic longitude, 0 one in the ascensional frame.
TBlancoAgenda BlancoCuspide(int cuspide, Extended posicion, bool ecliptico) {
  TBlancoAgenda b;
  b.Indice = cuspide;
  b.EsCuspide = 1;
  b.Posicion = posicion;
  b.BlancoEcliptico = ecliptico ? 1 : 0;
  return b;
}

// The callers index cusps 1..12, so the array must reach kTamanoArreglo entries; a chart without
// computed houses fails here and is refused with a request to recalculate.
bool CuspidesCompletas(const chart::InfoCasas& c) { return c.size() >= static_cast<std::size_t>(chart::kTamanoArreglo); }

// Moving points and targets of the directions; the refusal text otherwise.
std::string ElegirDirecciones(const chart::TCartaData& natal, const EntradaAgenda& e, SolicitudAgenda& s) {
  // With CasaPlaneta each ticked cusp moves in the ecliptic against the focus's natal longitude;
  // otherwise planets move against either the focus's natal longitude (PlanetaPlaneta) or the
  // ticked natal ecliptic cusps.
  const chart::RecPlaneta& foco = natal.Planetas[static_cast<std::size_t>(e.foco)];
  const NombresDireccion nombres = Nombres(e.modo);
  if (e.pares == ParesAgenda::CasaPlaneta) {
    const TArrBlancos blancos = {BlancoPlaneta(e.foco, foco.Longitud)};
    for (int n = 1; n <= 12; ++n) {
      if (e.cuspides.test(static_cast<std::size_t>(n))) s.moviles.push_back({{n, CoordenadaAgenda::CuspideEcliptica}, blancos});
    }
    // Only this cusp branch can end with no moving point, when no cusp is ticked.
    if (s.moviles.empty()) {
      return std::string("Marque al menos una ") + nombres.cuspide + " (CBC) relacionada con el planeta foco.";
    }
    return {};
  }
  TArrBlancos blancos;
  if (e.pares == ParesAgenda::PlanetaPlaneta) {
    blancos.push_back(BlancoPlaneta(e.foco, foco.Longitud));
  } else {
    if (!CuspidesCompletas(natal.CasasEclipticas)) return "No hay casas natales (CasEcl). Recalcule la carta natal.";
    for (int n = 1; n <= 12; ++n) {
      if (e.cuspides.test(static_cast<std::size_t>(n))) {
        blancos.push_back(BlancoCuspide(n, natal.CasasEclipticas[static_cast<std::size_t>(n)].Longitud, true));
      }
    }
    if (blancos.empty()) return "Marque al menos una cuspide (CBC) relacionada con el planeta foco.";
  }
  // The focus always moves alongside the ticked planets, so this branch never leaves the list
  // empty; in PlanetaPlaneta the directed focus is also compared with its own natal place.
  for (int p = 1; p <= 12; ++p) {
    if (p == e.foco || e.planetas.test(static_cast<std::size_t>(p))) {
      s.moviles.push_back({{p, CoordenadaAgenda::Longitud}, blancos});
    }
  }
  return {};
}

// Moving points and targets of the transits.
std::string ElegirTransitos(const chart::TCartaData& natal, const EntradaAgenda& e, SolicitudAgenda& s) {
  // TA needs the natal ascensional cusps whatever the pair kind, and keeps only cusps that
  // RelacionTA finds related, choosing the frame cusp by cusp; TE uses every ticked cusp in
  // longitude.
  const bool ta = e.modo == ModoAgenda::TA;
  const chart::RecPlaneta& foco = natal.Planetas[static_cast<std::size_t>(e.foco)];
  if (ta && !CuspidesCompletas(natal.CasasAscensionales)) {
    return "No hay casas natales ascensionales (CasAsc). Recalcule la carta natal.";
  }
  switch (e.pares) {
    case ParesAgenda::CasaPlaneta:
      for (int n = 1; n <= 12; ++n) {
        if (!e.cuspides.test(static_cast<std::size_t>(n))) continue;
        if (!ta) {
          s.moviles.push_back({{n, CoordenadaAgenda::CuspideEcliptica}, {BlancoPlaneta(e.foco, foco.Longitud)}});
          continue;
        }
        // A cusp related only because the focus rules its sign is compared in longitude; one
        // joined by an ascensional vector has its transit ascensional cusp compared with the
        // focus's natal right ascension.
        const RelacionCuspideTA r = RelacionTA(natal, e.foco, n, e.tolerancias);
        if (!r.relacionada) continue;
        if (r.ecliptica) {
          s.moviles.push_back({{n, CoordenadaAgenda::CuspideEcliptica}, {BlancoPlaneta(e.foco, foco.Longitud)}});
        } else {
          s.moviles.push_back(
              {{n, CoordenadaAgenda::CuspideAscensional}, {BlancoPlaneta(e.foco, foco.AscensionRecta)}});
        }
      }
      if (s.moviles.empty()) {
        return ta ? "TA Casa-Planeta: ninguna cuspide CBC cumple vector natal ascensional, regencia Rig u "
                    "ocupacion del planeta foco en la casa."
                  : "No hay cuspides habilitadas en transito.";
      }
      return {};
    case ParesAgenda::PlanetaCasa: {
      if (!CuspidesCompletas(natal.CasasEclipticas)) return "No hay casas natales (CasEcl). Recalcule la carta natal.";
      TArrBlancos eclipticos, ascensionales;
      for (int n = 1; n <= 12; ++n) {
        if (!e.cuspides.test(static_cast<std::size_t>(n))) continue;
        const auto i = static_cast<std::size_t>(n);
        if (!ta) {
          eclipticos.push_back(BlancoCuspide(n, natal.CasasEclipticas[i].Longitud, true));
          continue;
        }
        const RelacionCuspideTA r = RelacionTA(natal, e.foco, n, e.tolerancias);
        if (!r.relacionada) continue;
        if (r.ecliptica) {
          eclipticos.push_back(BlancoCuspide(n, natal.CasasEclipticas[i].Longitud, true));
        } else {
          // Ascensional targets take the natal ascensional cusp's stored value (its Longitud
          // field) and are flagged non-ecliptic.
          ascensionales.push_back(BlancoCuspide(n, natal.CasasAscensionales[i].Longitud, false));
        }
      }
      if (eclipticos.empty() && ascensionales.empty()) {
        return ta ? "TA Planeta-Casa: ninguna casa CBC cumple vector natal ascensional, regencia Rig, u "
                    "ocupacion del planeta foco en la casa."
                  : "No hay cuspides habilitadas para el blanco.";
      }
      // The focus moves in longitude against the ecliptic targets and in
      // right ascension against the ascensional ones.
      if (!eclipticos.empty()) s.moviles.push_back({{e.foco, CoordenadaAgenda::Longitud}, eclipticos});
      if (!ascensionales.empty()) s.moviles.push_back({{e.foco, CoordenadaAgenda::AscensionRecta}, ascensionales});
      return {};
    }
    case ParesAgenda::PlanetaPlaneta: {
      // In TA the transit planets move in oblique ascension against the focus's natal oblique
      // ascension, labelled with its side; unlike in the directions, the focus moves only when its
      // own switch is ticked.
      TBlancoAgenda blanco = BlancoPlaneta(e.foco, ta ? foco.AscensionOblicua : foco.Longitud);
      if (ta) blanco.Etiqueta = foco.LadoOblicuo;
      const CoordenadaAgenda coordenada = ta ? CoordenadaAgenda::AscensionOblicua : CoordenadaAgenda::Longitud;
      for (int p = 1; p <= 12; ++p) {
        if (e.planetas.test(static_cast<std::size_t>(p))) s.moviles.push_back({{p, coordenada}, {blanco}});
      }
      if (s.moviles.empty()) return "No hay planetas en transito habilitados.";
      return {};
    }
  }
  // Reached only by a pair kind outside the three cases, which adds nothing and refuses nothing.
  return {};
}

}  // namespace

std::string LeyendaRango(RangoFinal rango) {
  static const char* const kLeyendas[kNumRangosFinales] = {"1 dia",  "1 semana", "1 mes",  "6 meses",
                                                           "1 año", "2 años",   "5 años", "10 años"};
  // Indexes by the enum's ordinal, so the table must follow RangoFinal's order.
  return kLeyendas[static_cast<int>(rango)];
}

double FinDeRango(double desde, std::optional<RangoFinal> rango) {
  // An absent span counts as one month; the return after the switch is reached only by a value
  // outside the enum.
  switch (rango.value_or(RangoFinal::Mes)) {
    case RangoFinal::Dia: return desde + 1;
    case RangoFinal::Semana: return desde + 7;
    case RangoFinal::Mes: return MesesDespues(desde, 1);
    case RangoFinal::SeisMeses: return MesesDespues(desde, 6);
    case RangoFinal::Anio: return MesesDespues(desde, 12);
    case RangoFinal::DosAnios: return MesesDespues(desde, 24);
    case RangoFinal::CincoAnios: return MesesDespues(desde, 60);
    case RangoFinal::DiezAnios: return MesesDespues(desde, 120);
  }
  return desde;
}

// One day past `hasta`, so that a range ending at 00:00 of its last day includes that day.
double FinDeHasta(double hasta) { return hasta + 1; }

double MesesDespues(double fecha, int meses) {
  base::FechaHora f = base::DecodificarFechaHora(fecha);
  // Months are counted from zero so that the year carry is plain division: March (3) plus 11 gives
  // a total of 13, one year later and month 2.
  const int total = f.mes - 1 + meses;
  f.anio += total / 12;
  f.mes = total % 12 + 1;
  // Tries the same day and up to three days earlier, stopping at day 1: 31 January plus one month
  // tries 31, 30 and 29 February and then 28, and returns the first that encodes. If none does,
  // the input moment comes back unchanged.
  for (const int dia = f.dia; f.dia >= 1 && f.dia > dia - 4; --f.dia) {
    if (const auto v = base::CodificarFechaHora(f)) return *v;
  }
  return fecha;
}

NacimientoAgenda NacimientoDeAgenda(const chart::TCartaData& natal) {
  const double civil = natal.FechaCivil + natal.HoraCivil;
  // A civil moment not after the 1900 mark counts as absent, and the moment is rebuilt from
  // universal time plus the zone.
  const double momento = civil > kFechaHora1900 ? civil : base::SumarHoras(natal.Zona, natal.TiempoUniversal);
  return {momento, natal.Zona};
}

PreparacionAgenda PrepararAgenda(const chart::TCartaData& natal, const EntradaAgenda& e) {
  // The checks run in a fixed order and only the first failure is reported: chart, focus in 1..12,
  // a finite range with hasta after desde, at least one aspect, and in TA the conjunction (slot 0)
  // or the opposition (slot 12).
  if (!chart::CartaCalculada(natal)) return Rechazo("No hay carta activa.");
  if (e.foco < 1 || e.foco > 12) return Rechazo("Elija un planeta foco.");
  if (!std::isfinite(e.desde) || !std::isfinite(e.hasta) || !(e.hasta > e.desde)) {
    return Rechazo("Indique fechas validas en Desde/Hasta.");
  }
  bool algunAspecto = false;
  for (const bool a : e.aspectos) algunAspecto = algunAspecto || a;
  if (!algunAspecto) return Rechazo("Marque al menos un angulo en Vectores (CBTA).");
  if (e.modo == ModoAgenda::TA && !e.aspectos[0] && !e.aspectos[12]) {
    return Rechazo("TA: marque Conjuncion (0\u00b0) u Oposicion (180\u00b0) en Vectores (CBTA).");
  }

  // The context holds the natal chart by value, so the request keeps its own copy of the chart.
  PreparacionAgenda p;
  SolicitudAgenda& s = p.solicitud;
  s.contexto.modo = e.modo;
  s.contexto.natal = natal;
  s.contexto.nacimiento = NacimientoDeAgenda(natal);
  s.contexto.latitudDirecciones = e.latitudDirecciones;
  s.contexto.latitud = e.latitudSuceso;
  s.contexto.longitud = e.longitudSuceso;
  s.aspectos = e.aspectos;
  s.orbe = e.orbe;
  s.orbeAjustado = e.orbeAjustado;
  s.mostrarDesde = e.desde;
  s.mostrarHasta = e.hasta;

  if (EsDireccion(e.modo)) {
    // Compared in whole days: a range that starts later on the day of birth draws no warning.
    const double diaNacimiento = std::trunc(s.contexto.nacimiento.Momento);
    if (std::trunc(e.desde) < diaNacimiento) {
      // Only a question: preparation goes on, and a later refusal returns a fresh result without
      // it.
      p.advertencia = "La fecha Desde (" + TextoFecha(e.desde) + ") es anterior al nacimiento (" +
                      TextoFecha(diaNacimiento) + ").\r\n\r\nEn " + TituloModo(e.modo, e.pares) +
                      " el barrido no puede ir antes del nacimiento;\r\nel informe en ese rango probablemente no "
                      "mostrara eventos.\r\n\r\nDesea continuar igualmente?";
    }
    if (std::string m = ElegirDirecciones(natal, e, s); !m.empty()) return Rechazo(std::move(m));
    // With birth long past, a shown range from day D to D+365 sweeps D-800 to D+1165; with birth
    // at D-100, the start clamps to the day of birth.
    s.desde = std::max(e.desde - static_cast<double>(kAmpliacionDirecciones), diaNacimiento);
    s.hasta = e.hasta + static_cast<double>(kAmpliacionDirecciones);
    // Keeps the window non-empty when the whole range lies more than 800 days before birth and the
    // clamp pushes desde past hasta.
    if (!(s.hasta > s.desde)) s.hasta = s.desde + 1e-6;
    // Both end days count, so the widened window may cover at most 12 000 days inclusive.
    if (std::trunc(s.hasta) - std::trunc(s.desde) + 1 > kMaximoDiasDirecciones) {
      char texto[160];
      std::snprintf(texto, sizeof texto, "El barrido DP ampliado supera %d dias (~%d a\u00f1os).\r\nAcorte Desde/Hasta.",
                    kMaximoDiasDirecciones, kMaximoDiasDirecciones / 365);
      return Rechazo(texto);
    }
    // The day of birth goes on as the request's lower limit.
    s.limiteAnterior = diaNacimiento;
  } else {
    if (std::string m = ElegirTransitos(natal, e, s); !m.empty()) return Rechazo(std::move(m));
    // Transits sweep exactly the shown range, with no widening.
    s.desde = e.desde;
    s.hasta = e.hasta;
  }
  p.ok = true;
  return p;
}

}  // namespace caelumetra::timing
