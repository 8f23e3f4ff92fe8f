#include "database/ui/dialogo_sucesos.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "base/fecha_hora.h"
#include "chart/preferencias_hora.h"
#include "database/campo_sucesos.h"
#include "database/cartas.h"
#include "database/fecha_entrada.h"
#include "database/grados_dms.h"
#include "database/lugares.h"
#include "database/lugares_distinguidos.h"
#include "database/momento_suceso.h"
#include "database/nacimiento_persona.h"
#include "database/texto_campo.h"
#include "database/ui/campo_texto.h"
#include "database/ui/entrada_momento.h"
#include "database/ui/grupo_fecha.h"
#include "database/ui/seccion_desfase.h"
#include "database/ui/seleccion_lugar.h"
#include "platform/configuracion.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {
namespace {

const QString kTitulo = "Caelumetra";
constexpr std::int32_t kTipoConEstado = 2;
QString Q(const std::string& t) { return QString::fromStdString(t); }
platform::ui::Dialogos& D() { return platform::ui::DialogosActuales(); }

// The point of a panel state (west positive), and whether it is a point at
// all: a state that shows no place keeps 0, 0.
struct PuntoDeEstado {
  double lat = 0;
  double lon = 0;
  bool hay = false;
};
PuntoDeEstado Punto(const TSucesoPanelState& e) {
  PuntoDeEstado p;
  p.lat = DmsToDegrees({e.LatDeg, e.LatMin, e.LatSeg, 0}, e.LatS);
  p.lon = DmsToDegrees({e.LonDeg, e.LonMin, e.LonSeg, 0}, e.LonE);
  p.hay = p.lat != 0 || p.lon != 0;
  return p;
}

}  // namespace

