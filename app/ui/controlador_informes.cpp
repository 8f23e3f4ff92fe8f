#include "app/ui/controlador_informes.h"

#include <QTabWidget>
#include <tuple>

#include "app/carta_activa.h"
#include "app/sesion.h"
#include "base/fecha_hora.h"
#include "database/lugares.h"
#include "platform/texto.h"
#include "platform/ui/dialogos.h"
#include "reports/ui/documentos_informe.h"
#include "reports/ui/ventana_impresion.h"
#include "timing/marcos_rueda.h"
#include "timing/ui/listado_progresiones.h"

namespace caelumetra::app::ui {

ControladorInformes::ControladorInformes(const TSesion& sesion, QTabWidget& vistas,
                                         timing::ui::ListadoProgresiones& progresiones, LugarTransito lugarTransito)
    : sesion_(sesion), vistas_(vistas), progresiones_(progresiones), lugarTransito_(std::move(lugarTransito)),
      cuaderno_(new reports::ui::CuadernoInformes(&vistas)) {
  vistas_.addTab(cuaderno_, "Informes");
}

reports::DatosPersonaInforme ControladorInformes::Persona(bool transito) const {
  reports::DatosPersonaInforme d;
  d.ahora = base::FechaHoraUniversalActual();
  d.transito = transito;
  const CartaActiva& activa = sesion_.Activa();
  if (!activa.Cargada()) return d;
  const database::TCarta& carta = activa.Carta();
  d.nombreVisible = sesion_.NombreActivo();
  d.nombre = std::string(platform::Recortar(carta.Nombre + " " + carta.Apellidos));
  if (transito) {
    if (lugarTransito_) std::tie(d.lugar, d.pais) = lugarTransito_();
    return d;
  }
  // The birth place's names, read from the data file as the report opens.
  database::TAgeLocationList lugares;
  if (database::LoadPlaces(sesion_.ArchivoDatos(), lugares).ok) {
    for (int i = 0; i < lugares.Count(); ++i) {
      const database::TAgeLocation l = lugares.Get(i);
      if (l.LocID != carta.LocID) continue;
      d.lugar = l.Lugar;
      d.pais = l.Pais;
    }
  }
  return d;
}

void ControladorInformes::Refrescar(int ruedaInterna, int ruedaExterna, bool doble, const chart::FiltroVector& filtro,
                                    const reports::ui::SinergiaInformes& sinergia) {
  reports::ui::EstadoInformes e;
  const CartaActiva& activa = sesion_.Activa();
  if (activa.Calculada()) {
    e.carta = activa.Natal();
    e.natal = activa.Natal();
  }
  if (chart::CartaCalculada(activa.Transito())) e.transito = activa.Transito();
  e.persona = Persona(false);
  e.personaTransito = Persona(true);
  e.orbes = sesion_.Tolerancias();
  const timing::DatosMarcoRueda& interna = timing::MarcoDeIndice(ruedaInterna);
  const timing::DatosMarcoRueda& externa = timing::MarcoDeIndice(ruedaExterna);
  if (const chart::TCartaData* a = sesion_.CartaDeMarco(interna)) e.cartaA = *a;
  if (const chart::TCartaData* b = sesion_.CartaDeMarco(externa)) e.cartaB = *b;
  e.tipoA = static_cast<int>(interna.marco);
  e.tipoB = static_cast<int>(externa.marco);
  e.tituloA = interna.leyenda;
  e.tituloB = externa.leyenda;
  // In synergy the columns are named after the people they show.
  if (sinergia.conB) {
    e.tituloA = TituloSinergia(ruedaInterna, sinergia.nombreA, sinergia.nombreB).value_or(e.tituloA);
    e.tituloB = TituloSinergia(ruedaExterna, sinergia.nombreA, sinergia.nombreB).value_or(e.tituloB);
  }
  e.filtro = filtro;
  e.nombreCargado = e.persona.nombre;
  e.doble = doble;
  e.sinergia = sinergia;
  cuaderno_->Refrescar(e);
}

void ControladorInformes::Mostrar(reports::ui::CuadernoInformes::Pagina pagina) {
  vistas_.setCurrentWidget(cuaderno_);
  cuaderno_->MostrarPagina(pagina);
}

bool ControladorInformes::Imprimir(QWidget* actual) {
  if (actual == cuaderno_) {
    cuaderno_->Imprimir();
    return true;
  }
  if (actual == nullptr || !(actual == &progresiones_ || actual->isAncestorOf(&progresiones_))) return false;
  const auto encabezado = EncabezadoNatal();
  if (!encabezado || !progresiones_.Lleno()) {
    platform::ui::DialogosActuales().Informacion(&vistas_, "Caelumetra", "No hay datos de Progresiones para imprimir.");
    return true;
  }
  reports::ui::TListProgPrintInfo info{*encabezado, progresiones_.Contenido()};
  info.encabezado[reports::kClaseCarta] = "Listado de Progresiones";
  reports::ui::MostrarInforme(reports::ui::DocumentoProgresiones(info), &vistas_);
  return true;
}

std::optional<reports::TReportPersonHeader> ControladorInformes::EncabezadoNatal() const {
  reports::DatosPersonaInforme d = Persona(false);
  d.carta = sesion_.Activa().Calculada() ? &sesion_.Activa().Natal() : nullptr;
  return reports::ConstruirEncabezado(d);
}

}  // namespace caelumetra::app::ui
