#include "app/ui/rueda_principal.h"

#include <QPainter>
#include <optional>

#include "base/fecha_hora.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "engine/efemerides_instaladas.h"
#include "platform/configuracion.h"
#include "platform/ui/dialogos.h"
#include "reports/ui/archivo_propuesto.h"
#include "timing/marcos_rueda.h"
#include "wheel/panel_lateral.h"
#include "wheel/ui/dialogo_rueda.h"
#include "wheel/ui/lamina_rueda.h"
#include "wheel/ui/pintar_panel_lateral.h"
#include "wheel/ui/vista_rueda.h"

namespace caelumetra::app::ui {
namespace {

const QString kTitulo = "Caelumetra";
constexpr int kTamanoExportacion = 1600;

}  // namespace

QString TextoEfemeridesAjustes() {
  const auto efemerides = engine::EfemeridesInstaladas();
  if (efemerides == nullptr || !efemerides->JPLActivo()) {
    return "Efemerides JPL DE431 no encontradas en la carpeta jpl del programa.\n"
           "Reinstale Caelumetra o repare la instalacion.";
  }
  const std::string rango = efemerides->TextoRango();
  return QString("Efemerides JPL (NASA/JPL) - alta precision en posiciones planetarias.\n") +
         (rango.empty() ? QString("Rango segun archivos en la carpeta jpl.") : QString::fromStdString(rango) + ".");
}

TWheelViewGlue::TWheelViewGlue(QWidget* padre)
    : QObject(padre), config_(wheel::LeerRuedaConfig(platform::AbrirConfiguracion())),
      vista_(new wheel::ui::TVistaRueda(config_, padre)) {}

void TWheelViewGlue::Mostrar(const TSesion& sesion, int interna, int externa, bool doble,
                             const chart::FiltroVector& filtro) {
  const timing::DatosMarcoRueda& mi = timing::MarcoDeIndice(std::max(0, interna));
  const timing::DatosMarcoRueda& me = timing::MarcoDeIndice(std::max(0, externa));
  vista_->Mostrar(sesion.CartaDeMarco(mi), mi.ascensional, sesion.CartaDeMarco(me), me.ascensional, doble, filtro,
                  sesion.Tolerancias(), false);
  MostrarPanel(sesion, interna, externa, doble);
}

const std::pair<std::string, std::string>& TWheelViewGlue::LugarNatal(const TSesion& sesion) {
  const std::int32_t id = sesion.Activa().Carta().Id;
  if (id == idLugar_ && sesion.ArchivoDatos() == archivoLugar_) return lugar_;
  idLugar_ = id;
  archivoLugar_ = sesion.ArchivoDatos();
  lugar_ = {};
  database::TAgeLocationList lugares;
  database::TPersona persona;
  // A file that cannot be read again leaves the panel without the place's
  // names; the coordinates still show.
  if (database::LoadPlaces(archivoLugar_, lugares).ok &&
      database::ReadChart(archivoLugar_, id, lugares, persona).ok) {
    lugar_ = {persona.Lugar, persona.Pais};
  }
  return lugar_;
}

void TWheelViewGlue::MostrarPanel(const TSesion& sesion, int interna, int externa, bool doble) {
  if (!sesion.Activa().Calculada()) {
    vista_->FijarPanel(std::nullopt);
    encabezados_ = {};
    encabezadoInterior_ = {};
    encabezadoExterior_.reset();
    return;
  }
  const timing::TCalculoCarta& c = sesion.Activa().Calculo();
  const std::string nombre = sesion.NombreActivo();
  const auto& [lugar, pais] = LugarNatal(sesion);
  const timing::MarcoRueda mi = timing::MarcoDeIndice(std::max(0, interna)).marco;
  const timing::MarcoRueda me = timing::MarcoDeIndice(std::max(0, externa)).marco;
  // The transit frames are at the transit's place, named when the moment
  // came with names (the events panel, the start moment); their
  // coordinates say where in any case.
  const CartaSinergia* b = sesion.Sinergia().Activa() ? sesion.Sinergia().B() : nullptr;
  const auto contexto = [&](timing::MarcoRueda marco) {
    const bool transito = marco == timing::MarcoRueda::TransitoEcliptico ||
                          marco == timing::MarcoRueda::TransitoAscensional;
    // In synergy the transit frames show B's birth, at B's place.
    if (transito && b != nullptr) {
      const auto natal = marco == timing::MarcoRueda::TransitoEcliptico ? timing::MarcoRueda::NatalEcliptica
                                                                         : timing::MarcoRueda::NatalAscensional;
      return wheel::ContextoDeMarco(b->calculo, natal, b->nombre, b->lugar, b->pais);
    }
    // The transit place's names, when the moment came with them.
    wheel::ContextoPanelLateral contexto = wheel::ContextoDeMarco(
        c, marco, nombre, transito ? sesion.Activa().Momento().lugar : lugar, transito ? std::string() : pais);
    const bool natal = marco == timing::MarcoRueda::NatalEcliptica || marco == timing::MarcoRueda::NatalAscensional;
    if (natal) contexto.fuenteZona = sesion.Activa().DesfaseNatal().fuente;
    return contexto;
  };
  const wheel::ContenidoPanelLateral izquierda = wheel::ContenidoIzquierdo(contexto(mi));
  std::optional<wheel::ContenidoPanelExterior> derecha;
  // On paper the outer chart's header names its kind, as the inner one does.
  std::optional<wheel::EncabezadoPanel> enPapel;
  if (doble) {
    const wheel::ContextoPanelLateral ce = contexto(me);
    derecha = wheel::ContenidoDerecho(ce);
    enPapel = wheel::EncabezadoDe(ce, false);
  }
  if (derecha && b != nullptr && sesion.CartaDeMarco(timing::MarcoDeIndice(std::max(0, externa))) == &b->calculo.Natal) {
    derecha->encabezado.titulo = "Sinergia";
    enPapel->titulo = "Sinergia";
  } else if (derecha && !tituloTransito_.empty() &&
             (me == timing::MarcoRueda::TransitoEcliptico || me == timing::MarcoRueda::TransitoAscensional)) {
    derecha->encabezado.titulo = tituloTransito_;
    enPapel->titulo = tituloTransito_;
  }
  const bool natal = mi == timing::MarcoRueda::NatalEcliptica || mi == timing::MarcoRueda::NatalAscensional;
  const std::string edad = natal ? wheel::TextoEdad(c.Natal, base::FechaHoraUniversalActual()) : std::string();
  encabezados_ = wheel::EncabezadosDeRueda(izquierda.encabezado, edad, enPapel ? &*enPapel : nullptr);
  encabezadoInterior_ = izquierda.encabezado;
  encabezadoExterior_.reset();
  if (derecha) encabezadoExterior_ = derecha->encabezado;
  vista_->FijarPanel(wheel::ui::PanelLateral(izquierda, derecha));
}

void TWheelViewGlue::AbrirAjustes(QWidget* padre, int pagina, const std::function<void()>& repintar,
                                  const std::function<void()>& tolerancias) {
  wheel::ui::ServiciosDialogoRueda servicios;
  servicios.vistaPrevia = [this, repintar] {
    vista_->Repintar();
    if (repintar) repintar();
  };
  servicios.tolerancias = tolerancias;
  servicios.textoEfemerides = TextoEfemeridesAjustes();
  wheel::ui::TRuedaSetupForm dialogo(config_, pagina, servicios, padre);
  dialogo.exec();
  Guardar(padre);
  vista_->Repintar();
  if (repintar) repintar();
}

bool TWheelViewGlue::Guardar(QWidget* padre) const {
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  wheel::EscribirRuedaConfig(ini, config_);
  const platform::ResultadoEscritura r = ini.Guardar();
  if (!r.ok) {
    platform::ui::DialogosActuales().Aviso(padre, kTitulo,
                                           "No se pudieron guardar los ajustes de la rueda: " +
                                               QString::fromStdString(r.mensaje));
  }
  return r.ok;
}

wheel::ui::ResultadoExportacion TWheelViewGlue::ExportarA(const QString& ruta, int tamano) const {
  return wheel::ui::ExportarRueda(ruta, tamano, [this](QPainter& p, const QRectF& area) {
    wheel::ui::PintarLamina(p, area, encabezados_, [this](QPainter& q, const QRectF& a) { vista_->PintarEn(q, a); });
  });
}

void TWheelViewGlue::Exportar(QWidget* padre, const QString& nombreSugerido) {
  const reports::ui::ArchivoPropuesto propuesto = reports::ui::ProponerArchivo(nombreSugerido, "Rueda", "png");
  platform::ui::PeticionArchivo p{"Exportar Rueda", "Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)",
                                  propuesto.carpeta, propuesto.nombre, "png"};
  const QString ruta = platform::ui::DialogosActuales().GuardarArchivo(padre, p);
  if (ruta.isEmpty()) return;
  const wheel::ui::ResultadoExportacion r = ExportarA(ruta, kTamanoExportacion);
  if (r.ok) {
    platform::ui::DialogosActuales().Informacion(padre, kTitulo, "Rueda exportada: " + ruta);
  } else {
    platform::ui::DialogosActuales().Aviso(padre, kTitulo, QString::fromStdString(r.mensaje));
  }
}

}  // namespace caelumetra::app::ui