TFormEventos::TFormEventos(QWidget* padre, const std::filesystem::path& archivo, std::int32_t id,
                           PanelParaSucesos panel, const ServiciosLugar* servicios)
    : QDialog(padre), archivo_(archivo), id_(id), panel_(std::move(panel)), servicios_(servicios),
      lista_(new QListWidget(this)), cuenta_(new QLabel(this)) {
  setObjectName("TFormEventos");
  resize(620, 460);
  lista_->setObjectName("lstSucesos");
  cuenta_->setObjectName("lblCuenta");
  nuevoBoton_ = new QPushButton("Nuevo", this);
  nuevoBoton_->setObjectName("btnNuevo");
  modificarBoton_ = new QPushButton("Modificar", this);
  modificarBoton_->setObjectName("btnModificar");
  eliminarBoton_ = new QPushButton("Eliminar", this);
  eliminarBoton_->setObjectName("btnEliminar");
  auto* cerrar = new QPushButton("Cerrar", this);
  cerrar->setObjectName("btnCerrar");

  editor_ = new QGroupBox("Suceso", this);
  editor_->setObjectName("grpEditor");
  momento_ = new EntradaMomento(editor_, false, "seMS", chart::PreferenciasHora::Leer(platform::AbrirConfiguracion()));
  lugar_ = new SeleccionLugar(editor_, archivo_, servicios_);
  desfase_ = new SeccionDesfase(editor_);
  rbLugar_ = new QRadioButton("Lugar del archivo:", editor_);
  rbLugar_->setObjectName("rbLugarArchivo");
  rbPunto_ = new QRadioButton(editor_);
  rbPunto_->setObjectName("rbPuntoPanel");
  auto* opciones = new QButtonGroup(this);
  opciones->addButton(rbLugar_);
  opciones->addButton(rbPunto_);
  rbLugar_->setChecked(true);
  descripcion_ = new QLineEdit(editor_);
  descripcion_->setObjectName("edtDescripcion");
  VigilarCampo(descripcion_, "El texto del suceso");
  auto* aceptar = new QPushButton("Aceptar", editor_);
  aceptar->setObjectName("btnAceptar");
  auto* cancelar = new QPushButton("Cancelar", editor_);
  cancelar->setObjectName("btnCancelar");
  auto* rejilla = new QGridLayout(editor_);
  int fila = 0;
  rejilla->addWidget(new QLabel("Descripción:", editor_), fila, 0);
  rejilla->addWidget(descripcion_, fila++, 1, 1, 4);
  rejilla->addWidget(new QLabel("Fecha:", editor_), fila, 0);
  rejilla->addWidget(momento_->Fecha().Dia(), fila, 1);
  rejilla->addWidget(momento_->Fecha().Mes(), fila, 2);
  rejilla->addWidget(momento_->Fecha().Anio(), fila++, 3);
  rejilla->addWidget(new QLabel("Hora:", editor_), fila, 0);
  rejilla->addLayout(momento_->FilaHora(), fila, 1, 1, 3);
  auto* modos = new QHBoxLayout;
  modos->addWidget(momento_->Doce());
  modos->addWidget(momento_->Veinticuatro());
  modos->addStretch(1);
  rejilla->addLayout(modos, fila++, 4);
  rejilla->addWidget(rbLugar_, fila++, 0, 1, 5);
  if (servicios_ != nullptr && servicios_->BuscarEnAtlas) {
    rejilla->addWidget(new QLabel("Atlas:", editor_), fila, 0);
    auto* atlas = new QHBoxLayout;
    atlas->addWidget(lugar_->Busqueda(), 1);
    atlas->addWidget(lugar_->BotonBuscar());
    rejilla->addLayout(atlas, fila++, 1, 1, 4);
  }
  rejilla->addWidget(new QLabel("País:", editor_), fila, 0);
  rejilla->addWidget(lugar_->Pais(), fila++, 1, 1, 4);
  rejilla->addWidget(new QLabel("Lugar:", editor_), fila, 0);
  rejilla->addWidget(lugar_->Lugar(), fila++, 1, 1, 4);
  rejilla->addWidget(rbPunto_, fila++, 0, 1, 5);
  rejilla->addWidget(desfase_->Grupo(), fila++, 0, 1, 5);
  auto* botonesEditor = new QHBoxLayout;
  botonesEditor->addStretch(1);
  botonesEditor->addWidget(aceptar);
  botonesEditor->addWidget(cancelar);
  rejilla->addLayout(botonesEditor, fila, 0, 1, 5);
  rejilla->setColumnStretch(4, 1);
  editor_->hide();

  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {nuevoBoton_, modificarBoton_, eliminarBoton_}) botones->addWidget(b);
  botones->addStretch(1);
  botones->addWidget(cuenta_);
  botones->addWidget(cerrar);
  auto* capas = new QVBoxLayout(this);
  capas->addWidget(lista_, 1);
  capas->addLayout(botones);
  capas->addWidget(editor_);

  connect(nuevoBoton_, &QPushButton::clicked, this, &TFormEventos::Nuevo);
  connect(modificarBoton_, &QPushButton::clicked, this, &TFormEventos::Modificar);
  connect(eliminarBoton_, &QPushButton::clicked, this, &TFormEventos::Eliminar);
  connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
  connect(aceptar, &QPushButton::clicked, this, &TFormEventos::Aceptar);
  connect(cancelar, &QPushButton::clicked, editor_, &QWidget::hide);
  connect(lista_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Aplicar(lista_->row(item)); });
  connect(lugar_, &SeleccionLugar::CambioDeLugar, this, [this] {
    if (ocupado_ > 0) return;
    rbLugar_->setChecked(true);
    MostrarDesfase();
  });
  connect(momento_, &EntradaMomento::Cambio, this, &TFormEventos::MostrarDesfase);
  connect(rbLugar_, &QRadioButton::toggled, this, &TFormEventos::MostrarDesfase);
  Recargar();
}

TFormEventos::~TFormEventos() = default;

GrupoFecha& TFormEventos::Fecha() const { return momento_->Fecha(); }
QSpinBox* TFormEventos::Hora() const { return momento_->Hora(); }
QSpinBox* TFormEventos::Minuto() const { return momento_->Minuto(); }
QSpinBox* TFormEventos::Segundo() const { return momento_->Segundo(); }
QSpinBox* TFormEventos::Milisegundo() const { return momento_->Milisegundo(); }
QComboBox* TFormEventos::Lugar() const { return lugar_->Lugar(); }

void TFormEventos::Recargar() {
  lugar_->Recargar();
  TPersona persona;
  lista_->clear();
  entradas_.clear();
  if (!ReadChart(archivo_, id_, lugar_->Lugares(), persona)) {
    D().Aviso(this, kTitulo, "No se encontro la persona en el archivo de datos.");
    for (QPushButton* b : {nuevoBoton_, modificarBoton_, eliminarBoton_}) b->setEnabled(false);
    cuenta_->setText(Q(TextoCuentaSucesos(0)));
    return;
  }
  lugarNacimiento_ = persona.LocID;
  std::string nombre = Q(persona.Nombre + " " + persona.Apellidos).trimmed().toStdString();
  if (nombre.empty()) nombre = "Persona #" + std::to_string(id_);
  setWindowTitle("Sucesos " + Q(nombre));
  entradas_ = ListaDeSucesos(persona);
  for (const EntradaSuceso& e : entradas_) {
    QString texto = Q(e.texto);
    if (const std::string defecto = DefectoDeSuceso(e.suceso); !defecto.empty()) texto += "  [dañado: " + Q(defecto) + "]";
    lista_->addItem(texto);
  }
  cuenta_->setText(Q(TextoCuentaSucesos(entradas_.size())));
}

