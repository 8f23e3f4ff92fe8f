#include "returns/busqueda_retorno.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>

#include "base/angulos.h"
#include "base/calendario.h"
#include "base/raices_angulares.h"
#include "chart/validar_lugar.h"
#include "engine/cuerpos.h"
#include "returns/revolucion_solar.h"

namespace caelumetra::returns {
namespace {

constexpr Extended kTolerancia = 0.01L / 86400.0L;  // 0.01 s
constexpr Extended k1900 = 2415020.5L;              // 1900-01-01 00:00 UT
constexpr Extended kUltimoDia = 5373484.5L;         // 10000-01-01 00:00 UT
constexpr const char* kSinNacimiento = "La persona no tiene fecha de nacimiento valida.";
constexpr int kMaximoRetornos = 1000;

ResultadoRetorno Fallo(std::string mensaje) {
  ResultadoRetorno r;
  r.mensaje = std::move(mensaje);
  return r;
}

std::string SinRaiz(const ParametrosRetorno& p) {
  switch (p.eleccion) {
    case EleccionVentana::Anio:
      return std::string("No se encontro un retorno de ") + p.nombre + " en la ventana de busqueda (" +
             std::to_string(static_cast<int>(p.ventanaDias)) +
             " dias desde la fecha de referencia). Verifique las efemerides instaladas.";
    case EleccionVentana::Ciclo:
      if (p.cuerpo == engine::kNodo) return "No se encontro el retorno del Nodo para ese ciclo.";
      return std::string("No se encontro el retorno de ") + p.nombre +
             " para ese ciclo. Verifique las efemerides instaladas.";
    case EleccionVentana::AnioMes:
      break;
  }
  return "No se encontro un retorno lunar para ese mes.";
}

std::string SinCobertura(const ParametrosRetorno& p) {
  return std::string("Las efemerides JPL/NASA instaladas no cubren el nacimiento y la ventana de busqueda para ") +
         p.conArticulo + ".";
}

// The body's natal longitude by the routine of the search.
Extended Objetivo(engine::SesionEfemerides& sesion, const ParametrosRetorno& p, Extended nacimiento) {
  return LongitudEnUT(sesion, p.cuerpo, nacimiento, p.soloJPL);
}

// The JPL message for a JPL-only body when the session's files do not serve
// the instants, or an empty text.
std::string FaltaJPL(engine::SesionEfemerides& sesion, const ParametrosRetorno& p,
                     std::initializer_list<Extended> instantes) {
  if (!p.soloJPL || CubiertoPorJPL(sesion, instantes)) return {};
  return sesion.Conjunto().JPLActivo() ? SinCobertura(p) : MensajeSinJPL(p);
}

// The chart of the kept root; `r` gets instant, longitude and chart.
bool Completar(ResultadoRetorno& r, const ParametrosRetorno& p, Extended raiz, const LugarRetorno& lugar,
               engine::SesionEfemerides& sesion) {
  r.jdUT = raiz;
  r.longitud = LongitudEnUT(sesion, p.cuerpo, raiz, p.soloJPL);
  const std::optional<double> valor = FechaHoraDeJD(raiz);
  if (!valor) {
    r.mensaje = SinRaiz(p);
    return false;
  }
  r.tiempoUniversal = *valor;
  try {
    const chart::ResultadoCarta carta = CartaDeRetorno(raiz, lugar, r.carta, sesion);
    if (!carta.ok) {
      r.mensaje = carta.mensaje;
      return false;
    }
  } catch (const std::exception& e) {
    r.mensaje = std::string("Error en el calculo: ") + e.what();
    return false;
  }
  r.motor = r.carta.Motor;
  r.ok = true;
  return true;
}

}  // namespace

std::string MensajeSinJPL(const ParametrosRetorno& p) {
  std::string texto = std::string("El Retorno de ") + p.nombre +
                      " requiere las efemerides JPL/NASA (DE431) instaladas.\n\n"
                      "Puede instalarlas desde Configuracion > Descargar efemerides JPL/NASA.";
  return texto;
}

base::FuncionAngular DiferenciaRetorno(engine::SesionEfemerides& sesion, int cuerpo, Extended objetivo, bool soloJPL) {
  return [&sesion, cuerpo, objetivo, soloJPL](Extended jdUT) {
    return objetivo - LongitudEnUT(sesion, cuerpo, jdUT, soloJPL);
  };
}

base::ResultadoRaices RaicesRetorno(const ParametrosRetorno& p, Extended objetivo, Extended desde, Extended ventanaDias,
                                    Extended paso, const OpcionesBusqueda& opciones) {
  const base::IntervaloBusqueda intervalo{desde, desde + ventanaDias, paso, kTolerancia};
  return BuscarRaicesEnParalelo(
      [&p, objetivo](engine::SesionEfemerides& sesion) {
        return DiferenciaRetorno(sesion, p.cuerpo, objetivo, p.soloJPL);
      },
      intervalo, opciones);
}

ResultadoRetorno CalcularRetorno(const ParametrosRetorno& p, const DatosRetorno& datos,
                                 const PersonaRetorno* persona, const LugarRetorno& lugar,
                                 const EleccionRetorno& eleccion, const OpcionesBusqueda& opciones) {
  const std::optional<Extended> nacimiento = InstanteNacimiento(datos, persona);
  if (!nacimiento) return Fallo(kSinNacimiento);
  if (const auto error = chart::ErrorDeLugar(lugar.latitud, lugar.longitudOeste)) return Fallo(*error);

  // The window of the choice.
  Extended desde = 0;
  Extended hasta = 0;
  switch (p.eleccion) {
    case EleccionVentana::Anio:
    case EleccionVentana::AnioMes:
      if (eleccion.anio < p.primerAnio || eleccion.anio > p.ultimoAnio) {
        return Fallo("El año debe estar entre " + std::to_string(p.primerAnio) + " y " +
                     std::to_string(p.ultimoAnio) + ".");
      }
      if (p.eleccion == EleccionVentana::Anio) {
        desde = base::DiaJulianoCalendarioVigente(eleccion.anio, 1, 1);
        hasta = desde + p.ventanaDias;
      } else {
        if (eleccion.mes < 1 || eleccion.mes > 12) return Fallo("El mes debe estar entre 1 y 12.");
        if (eleccion.orden != 1 && eleccion.orden != 2) return Fallo("Elija el 1er o el 2do retorno del mes.");
        desde = base::DiaJulianoCalendarioVigente(eleccion.anio, eleccion.mes, 1);
        hasta = eleccion.mes == 12 ? base::DiaJulianoCalendarioVigente(eleccion.anio + 1, 1, 1)
                                   : base::DiaJulianoCalendarioVigente(eleccion.anio, eleccion.mes + 1, 1);
      }
      break;
    case EleccionVentana::Ciclo:
      desde = *nacimiento + CicloValido(p, eleccion.ciclo) * p.periodoDias - p.adelantoDias;
      hasta = desde + p.ventanaDias;
      break;
  }

  engine::SesionEfemerides& sesion = engine::SesionDelHilo();
  if (const std::string falta = FaltaJPL(sesion, p, {*nacimiento, desde, hasta}); !falta.empty()) return Fallo(falta);
  ResultadoRetorno r;
  r.objetivo = Objetivo(sesion, p, *nacimiento);
  if (!std::isfinite(r.objetivo)) return Fallo(kSinNacimiento);
  if (opciones.progreso != nullptr) {
    opciones.progreso->Iniciar(ParesDeMuestras({desde, hasta, p.pasoDias, kTolerancia}));
  }
  const base::ResultadoRaices raices = RaicesRetorno(p, r.objetivo, desde, hasta - desde, p.pasoDias, opciones);
  if (!raices.error.empty()) return Fallo(raices.error);
  if (raices.cancelado) {
    r.cancelado = true;
    r.mensaje = "Búsqueda detenida.";
    return r;
  }

  std::optional<Extended> elegida;
  switch (p.raiz) {
    case RaizConservada::MasCercanaAlInicio:
      // Strictly nearer replaces: the earliest of equal distances stays.
      for (const Extended raiz : raices.raices) {
        if (!elegida || std::fabs(raiz - desde) < std::fabs(*elegida - desde)) elegida = raiz;
      }
      break;
    case RaizConservada::Primera:
      if (!raices.raices.empty()) elegida = raices.raices.front();
      break;
    case RaizConservada::DelMes: {
      std::vector<Extended> delMes;
      for (const Extended raiz : raices.raices) {
        if (raiz >= desde && raiz < hasta) delMes.push_back(raiz);
      }
      if (delMes.empty()) return Fallo(SinRaiz(p));
      if (static_cast<int>(delMes.size()) < eleccion.orden) {
        return Fallo("Ese mes solo tiene 1 retorno lunar (no hay un 2do).");
      }
      elegida = delMes[static_cast<std::size_t>(eleccion.orden - 1)];
      break;
    }
  }
  if (!elegida || *elegida <= k1900) return Fallo(SinRaiz(p));
  Completar(r, p, *elegida, lugar, sesion);
  return r;
}

ResultadoRetornos RetornosDesde(int cuerpo, const DatosRetorno& datos, const chart::TCartaData& natal,
                                Extended desde, int cantidad, const LugarRetorno& lugar,
                                const OpcionesBusqueda& opciones) {
  ResultadoRetornos r;
  if (cantidad < 1 || cantidad > kMaximoRetornos) {
    r.mensaje = "El numero de retornos debe estar entre 1 y " + std::to_string(kMaximoRetornos) + ".";
    return r;
  }
  if (const auto error = chart::ErrorDeLugar(lugar.latitud, lugar.longitudOeste)) {
    r.mensaje = *error;
    return r;
  }
  const std::optional<Extended> nacimiento = InstanteNacimiento(datos);
  if (!nacimiento) {
    r.mensaje = kSinNacimiento;
    return r;
  }
  if (opciones.progreso != nullptr) opciones.progreso->Iniciar(static_cast<std::uint64_t>(cantidad));
  // A return comes after the birth; the crossing at birth itself, which the
  // bisection puts within its tolerance of it, is none.
  desde = std::max(desde, *nacimiento + kTolerancia);

  if (cuerpo == engine::kSol) {
    // The solar return of each year from the one of `desde`.
    for (int anio = base::FechaDeDiaJuliano(desde).anio; static_cast<int>(r.retornos.size()) < cantidad; ++anio) {
      if (base::Cancelado(opciones.cancelar)) {
        r.cancelado = true;
        break;
      }
      if (anio > 9999) {
        r.mensaje = "No hay mas retornos dentro de los años que el programa admite.";
        return r;
      }
      const ResultadoRevolucionSolar rs = CalcularRevolucionSolar(datos, nullptr, anio, natal, lugar);
      if (!rs.ok) {
        r.mensaje = rs.mensaje;
        return r;
      }
      r.objetivo = rs.objetivo;
      if (rs.jdUT <= desde) continue;
      ResultadoRetorno retorno;
      retorno.ok = true;
      retorno.jdUT = rs.jdUT;
      retorno.tiempoUniversal = rs.tiempoUniversal;
      retorno.objetivo = rs.objetivo;
      retorno.longitud = base::NormalizaGrados(rs.objetivo - rs.diferencia);
      retorno.motor = rs.motor;
      retorno.carta = rs.carta;
      r.retornos.push_back(std::move(retorno));
      if (opciones.progreso != nullptr) opciones.progreso->Avanzar();
    }
    r.ok = !r.cancelado;
    return r;
  }

  const ParametrosRetorno* p = ParametrosDe(cuerpo);
  if (p == nullptr) {
    r.mensaje = "Ese cuerpo no tiene busqueda de retornos.";
    return r;
  }
  engine::SesionEfemerides& sesion = engine::SesionDelHilo();
  if (const std::string falta = FaltaJPL(sesion, *p, {*nacimiento, desde}); !falta.empty()) {
    r.mensaje = falta;
    return r;
  }
  r.objetivo = Objetivo(sesion, *p, *nacimiento);
  if (!std::isfinite(r.objetivo)) {
    r.mensaje = kSinNacimiento;
    return r;
  }

  // Stretches of about the returns still wanted (plus one), searched one
  // after the other until enough are found. A JPL-only body has no position
  // where the files end: those samples bracket nothing, and the search
  // stops there with the returns still missing.
  const Extended limite = desde + (cantidad + 2) * p->periodoDias * 3;
  std::vector<Extended> raices;
  for (Extended inicio = desde; static_cast<int>(raices.size()) < cantidad;) {
    const Extended tramo = (cantidad - static_cast<int>(raices.size()) + 1) * p->periodoDias;
    const Extended fin = std::min({inicio + tramo, limite, kUltimoDia});
    if (fin <= inicio) break;
    OpcionesBusqueda sinProgreso = opciones;
    sinProgreso.progreso = nullptr;
    const base::ResultadoRaices tramoRaices = RaicesRetorno(*p, r.objetivo, inicio, fin - inicio, p->pasoSeguidosDias, sinProgreso);
    if (!tramoRaices.error.empty()) {
      r.mensaje = tramoRaices.error;
      return r;
    }
    const std::size_t antes = raices.size();
    for (const Extended raiz : tramoRaices.raices) {
      // The sample at the stretch's start is the previous stretch's end.
      if (raiz > desde && (raices.empty() || raiz > raices.back())) raices.push_back(raiz);
    }
    if (opciones.progreso != nullptr) {
      opciones.progreso->Avanzar(std::min(raices.size(), static_cast<std::size_t>(cantidad)) -
                                 std::min(antes, static_cast<std::size_t>(cantidad)));
    }
    if (tramoRaices.cancelado) {
      r.cancelado = true;
      break;
    }
    if (static_cast<int>(raices.size()) < cantidad && p->soloJPL && !CubiertoPorJPL(sesion, {fin})) {
      r.mensaje = SinCobertura(*p);
      return r;
    }
    inicio = fin;
  }
  if (!r.cancelado && static_cast<int>(raices.size()) < cantidad) {
    r.mensaje = raices.empty() ? SinRaiz(*p) : "No hay mas retornos dentro de los años que el programa admite.";
    return r;
  }
  raices.resize(std::min<std::size_t>(raices.size(), static_cast<std::size_t>(cantidad)));
  r.retornos.resize(raices.size());
  const auto carta = [&](std::size_t i) {
    Completar(r.retornos[i], *p, raices[i], lugar, engine::SesionDelHilo());
    r.retornos[i].objetivo = r.objetivo;
  };
  if (opciones.grupo != nullptr) {
    opciones.grupo->Ejecutar(raices.size(), carta);
  } else {
    for (std::size_t i = 0; i < raices.size(); ++i) carta(i);
  }
  for (const ResultadoRetorno& retorno : r.retornos) {
    if (!retorno.ok) {
      r.mensaje = retorno.mensaje;
      r.retornos.clear();
      return r;
    }
  }
  r.ok = !r.cancelado;
  return r;
}

}  // namespace caelumetra::returns
