#include "timing/agenda_barrido.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/angulos.h"
#include "base/extremo_acotado.h"
#include "base/fecha_hora.h"
#include "base/raices_angulares.h"
#include "chart/tipos_vector.h"
#include "engine/sesion_efemerides.h"
#include "timing/agenda_cruces.h"
#include "timing/agenda_orbes.h"

namespace caelumetra::timing {
namespace {

using base::PlegarGrados;

// The in-orb test's allowance, degrees.
constexpr Extended kHolgura = 1e-6L;
// How far an interval in orb at the window's edge is followed, days.
constexpr Extended kLimiteFrontera = 40000;
// Samples per task: enough that a task outweighs its set-up, few enough
// that a stop leaves every frame swept to about the same date.
constexpr Extended kMuestrasPorBloque = 256;
constexpr Extended kMinimoMuestrasPorBloque = 16;
// A transit task spans at most this many days (at least its minimum of
// samples): the ephemeris' blocks it reads while sampling are still in its
// thread's cache when it refines the crossings, and the tasks of the same
// stretch, which run one after another, share them.
constexpr Extended kDiasPorBloque = 48;
// Where a cusp of short or long ascension may stand still or turn: the
// polar circles and a degree of margin.
constexpr double kLatitudPolar = 90.0 - 24.5;

// Step of a moving point, days.
Extended PasoDe(const SolicitudAgenda& s, const PuntoMovil& p) {
  const ModoAgenda modo = s.contexto.modo;
  if (modo == ModoAgenda::DPD || modo == ModoAgenda::DPC) return 10;
  if (modo == ModoAgenda::DS || modo == ModoAgenda::AS) return 20;
  const bool polar = std::fabs(s.contexto.latitud) >= kLatitudPolar;
  switch (p.coordenada) {
    case CoordenadaAgenda::CuspideAscensional: return 1.0L / 24;
    case CoordenadaAgenda::CuspideEcliptica: return polar ? 1.0L / 720 : 1.0L / 72;
    case CoordenadaAgenda::AscensionOblicua: return 1.0L / 144;
    case CoordenadaAgenda::Longitud:
    case CoordenadaAgenda::AscensionRecta:
      if (p.indice == chart::kFortuna) return polar ? 1.0L / 720 : 1.0L / 72;
      return p.indice == chart::kLuna ? 0.5L : 2.0L;
  }
  return 1;
}

// Moving points whose positions come from one computation share a group:
// every point of a directed frame, every transit cusp, one transit body.
int ClaveDeGrupo(const SolicitudAgenda& s, const PuntoMovil& p) {
  if (EsDireccion(s.contexto.modo)) return 0;
  return p.EsCuspide() ? 100 : p.indice;
}

// The orb of a moving point at a position.
Extended OrbeEn(const SolicitudAgenda& s, const PuntoMovil& p, Extended posicion) {
  const ModoAgenda modo = s.contexto.modo;
  if (modo != ModoAgenda::DS && modo != ModoAgenda::AS) return s.orbe;
  if (s.orbeAjustado) return kOrbeAgendaAjustado;
  return p.EsCuspide() ? OrbeAgendaCuspide(posicion) : OrbeAgendaPlaneta(p.indice);
}

// The aspect point at `centro` with the orb the moving point has on each
// side of it. A progressed cusp's orb follows the sign it stands in, so
// near a sign's edge the two sides may differ: the orb holds up to the
// edge, and beyond it the next sign's orb, measured from the centre.
PuntoAspecto PuntoDe(const SolicitudAgenda& s, const PuntoMovil& p, Extended centro) {
  centro = base::NormalizaAngulo(centro);
  const Extended orbe = OrbeEn(s, p, centro);
  const Extended inicioSigno = 30.0L * base::SignoDeLongitud(centro);
  const Extended hastaFinal = inicioSigno + 30 - centro, desdeInicio = centro - inicioSigno;
  const Extended alto = orbe < hastaFinal ? orbe : std::max(hastaFinal, OrbeEn(s, p, inicioSigno + 30));
  const Extended bajo = orbe <= desdeInicio ? orbe : std::max(desdeInicio, OrbeEn(s, p, inicioSigno - 1e-9L));
  return {centro, bajo + kHolgura, alto + kHolgura};
}

struct Origen {
  std::size_t blanco = 0;
  int aspecto = 0;
};

struct Canal {
  const MovilAgenda* movil = nullptr;
  Extended paso = 1;
  std::vector<PuntoAspecto> puntos;
  std::vector<Origen> origen;
};

struct Grupo {
  std::vector<std::size_t> canales;
  Extended paso = 1;
  Extended fin = 0;  // where its sweep ends (before the window's end when cut)
  std::vector<Extended> bordes;  // its stretches' edges
};

struct Tarea {
  std::size_t grupo = 0;
  std::size_t bloque = 0;
};

struct ResultadoTarea {
  bool completa = false;
  std::vector<CrucesTramo> porCanal;
};

std::vector<Canal> Canales(const SolicitudAgenda& s) {
  std::array<bool, 13> aspectos = s.aspectos;
  if (s.contexto.modo == ModoAgenda::TA) {
    aspectos.fill(false);
    aspectos[0] = aspectos[12] = true;
  }
  std::vector<Canal> canales;
  for (const MovilAgenda& m : s.moviles) {
    Canal c;
    c.movil = &m;
    c.paso = PasoDe(s, m.punto);
    for (std::size_t b = 0; b < m.blancos.size(); ++b) {
      for (int k = 0; k < 13; ++k) {
        if (!aspectos[static_cast<std::size_t>(k)]) continue;
        const Extended angulo = chart::AnguloVector(k);
        const Extended q = m.blancos[b].Posicion;
        c.puntos.push_back(PuntoDe(s, m.punto, q + angulo));
        c.origen.push_back({b, k});
        if (angulo > 0 && angulo < 180) {
          c.puntos.push_back(PuntoDe(s, m.punto, q - angulo));
          c.origen.push_back({b, k});
        }
      }
    }
    if (!c.puntos.empty()) canales.push_back(std::move(c));
  }
  return canales;
}

// Instants of a stretch's samples: desde − step, desde, …, hasta, hasta + step.
std::vector<Extended> Instantes(Extended paso, Extended desde, Extended hasta) {
  const auto n = static_cast<std::size_t>(std::max<Extended>(1, std::ceil((hasta - desde) / paso - 1e-9L)));
  std::vector<Extended> t;
  t.reserve(n + 3);
  t.push_back(desde - paso);
  for (std::size_t j = 0; j < n; ++j) t.push_back(desde + static_cast<Extended>(j) * paso);
  t.push_back(hasta);
  t.push_back(hasta + paso);
  return t;
}

std::vector<MuestraMovil> Muestrear(PosicionesAgenda& pos, const PuntoMovil& p, Extended paso, Extended desde,
                                    Extended hasta) {
  std::vector<MuestraMovil> m;
  for (const Extended t : Instantes(paso, desde, hasta)) m.push_back({t, pos.Posicion(p, t)});
  return m;
}

// One interval while it is being put together.
struct Intervalo {
  Transicion entrada, salida;
  std::optional<Transicion> exacto;
  std::optional<Transicion> giro;  // the closest turning point
};

// Follows one aspect point of a channel from `desde` backward (sentido
// −1) to the entry, or forward (+1) to the exit, of the interval it is in
// there. The transitions met on the way (exact moments, turning points)
// go to `intervalo`. False when the limit came first.
bool BuscarFrontera(PosicionesAgenda& pos, const Canal& c, std::size_t k, Extended desde, int sentido,
                    Extended tope, Intervalo& intervalo) {
  const base::FuncionAngular f = [&](Extended t) { return pos.Posicion(c.movil->punto, t); };
  const std::vector<PuntoAspecto> punto = {c.puntos[k]};
  Extended recorrido = 0, largo = 64 * c.paso;
  Extended borde = desde;
  while (recorrido < kLimiteFrontera) {
    largo = std::min(largo, kLimiteFrontera - recorrido);
    Extended a = sentido < 0 ? borde - largo : borde, b = sentido < 0 ? borde : borde + largo;
    if (sentido < 0 && a < tope) a = tope;
    if (b <= a) return false;
    CrucesTramo tramo;
    BuscarCruces(f, Muestrear(pos, c.movil->punto, c.paso, a, b), punto, a, b, tramo);
    std::vector<Transicion>& lista = tramo.porPunto[0];
    if (sentido < 0) {
      for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
        if (it->tipo == TipoTransicion::Entrada) {
          intervalo.entrada = *it;
          return true;
        }
        if (it->tipo == TipoTransicion::Exacto) intervalo.exacto = *it;
        if (it->tipo == TipoTransicion::Giro && (!intervalo.giro || it->desvio < intervalo.giro->desvio)) {
          intervalo.giro = *it;
        }
      }
      if (a <= tope) return false;
    } else {
      for (const Transicion& tr : lista) {
        if (tr.tipo == TipoTransicion::Salida) {
          intervalo.salida = tr;
          return true;
        }
        if (tr.tipo == TipoTransicion::Exacto && !intervalo.exacto) intervalo.exacto = tr;
        if (tr.tipo == TipoTransicion::Giro && (!intervalo.giro || tr.desvio < intervalo.giro->desvio)) {
          intervalo.giro = tr;
        }
      }
    }
    recorrido += b - a;
    borde = sentido < 0 ? a : b;
    largo *= 4;
  }
  return false;
}

Transicion TransicionEn(PosicionesAgenda& pos, const Canal& c, Extended t, TipoTransicion tipo) {
  return {t, tipo, pos.Posicion(c.movil->punto, t), 0, false};
}

// The event of a closed interval.
TEventoAgenda Evento(const SolicitudAgenda& s, PosicionesAgenda& pos, const Canal& c, std::size_t k,
                     const Intervalo& iv) {
  const PuntoMovil& p = c.movil->punto;
  const TBlancoAgenda& blanco = c.movil->blancos[c.origen[k].blanco];
  const PuntoAspecto& punto = c.puntos[k];
  TEventoAgenda e;
  e.IndiceMovil = p.indice;
  e.MovilEsCuspide = p.EsCuspide() ? 1 : 0;
  e.IndiceBlanco = blanco.Indice;
  e.BlancoEsCuspide = blanco.EsCuspide;
  e.PosicionBlanco = blanco.Posicion;
  e.Aspecto = c.origen[k].aspecto;
  e.EtiquetaBlanco = blanco.Etiqueta;
  e.Inicio = FechaHoraAgenda(iv.entrada.t);
  e.Fin = FechaHoraAgenda(iv.salida.t);
  e.PosicionInicio = iv.entrada.posicion;
  e.PosicionFin = iv.salida.posicion;

  Extended partil = 0, posicionPartil = 0;
  std::optional<bool> retrogrado;
  if (iv.exacto) {
    partil = iv.exacto->t;
    posicionPartil = iv.exacto->posicion;
    retrogrado = iv.exacto->retrogrado;
  } else if (iv.giro) {
    partil = iv.giro->t;
    posicionPartil = iv.giro->posicion;
  } else {
    // Cut by the window's limits before reaching either: the closest
    // approach inside what is known.
    const auto desvio = [&](Extended t) { return std::fabs(PlegarGrados(pos.Posicion(p, t) - punto.centro)); };
    const base::ResultadoExtremo m =
        base::BuscarExtremo(desvio, iv.entrada.t, iv.salida.t, base::TipoExtremo::Minimo, kToleranciaBorde);
    partil = m.hallado ? m.t : iv.entrada.t;
    posicionPartil = pos.Posicion(p, partil);
  }
  e.Partil = FechaHoraAgenda(partil);
  e.PosicionPartil = posicionPartil;
  if (s.contexto.modo == ModoAgenda::TA) {
    e.Ascensional = 1;
    if (!p.EsCuspide()) {
      e.LadoMovil = pos.Lado(p.indice, partil);
      e.Retrogrado = blanco.EsCuspide && pos.RetrogradoTransito(p.indice, partil) ? 1 : 0;
    }
  } else {
    if (!retrogrado) {
      const Extended antes = pos.Posicion(p, partil - 0.02L), despues = pos.Posicion(p, partil + 0.02L);
      retrogrado = PlegarGrados(despues - antes) < 0;
    }
    e.Retrogrado = *retrogrado ? 1 : 0;
  }
  return e;
}

// The intervals of one channel from its stretches' crossings.
TArrEventos EventosDeCanal(const SolicitudAgenda& s, const Canal& c, std::size_t indiceCanal, const Grupo& g,
                           const std::vector<const ResultadoTarea*>& bloques, Extended inicio, Extended fin,
                           Extended alcanzado, Extended tope) {
  PosicionesAgenda pos(s.contexto, engine::SesionDelHilo());
  TArrEventos eventos;
  if (bloques.empty()) return eventos;
  for (std::size_t k = 0; k < c.puntos.size(); ++k) {
    bool dentro = bloques[0]->porCanal[indiceCanal].enOrbeAlInicio[k] != 0;
    std::optional<Intervalo> abierto;
    if (dentro) {
      Intervalo iv;
      if (!BuscarFrontera(pos, c, k, inicio, -1, tope, iv)) {
        // In orb since the earliest moment that may be searched, or for
        // longer than the limit: the window's start.
        iv.entrada = TransicionEn(pos, c, tope > inicio - kLimiteFrontera && tope < inicio ? tope : inicio,
                                  TipoTransicion::Entrada);
      }
      abierto = iv;
    }
    auto cerrar = [&](const Transicion& salida) {
      abierto->salida = salida;
      if (abierto->salida.t > abierto->entrada.t) eventos.push_back(Evento(s, pos, c, k, *abierto));
      abierto.reset();
    };
    for (std::size_t b = 0; b < bloques.size(); ++b) {
      const CrucesTramo& tramo = bloques[b]->porCanal[indiceCanal];
      const bool alInicio = tramo.enOrbeAlInicio[k] != 0;
      if (b > 0 && alInicio != dentro) {
        // A crossing that fell exactly on the edge between two stretches.
        const Extended t = g.bordes[b];
        if (alInicio) {
          abierto = Intervalo{TransicionEn(pos, c, t, TipoTransicion::Entrada), {}, {}, {}};
        } else if (abierto) {
          cerrar(TransicionEn(pos, c, t, TipoTransicion::Salida));
        }
        dentro = alInicio;
      }
      for (const Transicion& tr : tramo.porPunto[k]) {
        switch (tr.tipo) {
          case TipoTransicion::Entrada:
            if (!dentro) abierto = Intervalo{tr, {}, {}, {}};
            dentro = true;
            break;
          case TipoTransicion::Exacto:
            if (abierto && !abierto->exacto) abierto->exacto = tr;
            break;
          case TipoTransicion::Giro:
            if (abierto && (!abierto->giro || tr.desvio < abierto->giro->desvio)) abierto->giro = tr;
            break;
          case TipoTransicion::Salida:
            if (abierto) cerrar(tr);
            dentro = false;
            break;
        }
      }
    }
    if (abierto) {
      if (alcanzado >= fin) {
        Intervalo& iv = *abierto;
        if (!BuscarFrontera(pos, c, k, fin, +1, tope, iv)) iv.salida = TransicionEn(pos, c, fin, TipoTransicion::Salida);
        cerrar(iv.salida);
      } else {
        // The sweep stopped here: the interval ends where it was cut.
        cerrar(TransicionEn(pos, c, alcanzado, TipoTransicion::Salida));
      }
    }
  }
  return eventos;
}

}  // namespace