void TFormEventos::AbrirEditor(const TPersonaEvent& s, bool nuevo) {
  nuevo_ = nuevo;
  editado_ = s;
  original_ = s;
  ++ocupado_;
  const double dia = DiaDeSuceso(s);
  base::FechaHora f = base::DecodificarFechaHora(dia);
  if (dia == 0 || f.anio < 1) {
    const QDate hoy = QDate::currentDate();
    f = {hoy.year(), hoy.month(), hoy.day(), 12, 0, 0, 0};
  }
  momento_->FijarMomento(f);
  descripcion_->setText(Q(s.Suceso));
  // The point the event still carries (a stored one) or the panel's typed
  // point (a new one) is offered beside the places of the file.
  punto_.reset();
  TSucesoPanelState estado;
  if (s.Tipo == kTipoConEstado && s.LocID <= 0 && LeerEstado(s.Estado, estado) && Punto(estado).hay) punto_ = estado;
  if (punto_) {
    const PuntoDeEstado p = Punto(*punto_);
    rbPunto_->setText((nuevo ? "Punto del panel: " : "Punto del suceso: ") + Q(TextoCoordenadasLugar(p.lat, p.lon)) +
                      ", huso " + Q(FormatOffset(OffsetDeCarta(punto_->TZGra, punto_->TZMin))));
  }
  // Without a point to offer, the place of the file is the only choice.
  rbPunto_->setVisible(punto_.has_value());
  rbLugar_->setVisible(punto_.has_value());
  TAgeLocation conocido;
  const std::int32_t lugar = s.LocID > 0 ? s.LocID : lugarNacimiento_;
  lugar_->Mostrar(lugar, {}, {});
  if (s.LocID > 0 && !lugar_->Lugares().FindPlaceById(s.LocID, conocido)) {
    lugar_->Lugar()->addItem("Lugar #" + QString::number(s.LocID) + " (no encontrado)", s.LocID);
    lugar_->Lugar()->setCurrentIndex(lugar_->Lugar()->count() - 1);
  }
  (punto_ ? rbPunto_ : rbLugar_)->setChecked(true);
  desfase_->FijarManual(s.DesfaseManual);
  --ocupado_;
  editor_->show();
  MostrarDesfase();
  descripcion_->setFocus();
}

TPersonaEvent TFormEventos::SucesoDelEditor(const base::FechaHora& local) {
  TPersonaEvent s = editado_;
  s.Marca = 1;
  if (rbPunto_->isChecked() && punto_) {
    // The typed point waits in the payload until its place is made.
    TSucesoPanelState estado = *punto_;
    estado.Fecha = TextoFecha({local.anio, local.mes, local.dia});
    estado.Modo24 = true;
    estado.Hora = local.hora;
    estado.PM = local.hora >= 12;
    estado.Min = local.minuto;
    estado.Seg = local.segundo;
    estado.MSeg = local.milisegundo;
    s.Tipo = kTipoConEstado;
    s.LocID = -1;
    s.Estado = TextoDeEstado(estado);
    s.DesfaseManual.reset();
  } else {
    s.Tipo = 1;
    s.Estado.clear();
    s.LocID = lugar_->Lugar()->currentIndex() >= 0 ? lugar_->Lugar()->currentData().toInt() : -1;
    s.DesfaseManual = desfase_->Manual();
  }
  if (const auto v = base::CodificarFechaHora(local)) s.FechaHora = *v;
  return s;
}

void TFormEventos::MostrarDesfase() {
  if (ocupado_ > 0 || !editor_->isVisibleTo(this)) return;
  const auto local = momento_->Momento();
  if (!local) {
    desfase_->MostrarSinDesfase("Indique la fecha y la hora para ver el desfase del lugar.");
    return;
  }
  TPersonaEvent s = SucesoDelEditor(*local);
  s.DesfaseManual.reset();
  const MomentoSuceso m = MomentoDeSuceso(s, lugar_->Lugares());
  if (m.ok || !m.desfase.fuente.empty()) {
    desfase_->Mostrar(m.desfase);
  } else {
    desfase_->MostrarSinDesfase(Q(m.mensaje));
  }
}

