#include "app/ui/glue_sinergia.h"

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "app/sesion.h"
#include "app/ui/pagina_cartas.h"
#include "platform/texto.h"
#include "platform/ui/dialogos.h"
#include "timing/marcos_rueda.h"

namespace caelumetra::app::ui {
namespace {

const QString kTitulo = "Caelumetra";
const QColor kMarino(0, 0, 128);
const QColor kGranate(128, 0, 0);
const QColor kFondoB(184, 216, 255);
const QColor kFondoA(255, 235, 205);

QString Q(const std::string& texto) { return QString::fromStdString(texto); }

// While the comparison is on, A's and B's items and the selection stand out
// in colours of their own; otherwise the list draws as usual.
class DelegadoListaSinergia : public QStyledItemDelegate {
 public:
  DelegadoListaSinergia(const TSesion& sesion, QObject* padre) : QStyledItemDelegate(padre), sesion_(sesion) {}

  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    const ControladorSinergia& sinergia = sesion_.Sinergia();
    if (!sinergia.Activa()) return QStyledItemDelegate::paint(p, opcion, indice);
    QColor fondo = opcion.palette.color(QPalette::Base);
    QColor texto = opcion.palette.color(QPalette::Text);
    using Rol = ControladorSinergia::RolLista;
    if (!(opcion.state & QStyle::State_Enabled)) {
      texto = opcion.palette.color(QPalette::Disabled, QPalette::Text);
    } else {
      switch (sinergia.Rol(indice.data(Qt::UserRole).toInt(), opcion.state & QStyle::State_Selected)) {
        case Rol::B: fondo = kFondoB, texto = kMarino; break;
        case Rol::A: fondo = kFondoA, texto = kGranate; break;
        case Rol::Seleccionada: fondo = kFondoA, texto = kMarino; break;
        case Rol::Normal: break;
      }
    }
    p->save();
    p->fillRect(opcion.rect, fondo);
    const QVariant letra = indice.data(Qt::FontRole);
    p->setFont(letra.isValid() ? letra.value<QFont>() : opcion.font);
    p->setPen(texto);
    const QRect area = opcion.rect.adjusted(2, 0, -2, 0);
    p->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                p->fontMetrics().elidedText(indice.data(Qt::DisplayRole).toString(), Qt::ElideRight, area.width()));
    p->restore();
  }

 private:
  const TSesion& sesion_;
};

}  // namespace

TSinergiaGlue::TSinergiaGlue(const TSinergiaHost& host, QObject* padre) : QObject(padre), host_(host) {
  QListWidget* lista = host_.cartas->Lista();
  lista->setItemDelegate(new DelegadoListaSinergia(*host_.sesion, lista));
  connect(host_.cartas->BotonSinergia(), &QPushButton::clicked, this, &TSinergiaGlue::Alternar);
  connect(host_.cuaderno, &reports::ui::CuadernoInformes::ModoSinergiaElegido, this, &TSinergiaGlue::ModoElegido);
  Actualizar();
}

void TSinergiaGlue::Alternar() {
  TSesion& sesion = *host_.sesion;
  if (!sesion.Sinergia().Activa()) {
    const ResultadoSesion r = sesion.IniciarSinergia();
    if (!r.ok) {
      Actualizar();
      platform::ui::DialogosActuales().Informacion(host_.cartas, kTitulo, Q(r.mensaje));
      return;
    }
    host_.fijarRuedaDoble(true);
    RuedaCambiada(true);
  } else {
    sesion.TerminarSinergia();
    host_.cuaderno->SinergiaEcliptica()->setChecked(true);
    SeleccionarEnLista(sesion.Activa().Cargada() ? sesion.Activa().Carta().Id : -1);
  }
  Actualizar();
  host_.refrescar();
}

bool TSinergiaGlue::ElegirDeLista(int id) {
  TSesion& sesion = *host_.sesion;
  if (!sesion.Sinergia().Activa()) return false;
  const ResultadoSesion r = sesion.ElegirSinergiaB(id);
  if (!r.ok) {
    const ControladorSinergia& s = sesion.Sinergia();
    SeleccionarEnLista(s.ConB() ? s.B()->id : s.IdA());
    if (id == s.IdA()) {
      platform::ui::DialogosActuales().Informacion(host_.cartas, kTitulo, Q(r.mensaje));
    } else {
      platform::ui::DialogosActuales().Aviso(host_.cartas, kTitulo, Q(r.mensaje));
    }
    return true;
  }
  SeleccionarEnLista(id);
  // B is seen beside A in the same frame, which the radios then say.
  host_.cuaderno->SinergiaEcliptica()->setChecked(true);
  RuedaCambiada(true);
  Actualizar();
  host_.refrescar();
  return true;
}