double FechaHoraAgenda(Extended jd) {
  const base::ResultadoFechaHora r = base::FechaHoraDeDiaJuliano(jd);
  return r.valor ? *r.valor : static_cast<double>(jd - 2415018.5L);
}

Extended JulianoAgenda(double fechaHora) { return base::DiaJulianoDeFechaHora(fechaHora); }

ResultadoAgenda BarrerAgenda(const SolicitudAgenda& s, base::GrupoHilos& pool, base::Progreso* progreso,
                             const base::TokenCancelacion* cancelar) {
  ResultadoAgenda resultado;
  if (!chart::CartaCalculada(s.contexto.natal) || !(s.hasta > s.desde)) return resultado;
  const Extended inicio = JulianoAgenda(s.desde), fin = JulianoAgenda(s.hasta);
  const Extended tope = s.limiteAnterior != 0 ? JulianoAgenda(s.limiteAnterior) : inicio - kLimiteFrontera;
  {
    PosicionesAgenda pos(s.contexto, engine::SesionDelHilo());
    resultado.motor = pos.Motor(inicio);
  }

  const std::vector<Canal> canales = Canales(s);
  std::vector<Grupo> grupos;
  {
    std::map<int, std::size_t> porClave;
    for (std::size_t i = 0; i < canales.size(); ++i) {
      const int clave = ClaveDeGrupo(s, canales[i].movil->punto);
      auto [it, nuevo] = porClave.try_emplace(clave, grupos.size());
      if (nuevo) {
        grupos.emplace_back();
        grupos.back().paso = canales[i].paso;
      }
      Grupo& g = grupos[it->second];
      g.canales.push_back(i);
      g.paso = std::min(g.paso, canales[i].paso);
    }
  }
  std::vector<Tarea> tareas;
  std::uint64_t totalMuestras = 0;
  for (std::size_t gi = 0; gi < grupos.size(); ++gi) {
    Grupo& g = grupos[gi];
    g.fin = std::min(fin, inicio + static_cast<Extended>(s.limiteMuestras) * g.paso);
    const Extended muestras = std::ceil((g.fin - inicio) / g.paso);
    const bool transito = s.contexto.modo == ModoAgenda::TE || s.contexto.modo == ModoAgenda::TA;
    const Extended porBloque =
        transito ? std::clamp(std::floor(kDiasPorBloque / g.paso), kMinimoMuestrasPorBloque, kMuestrasPorBloque)
                 : kMuestrasPorBloque;
    const auto bloques =
        static_cast<std::size_t>(std::clamp<Extended>(std::ceil(muestras / porBloque), 1, 4096));
    // Edges on the group's own sampling grid from the window's start, so
    // that a sweep cut short samples the instants a whole one does.
    for (std::size_t b = 0; b <= bloques; ++b) {
      const Extended pasos = std::floor(muestras * static_cast<Extended>(b) / static_cast<Extended>(bloques));
      g.bordes.push_back(b == bloques ? g.fin : std::min(g.fin, inicio + pasos * g.paso));
    }
    for (std::size_t b = 0; b < bloques; ++b) {
      tareas.push_back({gi, b});
      totalMuestras += static_cast<std::uint64_t>(std::ceil((g.bordes[b + 1] - g.bordes[b]) / g.paso)) + 3;
    }
  }
  // Earlier stretches first, so that a stop leaves every frame swept to
  // about the same date.
  std::stable_sort(tareas.begin(), tareas.end(), [&grupos](const Tarea& a, const Tarea& b) {
    return grupos[a.grupo].bordes[a.bloque] < grupos[b.grupo].bordes[b.bloque];
  });

  base::Progreso local;
  base::Progreso& avance = progreso != nullptr ? *progreso : local;
  avance.Iniciar(totalMuestras);
  base::TokenCancelacion parar;  // the user's stop, or too many events
  const auto debeParar = [&]() {
    if (base::Cancelado(cancelar) || avance.Hallados() > s.limiteEventos) parar.Cancelar();
    return parar.Cancelado();
  };

  std::vector<ResultadoTarea> resultados(tareas.size());
  std::vector<std::vector<std::size_t>> tareaDe(grupos.size());
  for (std::size_t i = 0; i < tareas.size(); ++i) {
    std::vector<std::size_t>& v = tareaDe[tareas[i].grupo];
    if (v.size() <= tareas[i].bloque) v.resize(tareas[i].bloque + 1);
    v[tareas[i].bloque] = i;
  }
  pool.Ejecutar(
      tareas.size(),
      [&](std::size_t i) {
        const Grupo& g = grupos[tareas[i].grupo];
        const Extended a = g.bordes[tareas[i].bloque], b = g.bordes[tareas[i].bloque + 1];
        PosicionesAgenda pos(s.contexto, engine::SesionDelHilo());
        const std::vector<Extended> instantes = Instantes(g.paso, a, b);
        // Every point of the group at one instant before the next: a
        // directed frame or a transit's houses serve them all.
        std::vector<std::vector<MuestraMovil>> muestras(g.canales.size());
        for (const Extended t : instantes) {
          if (debeParar()) return;
          for (std::size_t j = 0; j < g.canales.size(); ++j) {
            muestras[j].push_back({t, pos.Posicion(canales[g.canales[j]].movil->punto, t)});
          }
          avance.Avanzar();
        }
        ResultadoTarea& r = resultados[i];
        r.porCanal.resize(g.canales.size());
        for (std::size_t j = 0; j < g.canales.size(); ++j) {
          const Canal& c = canales[g.canales[j]];
          const base::FuncionAngular f = [&](Extended t) { return pos.Posicion(c.movil->punto, t); };
          if (!BuscarCruces(f, std::move(muestras[j]), c.puntos, a, b, r.porCanal[j], &parar)) return;
          avance.AnotarHallados(r.porCanal[j].entradas);
          if (debeParar()) return;
        }
        r.completa = true;
      },
      &parar);
  resultado.detenido = base::Cancelado(cancelar);

  // Each group is complete up to its first stretch left undone.
  std::vector<Extended> alcanzado(grupos.size());
  std::vector<std::vector<const ResultadoTarea*>> completas(grupos.size());
  Extended minimo = fin;
  for (std::size_t gi = 0; gi < grupos.size(); ++gi) {
    const Grupo& g = grupos[gi];
    alcanzado[gi] = g.fin;
    for (std::size_t b = 0; b < tareaDe[gi].size(); ++b) {
      const ResultadoTarea& r = resultados[tareaDe[gi][b]];
      if (!r.completa) {
        alcanzado[gi] = g.bordes[b];
        break;
      }
      completas[gi].push_back(&r);
    }
    minimo = std::min(minimo, alcanzado[gi]);
  }
  if (minimo < fin) resultado.truncado = FechaHoraAgenda(minimo);

  // The intervals, channel by channel; the searches beyond the window's
  // edges run here too, each in its worker's session.
  std::vector<std::size_t> grupoDe(canales.size()), posicionEnGrupo(canales.size());
  for (std::size_t gi = 0; gi < grupos.size(); ++gi) {
    for (std::size_t j = 0; j < grupos[gi].canales.size(); ++j) {
      grupoDe[grupos[gi].canales[j]] = gi;
      posicionEnGrupo[grupos[gi].canales[j]] = j;
    }
  }
  std::vector<TArrEventos> porCanal(canales.size());
  pool.Ejecutar(canales.size(), [&](std::size_t i) {
    const std::size_t gi = grupoDe[i];
    porCanal[i] = EventosDeCanal(s, canales[i], posicionEnGrupo[i], grupos[gi], completas[gi], inicio, fin,
                                 alcanzado[gi], tope);
  });

  const bool filtrar = s.mostrarHasta > s.mostrarDesde;
  const Extended mostrarDesde = JulianoAgenda(s.mostrarDesde), mostrarHasta = JulianoAgenda(s.mostrarHasta);
  for (TArrEventos& eventos : porCanal) {
    for (TEventoAgenda& e : eventos) {
      if (filtrar && (JulianoAgenda(e.Fin) < mostrarDesde - 1e-6L || JulianoAgenda(e.Inicio) > mostrarHasta + 1e-6L)) {
        continue;
      }
      // Past the cut only some frames were swept: nothing starting there is
      // shown, so that what is listed is complete.
      if (resultado.truncado && e.Inicio > *resultado.truncado) continue;
      resultado.eventos.push_back(std::move(e));
    }
  }
  std::stable_sort(resultado.eventos.begin(), resultado.eventos.end(),
                   [](const TEventoAgenda& a, const TEventoAgenda& b) { return a.Partil < b.Partil; });
  return resultado;
}

}  // namespace caelumetra::timing