void TFormEventos::Nuevo() {
  TPersonaEvent s;
  s.Tipo = kTipoConEstado;
  s.Marca = 1;
  std::int32_t lugar = -1;
  TSucesoPanelState estado;
  if (panel_.Capturar) estado = panel_.Capturar(lugar);
  // The panel's named place, else its typed point, else the birth place.
  s.LocID = lugar;
  s.Estado = TextoDeEstado(estado);
  AbrirEditor(s, true);
}

void TFormEventos::Modificar() {
  const int fila = lista_->currentRow();
  if (fila < 0) {
    D().Aviso(this, kTitulo, "Seleccione un suceso para modificarlo.");
    return;
  }
  if (Entrada(fila).nacimiento) {
    D().Aviso(this, kTitulo,
              "La fecha/hora de nacimiento se edita con \"Modificar Carta\" en la lista principal.");
    return;
  }
  AbrirEditor(Entrada(fila).suceso, false);
}

void TFormEventos::Eliminar() {
  const int fila = lista_->currentRow();
  if (fila < 0) {
    D().Aviso(this, kTitulo, "Seleccione un suceso para eliminarlo.");
    return;
  }
  const EntradaSuceso& e = Entrada(fila);
  if (e.nacimiento) {
    D().Aviso(this, kTitulo, "El nacimiento no se elimina desde esta ventana.");
    return;
  }
  const QString texto = e.suceso.Suceso.empty() ? "(sin titulo)" : "\"" + Q(e.suceso.Suceso) + "\"";
  if (!D().Confirmar(this, kTitulo,
                     "Eliminar este suceso de forma permanente?\n\n" + texto + "\n\nEsta accion no se puede deshacer.")) {
    return;
  }
  const ResultadoDatos r = BorrarSuceso(archivo_, id_, e.suceso);
  if (!r.ok) D().Aviso(this, kTitulo, "No se pudo guardar los sucesos en el archivo de datos.\n" + Q(r.mensaje));
  Recargar();
}

void TFormEventos::Aceptar() {
  const QString texto = descripcion_->text().trimmed();
  if (texto.isEmpty()) {
    D().Aviso(this, kTitulo, "Indique una descripcion del suceso.");
    descripcion_->setFocus();
    return;
  }
  const CampoCodificado campo = CampoDeTextoSuceso(texto.toStdString());
  if (!campo.ok) {
    CampoValido(this, descripcion_, "El texto del suceso");
    D().Aviso(this, kTitulo, Q(campo.mensaje));
    return;
  }
  const auto local = momento_->Momento();
  if (!local) {
    D().Aviso(this, kTitulo, "Fecha no válida. Revise día, mes y año.");
    momento_->Fecha().Anio()->setFocus();
    return;
  }
  // The same rule as a birth (the day count 0 means "no date").
  const DiaLocal dia = DiaDeFechaLocal(*local, "del suceso");
  if (!dia.ok) {
    D().Aviso(this, kTitulo, Q(dia.mensaje));
    momento_->Fecha().Anio()->setFocus();
    return;
  }
  TPersonaEvent s = SucesoDelEditor(*local);
  s.Suceso = texto.toStdString();
  s.FechaHora = dia.valor;
  if (s.Tipo != kTipoConEstado && s.LocID <= 0) {
    D().Aviso(this, kTitulo, "Elija el lugar del suceso: un lugar del archivo o una ciudad del atlas.");
    lugar_->Lugar()->setFocus();
    return;
  }
  // A local time that happened twice or never asks for the user's reading.
  if (s.Tipo != kTipoConEstado) {
    const MomentoSuceso m = MomentoDeSuceso(s, lugar_->Lugares());
    if (!m.ok && m.desfase.clase != ClaseHoraLocal::Unica) {
      D().Aviso(this, kTitulo, Q(m.mensaje) + " Elija una de las lecturas o escriba el desfase a mano.");
      desfase_->Lectura(0)->setFocus();
      return;
    }
  } else {
    AsentarLugarDeSuceso(archivo_, s);
  }
  const ResultadoDatos r = nuevo_ ? AgregarSuceso(archivo_, id_, s) : ReemplazarSuceso(archivo_, id_, original_, s);
  if (!r.ok) {
    D().Aviso(this, kTitulo, "No se pudo guardar los sucesos en el archivo de datos.\n" + Q(r.mensaje));
    return;
  }
  editor_->hide();
  Recargar();
}

void TFormEventos::Aplicar(int fila) {
  if (fila < 0 || fila >= static_cast<int>(entradas_.size())) return;
  const TPersonaEvent s = Entrada(fila).suceso;
  if (panel_.Aplicar) panel_.Aplicar(s);
  accept();
}

}  // namespace caelumetra::database::ui