void TSinergiaGlue::RuedaCambiada(bool interna) {
  if (!host_.sesion->Sinergia().Activa() || sincronizando_) return;
  sincronizando_ = true;
  QComboBox* cambiada = interna ? host_.ruedaInterna : host_.ruedaExterna;
  QComboBox* otra = interna ? host_.ruedaExterna : host_.ruedaInterna;
  const int contraparte = ContraparteSinergia(cambiada->currentIndex());
  if (contraparte >= 0 && contraparte < otra->count()) {
    const QSignalBlocker bloqueo(otra);
    otra->setCurrentIndex(contraparte);
  }
  sincronizando_ = false;
  RadioSegunRueda();
}

void TSinergiaGlue::RadioSegunRueda() {
  reports::ui::CuadernoInformes& c = *host_.cuaderno;
  if (!host_.sesion->Sinergia().ConB() || c.SinergiaOrbe2()->isChecked()) return;
  const bool ascensional = MarcoSinergiaAscensional(host_.ruedaInterna->currentIndex());
  (ascensional ? c.SinergiaAscensional() : c.SinergiaEcliptica())->setChecked(true);
}

void TSinergiaGlue::ModoElegido() {
  reports::ui::CuadernoInformes& c = *host_.cuaderno;
  if (!host_.sesion->Sinergia().ConB()) return;
  // The frame radios move the wheels to the same charts in that frame.
  if (!c.SinergiaOrbe2()->isChecked()) {
    const int interna = IndiceEnMarco(host_.ruedaInterna->currentIndex(), c.SinergiaAscensional()->isChecked());
    {
      const QSignalBlocker bloqueo(host_.ruedaInterna);
      host_.ruedaInterna->setCurrentIndex(interna);
    }
    RuedaCambiada(true);
  }
  host_.refrescar();
}

void TSinergiaGlue::Actualizar() {
  const TSesion& sesion = *host_.sesion;
  const ControladorSinergia& s = sesion.Sinergia();
  if (activa_ && !s.Activa()) host_.fijarRuedaDoble(false);
  activa_ = s.Activa();
  QPushButton* boton = host_.cartas->BotonSinergia();
  boton->setChecked(s.Activa());
  boton->setStyleSheet(s.Activa() ? "color: rgb(0, 0, 128);" : QString());
  boton->setToolTip(Q(s.Pista(sesion.Activa().Cargada(), BEnLista())));
  host_.cartas->Lista()->viewport()->update();
}

reports::ui::SinergiaInformes TSinergiaGlue::Estado(const chart::MascaraAspectos& mascara,
                                                    const chart::FiltroVector& filtro) const {
  const TSesion& sesion = *host_.sesion;
  const ControladorSinergia& s = sesion.Sinergia();
  reports::ui::SinergiaInformes e;
  e.activa = s.Activa();
  e.conB = s.ConB();
  if (!e.conB) return e;
  const database::TCarta& a = sesion.Activa().Carta();
  e.nombreA = std::string(platform::Recortar(a.Nombre + " " + a.Apellidos));
  e.nombreB = s.B()->nombre;
  e.cuentaA = sesion.ContarVectores(timing::MarcoDeIndice(host_.ruedaInterna->currentIndex()), mascara, filtro);
  e.cuentaB = sesion.ContarVectores(timing::MarcoDeIndice(host_.ruedaExterna->currentIndex()), mascara, filtro);
  return e;
}

void TSinergiaGlue::SeleccionarEnLista(int id) {
  if (id >= 0) host_.cartas->Seleccionar(id);
}

bool TSinergiaGlue::BEnLista() const {
  const ControladorSinergia& s = host_.sesion->Sinergia();
  if (!s.ConB()) return false;
  const QListWidget* lista = host_.cartas->Lista();
  for (int i = 0; i < lista->count(); ++i) {
    if (lista->item(i)->data(Qt::UserRole).toInt() == s.B()->id) return true;
  }
  return false;
}

}  // namespace caelumetra::app::ui
