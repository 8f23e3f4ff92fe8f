#include "app/ui/rueda_principal.h"

#include <QPainter>
#include <optional>

#include "database/cartas.h"
#include "database/lugares.h"
#include "engine/efemerides_instaladas.h"
#include "platform/carpeta_programa.h"
#include "platform/configuracion.h"
#include "platform/ui/dialogos.h"
#include "timing/marcos_rueda.h"
#include "wheel/panel_lateral.h"
#include "wheel/ui/dialogo_rueda.h"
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
    encabezadoInterior_ = {};
    encabezadoExterior_.reset();
    vista_->FijarPanel({}, 0);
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
  if (doble) derecha = wheel::ContenidoDerecho(contexto(me));
  if (derecha && b != nullptr && sesion.CartaDeMarco(timing::MarcoDeIndice(std::max(0, externa))) == &b->calculo.Natal) {
    derecha->encabezado.titulo = "Sinergia";
  } else if (derecha && !tituloTransito_.empty() &&
             (me == timing::MarcoRueda::TransitoEcliptico || me == timing::MarcoRueda::TransitoAscensional)) {
    derecha->encabezado.titulo = tituloTransito_;
  }
  encabezadoInterior_ = izquierda.encabezado;
  encabezadoExterior_.reset();
  if (derecha) encabezadoExterior_ = derecha->encabezado;
  vista_->FijarPanel(
      [this, izquierda, derecha](QPainter& p, const QRectF& lienzo) {
        // The colours and glyphs as the settings are now, dialog included.
        wheel::ui::EstiloPanelLateral estilo;
        estilo.glifos = config_.Glifos;
        estilo.colores = wheel::ColoresDe(config_);
        estilo.modoColorSigno = config_.SignColorMode;
        estilo.coloresSigno = config_.SignColor;
        wheel::ui::PintarPanelLateral(p, wheel::ui::AreaDeLienzo(lienzo, derecha.has_value()), izquierda,
                                      derecha ? &*derecha : nullptr, estilo);
      },
      wheel::ui::kAnchoColumnaPanel);
}

void TWheelViewGlue::AbrirAjustes(QWidget* padre, int pagina, const std::function<void()>& repintar,
                                  const std::function<void()>& tolerancias) {
  wheel::ui::ServiciosDialogoRueda servicios;
  servicios.vistaPrevia = [this, repintar] {
    vista_->update();
    if (repintar) repintar();
  };
  servicios.tolerancias = tolerancias;
  servicios.textoEfemerides = TextoEfemeridesAjustes();
  wheel::ui::TRuedaSetupForm dialogo(config_, pagina, servicios, padre);
  dialogo.exec();
  Guardar(padre);
  vista_->update();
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
  return wheel::ui::ExportarRueda(ruta, tamano, [this](QPainter& p, const QRectF& area) { vista_->PintarEn(p, area); });
}

void TWheelViewGlue::Exportar(QWidget* padre, const QString& nombreSugerido) {
  platform::ui::PeticionArchivo p{"Exportar Rueda", "Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)",
                                  QString::fromStdU16String(platform::CarpetaPrograma().u16string()),
                                  nombreSugerido + ".png", "png"};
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
