// The "Consolidado / Grupos" tab: the consolidated candidates, the session
// file and its versions, the groups ("Fuerza Bruta" chains or the automatic
// window search), a group's candidates, and the significance of a group.

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

#include "platform/rutas.h"
#include "platform/ui/dialogos.h"
#include "rectification/textos_dp.h"
#include "rectification/ui/comun_dp.h"
#include "rectification/ui/form_rectificacion_dp.h"
#include "rectification/ui/tarea_fondo.h"

namespace caelumetra::rectification::ui {
namespace {

// File dialog filter shared by the save and open requests, both of which also set the extension to
// rdp.
const QString kFiltroSesion = "Sesion Rectificacion DP (*.rdp)";

// Rewrites every item's check state with the value nuevo returns for its current state; on
// lstConsolidado_ each change fires itemChanged, so the connected handler copies the new state
// into the session's Seleccionado flags.
void Marcar(QListWidget* lista, const std::function<Qt::CheckState(Qt::CheckState)>& nuevo) {
  for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(nuevo(lista->item(i)->checkState()));
}

}  // namespace

// Builds the tab: the consolidated list and its buttons on the left, the groups and a group's
// candidates on the right, and a full-width significance row beneath. The list, spin box, button
// and label stored in members are the ones the other methods read. Widgets created here are owned
// through the layouts of pagina, which the caller receives.
QWidget* TFormRectificacionDP::CrearPaginaConsolidado() {
  auto* pagina = new QWidget;
  auto* capa = new QGridLayout(pagina);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(new QLabel("Consolidado (candidatos seleccionados):"));
  lstConsolidado_ = new QListWidget;
  lstConsolidado_->setObjectName("lstConsolidado");
  izquierda->addWidget(lstConsolidado_);
  auto* marcas = new QHBoxLayout;
  auto* todas = new QPushButton("Todas");
  auto* ninguna = new QPushButton("Ninguna");
  auto* invertir = new QPushButton("Invertir");
  auto* borrar = new QPushButton("Borrar seleccionadas");
  for (QPushButton* b : {todas, ninguna, invertir, borrar}) marcas->addWidget(b);
  izquierda->addLayout(marcas);
  auto* archivo = new QHBoxLayout;
  auto* guardar = new QPushButton("Guardar Version");
  auto* recuperar = new QPushButton("Recuperar Version");
  auto* fuerza = new QPushButton("Fuerza Bruta");
  fuerza->setObjectName("btnFuerzaBruta");
  auto* automaticos = new QPushButton("Grupos automaticos");
  automaticos->setObjectName("btnGruposAutomaticos");
  automaticos->setToolTip(
      "Busca, entre los candidatos de todos los eventos, las correcciones de ARMC en que coinciden mas eventos "
      "(ventana de 12')");
  for (QPushButton* b : {guardar, recuperar, fuerza, automaticos}) archivo->addWidget(b);
  izquierda->addLayout(archivo);
  capa->addLayout(izquierda, 0, 0);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(new QLabel("Grupos:"));
  lstGrupos_ = new QListWidget;
  lstGrupos_->setObjectName("lstGrupos");
  derecha->addWidget(lstGrupos_);
  derecha->addWidget(new QLabel("Candidatos del grupo (destildar = inhabilitar):"));
  lstCandidatosGrupo_ = new QListWidget;
  lstCandidatosGrupo_->setObjectName("lstCandidatosGrupo");
  derecha->addWidget(lstCandidatosGrupo_);
  auto* acciones = new QHBoxLayout;
  auto* inhabilitar = new QPushButton("Aplicar inhabilitar");
  auto* borrarCand = new QPushButton("Borrar cand.");
  auto* mover = new QPushButton("Mover a grupo...");
  for (QPushButton* b : {inhabilitar, borrarCand, mover}) acciones->addWidget(b);
  derecha->addLayout(acciones);
  capa->addLayout(derecha, 0, 1);

  auto* significancia = new QHBoxLayout;
  significancia->addWidget(new QLabel("Permutaciones:"));
  spnPermutaciones_ = new QSpinBox;
  spnPermutaciones_->setObjectName("spnPermutaciones");
  // Permutation count for the significance run, kept between 10 and 5000 and starting at 200; its
  // value is read only when a run starts.
  spnPermutaciones_->setRange(10, 5000);
  spnPermutaciones_->setValue(200);
  significancia->addWidget(spnPermutaciones_);
  btnSignificancia_ = new QPushButton("Significancia del grupo");
  btnSignificancia_->setObjectName("btnSignificancia");
  btnSignificancia_->setToolTip(
      "Repite la busqueda con las fechas de los eventos al azar dentro de la vida de la persona y cuenta cuantas "
      "veces el azar iguala al grupo elegido");
  significancia->addWidget(btnSignificancia_);
  auto* barra = new QProgressBar;
  auto* detener = new QPushButton("Detener");
  detener->setObjectName("btnDetenerSignificancia");
  significancia->addWidget(barra);
  significancia->addWidget(detener);
  significancia->addStretch();
  capa->addLayout(significancia, 1, 0, 1, 2);
  lblSignificancia_ = new QLabel;
  lblSignificancia_->setObjectName("lblSignificancia");
  lblSignificancia_->setWordWrap(true);
  capa->addWidget(lblSignificancia_, 2, 0, 1, 2);
  // The bar and Detener button are handed to TareaFondo, which hides them at construction and
  // shows them only while a run lasts.
  tareaSignificancia_ = new TareaFondo(barra, detener, this);

  connect(todas, &QPushButton::clicked, this, [this] { Marcar(lstConsolidado_, [](auto) { return Qt::Checked; }); });
  connect(ninguna, &QPushButton::clicked, this,
          [this] { Marcar(lstConsolidado_, [](auto) { return Qt::Unchecked; }); });
  connect(invertir, &QPushButton::clicked, this, [this] {
    Marcar(lstConsolidado_, [](Qt::CheckState e) { return e == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
  });
  // Deletes the checked candidates and keeps the unchecked ones in their order; with checks on,
  // off, on only the second candidate remains. Row i is taken as candidate i, which holds because
  // RefrescarConsolidado builds one row per candidate in order. Groups already formed are not
  // touched.
  connect(borrar, &QPushButton::clicked, this, [this] {
    TCandidatoArray quedan;
    for (std::size_t i = 0; i < sesion_.Consolidado.size(); ++i) {
      if (lstConsolidado_->item(static_cast<int>(i))->checkState() != Qt::Checked) quedan.push_back(sesion_.Consolidado[i]);
    }
    sesion_.Consolidado = std::move(quedan);
    RefrescarConsolidado();
  });
  // Keeps Seleccionado in step with the row's check box; the range test ignores rows that have no
  // matching candidate.
  connect(lstConsolidado_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int i = lstConsolidado_->row(item);
    if (i >= 0 && i < static_cast<int>(sesion_.Consolidado.size())) {
      sesion_.Consolidado[static_cast<std::size_t>(i)].Seleccionado = item->checkState() == Qt::Checked;
    }
  });
  connect(guardar, &QPushButton::clicked, this, &TFormRectificacionDP::GuardarVersion);
  connect(recuperar, &QPushButton::clicked, this, &TFormRectificacionDP::RecuperarVersion);
  connect(fuerza, &QPushButton::clicked, this, &TFormRectificacionDP::FuerzaBruta);
  connect(automaticos, &QPushButton::clicked, this, &TFormRectificacionDP::GruposAutomaticos);
  connect(btnSignificancia_, &QPushButton::clicked, this, &TFormRectificacionDP::CalcularSignificancia);
  // Changing the current group reloads its candidates; RefrescarGrupos blocks this signal while it
  // rebuilds and then refreshes once itself.
  connect(lstGrupos_, &QListWidget::currentRowChanged, this, [this] { RefrescarCandidatosGrupo(); });
  connect(inhabilitar, &QPushButton::clicked, this, &TFormRectificacionDP::AplicarInhabilitar);
  connect(borrarCand, &QPushButton::clicked, this, &TFormRectificacionDP::BorrarCandidatoGrupo);
  connect(mover, &QPushButton::clicked, this, &TFormRectificacionDP::MoverAGrupo);
  return pagina;
}

// The signal blocker keeps the itemChanged handler from firing while rows are created and checked,
// so rebuilding never writes back to the session.
void TFormRectificacionDP::RefrescarConsolidado() {
  const QSignalBlocker bloqueo(lstConsolidado_);
  lstConsolidado_->clear();
  for (const TDPPCCandidato& k : sesion_.Consolidado) {
    auto* item = new QListWidgetItem(Q(TextoLineaConsolidado(k)), lstConsolidado_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(k.Seleccionado ? Qt::Checked : Qt::Unchecked);
  }
}

// Returns the session group at the list's current row, or null when no row is current or the row
// has no group. The pointer points into sesion_.Grupos, so it is valid only until that vector is
// reassigned or resized.
TDPPCGrupo* TFormRectificacionDP::GrupoElegido() {
  const int i = lstGrupos_->currentRow();
  if (i < 0 || i >= static_cast<int>(sesion_.Grupos.size())) return nullptr;
  return &sesion_.Grupos[static_cast<std::size_t>(i)];
}

// Rebuilds the group list with signals blocked, so clearing and refilling do not reload candidates
// once per change. The previous row is restored if it still exists; otherwise no row is current
// and the candidate list ends up empty.
void TFormRectificacionDP::RefrescarGrupos() {
  const int elegido = lstGrupos_->currentRow();
  {
    const QSignalBlocker bloqueo(lstGrupos_);
    lstGrupos_->clear();
    for (const TDPPCGrupo& g : sesion_.Grupos) lstGrupos_->addItem(Q(TextoLineaGrupo(g)));
    if (elegido >= 0 && elegido < lstGrupos_->count()) lstGrupos_->setCurrentRow(elegido);
  }
  RefrescarCandidatosGrupo();
}

// Rows follow g->Candidatos in order and are checked when the candidate is enabled; unchecking a
// row changes nothing until AplicarInhabilitar copies the checks back.
void TFormRectificacionDP::RefrescarCandidatosGrupo() {
  lstCandidatosGrupo_->clear();
  const TDPPCGrupo* g = GrupoElegido();
  if (g == nullptr) return;
  for (const TDPPCCandidato& k : g->Candidatos) {
    auto* item = new QListWidgetItem(Q(TextoLineaConsolidado(k)), lstCandidatosGrupo_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(k.Inhabilitado ? Qt::Unchecked : Qt::Checked);
  }
}

// A session without a path is first saved to a file chosen here, and cancelling that dialog
// abandons the whole step; only after that is a version name asked for.
void TFormRectificacionDP::GuardarVersion() {
  platform::ui::Dialogos& d = platform::ui::DialogosActuales();
  if (sesion_.Ruta.empty()) {
    platform::ui::PeticionArchivo p;
    p.titulo = "Guardar sesion de rectificacion (primera vez)";
    p.filtro = kFiltroSesion;
    p.extension = "rdp";
    p.nombre = Q(NombreSesionPropuesto(sesion_.Persona));
    const QString ruta = d.GuardarArchivo(this, p);
    if (ruta.isEmpty()) return;
    const ResultadoSesionDP r = sesion_.Guardar(platform::RutaDeTexto(S(ruta)));
    if (!r) {
      Aviso("No se pudo guardar la sesion: " + Q(r.mensaje));
      return;
    }
  }
  const std::optional<QString> nombre = d.PedirTexto(this, "Guardar Version", "Nombre de la version:", "");
  // A cancelled dialog or a name that is blank after trimming stops here; the name is passed on as
  // typed, and only the message shows it trimmed.
  if (!nombre || nombre->trimmed().isEmpty()) return;
  const ResultadoSesionDP r = sesion_.GuardarVersion(S(*nombre));
  if (!r) {
    Aviso("No se pudo guardar la version: " + Q(r.mensaje));
    return;
  }
  Informacion("Version \"" + nombre->trimmed() + "\" guardada.");
}

void TFormRectificacionDP::RecuperarVersion() {
  platform::ui::Dialogos& d = platform::ui::DialogosActuales();
  if (tareaSignificancia_->Ocupada() || tareaBarrido_->Ocupada()) {
    // Their results belong to the session that is open now.
    Aviso("Espere a que termine la busqueda en curso, o detengala, antes de recuperar otra version.");
    return;
  }
  // With no open session file, one is chosen and loaded first. The cached candidates and any
  // significance result were computed from the previous content, so they are dropped and every
  // view is redrawn.
  if (sesion_.Ruta.empty()) {
    platform::ui::PeticionArchivo p;
    p.titulo = "Abrir sesion de rectificacion";
    p.filtro = kFiltroSesion;
    p.extension = "rdp";
    const QString ruta = d.AbrirArchivo(this, p);
    if (ruta.isEmpty()) return;
    const ResultadoSesionDP r = sesion_.Cargar(platform::RutaDeTexto(S(ruta)));
    if (!r) {
      Aviso("No se pudo abrir la sesion: " + Q(r.mensaje));
      return;
    }
    candidatos_.clear();
    significancia_.reset();
    RefrescarTodo();
  }
  // If the loaded file has no versions, the session just loaded stays open and only the notice is
  // shown.
  const std::vector<std::string> versiones = sesion_.ListarVersiones();
  if (versiones.empty()) {
    Informacion("No hay versiones guardadas para esta sesion.");
    return;
  }
  QStringList nombres;
  for (const std::string& v : versiones) nombres << Q(v);
  // The prompt lists every version name and offers the first as the default text.
  const std::optional<QString> nombre = d.PedirTexto(
      this, "Recuperar Version", "Versiones: " + nombres.join(", ") + "\r\nNombre a recuperar:", nombres.front());
  if (!nombre) return;
  const ResultadoSesionDP r = sesion_.RecuperarVersion(S(*nombre));
  if (!r) {
    Aviso("No se pudo recuperar la version: " + Q(r.mensaje));
    return;
  }
  // After a successful recovery the same cached results are cleared, since they came from the
  // replaced session.
  candidatos_.clear();
  significancia_.reset();
  RefrescarTodo();
  Informacion("Version \"" + nombre->trimmed() + "\" recuperada.");
}

void TFormRectificacionDP::FuerzaBruta() {
  if (sesion_.Consolidado.empty()) {
    Aviso("No hay candidatos en el Consolidado.");
    return;
  }
  // Rebuilds every group from the consolidated candidates and replaces any earlier groups; the
  // significance result is dropped because its group id may now name another group.
  sesion_.Grupos = FormarGruposFuerzaBruta(sesion_.Consolidado);
  sesion_.Estado = kEstadoAgrupada;
  significancia_.reset();
  lblSignificancia_->clear();
  RefrescarGrupos();
  // The summary is formatted into a fixed 96-byte buffer, and snprintf truncates anything longer.
  // The threshold is printed without decimals.
  char t[96];
  std::snprintf(t, sizeof t, "Fuerza Bruta: %d grupos formados (umbral %.0f').", static_cast<int>(sesion_.Grupos.size()),
                static_cast<double>(kUmbralGruposDP));
  Informacion(t);
}

// Forms groups from every session event rather than from the consolidated list, using the aspect
// and option choices of the Eventos tab.
void TFormRectificacionDP::GruposAutomaticos() {
  if (sesion_.Eventos.empty()) {
    Aviso("Cargue eventos en la pestania Eventos primero.");
    return;
  }
  const OpcionesAnalisisDP o = OpcionesAnalisis(chkInclAVeces_->isChecked());
  if (o.aspectos.empty()) {
    Aviso("Marque al menos un aspecto (pestania Eventos).");
    return;
  }
  const AnalisisDP a = AnalizarEventosDP(Cartas(), sesion_.Eventos, o);
  // The warning depends on why nothing came back. If no event was used, none passed the signature
  // filter; otherwise events were used but no candidate fell inside the orb.
  if (a.grupos.empty()) {
    Aviso(a.usados.empty() ? "Ningun evento tiene firma en el catalogo Tesk (desactive \"Filtrar Tesk\")."
                           : "No se encontraron candidatos dentro del orbe. Amplie el orbe o los aspectos.");
    return;
  }
  sesion_.Grupos.clear();
  // Groups are copied in the order the analysis returns them, and their scores are dropped.
  for (const GrupoPuntuado& g : a.grupos) sesion_.Grupos.push_back(g.grupo);
  sesion_.Estado = kEstadoAgrupada;
  significancia_.reset();
  lblSignificancia_->clear();
  RefrescarGrupos();
  // The first group is made current so its candidates show right away.
  lstGrupos_->setCurrentRow(0);
  // QString::arg with a double uses the g format, so a window of 12.0 prints as 12.
  QString texto = QString("Grupos automaticos: %1 grupos de %2 eventos con firma (ventana de %3').")
                      .arg(a.grupos.size())
                      .arg(a.usados.size())
                      .arg(static_cast<double>(kUmbralGruposDP));
  // Events excluded for lacking a signature are named, so the user can see why fewer events were
  // counted.
  if (!a.sinFirma.empty()) {
    QStringList sin;
    for (const std::string& n : a.sinFirma) sin << Q(n);
    texto += "\r\nSIN firma en el catalogo (excluidos): " + sin.join(", ");
  }
  Informacion(texto);
}

// Does nothing while a run is active. Otherwise it checks that a group is chosen, aspects are
// marked and at least one event remains, then starts the permutation test in the background.
void TFormRectificacionDP::CalcularSignificancia() {
  if (tareaSignificancia_->Ocupada()) return;
  const TDPPCGrupo* g = GrupoElegido();
  if (g == nullptr) {
    Aviso("Seleccione un grupo en la pestania Consolidado / Grupos.");
    return;
  }
  const OpcionesAnalisisDP o = OpcionesAnalisis(chkInclAVeces_->isChecked());
  if (o.aspectos.empty()) {
    Aviso("Marque al menos un aspecto (pestania Eventos).");
    return;
  }
  // The events that take part in the search with these options.
  std::vector<TRectifDPEvento> usados;
  // Same filter as the search: with filtrarTesk off every event is used, and with it on only
  // events whose candidate search reports Ok.
  for (const TRectifDPEvento& e : sesion_.Eventos) {
    if (!o.filtrarTesk || CandidatosDeEvento(Cartas(), e, o).estado == EstadoEventoDP::Ok) usados.push_back(e);
  }
  if (usados.empty()) {
    Aviso("Ningun evento tiene firma en el catalogo Tesk (desactive \"Filtrar Tesk\").");
    return;
  }
  // The chosen group's own score is the value each random repetition is compared against.
  const Extended real = PuntuacionGrupo(*g);
  const ParametrosSignificancia p =
      LapsoDeVida(sesion_.Natal, usados, spnPermutaciones_->value(), kSemillaSignificancia);
  // The id is captured now, so the result is labelled and stored for this group even if another
  // row is selected before the run ends.
  const std::int32_t id = g->Id;
  auto resultado = std::make_shared<ResultadoSignificancia>();
  // Cartas() is called and its result discarded before cartas_ is read. The shared_ptr copy keeps
  // that object alive for the worker even if cartas_ is replaced later.
  Cartas();
  const std::shared_ptr<const CartasCandidatosDP> cartas = cartas_;
  // The button stays disabled until the completion callback enables it again.
  btnSignificancia_->setEnabled(false);
  lblSignificancia_->setText("Calculando la significancia del grupo " + QString::number(id) + "...");
  // The worker takes copies of the events, options, score and parameters because it runs after
  // this method returns. It writes only into resultado, which the completion callback reads on the
  // UI thread after TareaFondo has joined the worker.
  tareaSignificancia_->Iniciar(
      [this, cartas, usados, o, real, p, resultado](base::Progreso& progreso, const base::TokenCancelacion& token) {
        *resultado = SignificanciaDP(*cartas, usados, o, real, p, grupo_, &progreso, &token);
      },
      [this, resultado, id] {
        btnSignificancia_->setEnabled(true);
        // TareaFondo runs this callback whenever the worker returns, including after Detener, and
        // whatever the worker left in resultado is stored. grupoSignificancia_ lets
        // CalcularDesdeGrupo show the text only for the matching group.
        significancia_ = *resultado;
        grupoSignificancia_ = id;
        lblSignificancia_->setText("Grupo " + QString::number(id) + ": " + Q(TextoSignificancia(*resultado)));
      });
}

// Copies the check boxes back onto the chosen group: row i goes to candidate i, stopping at the
// shorter of the two. An unchecked row disables its candidate and a checked row enables it.
void TFormRectificacionDP::AplicarInhabilitar() {
  TDPPCGrupo* g = GrupoElegido();
  if (g == nullptr) {
    Aviso("Seleccione un grupo en la pestania Consolidado / Grupos.");
    return;
  }
  for (int i = 0; i < lstCandidatosGrupo_->count() && i < static_cast<int>(g->Candidatos.size()); ++i) {
    g->Candidatos[static_cast<std::size_t>(i)].Inhabilitado = lstCandidatosGrupo_->item(i)->checkState() != Qt::Checked;
  }
  Informacion("Estado de inhabilitacion aplicado al grupo.");
}

// Removes the candidate at the current row of the candidate list and redraws that list; the group
// list is not rebuilt.
void TFormRectificacionDP::BorrarCandidatoGrupo() {
  TDPPCGrupo* g = GrupoElegido();
  const int i = lstCandidatosGrupo_->currentRow();
  if (g == nullptr || i < 0 || i >= static_cast<int>(g->Candidatos.size())) {
    Aviso("Seleccione un candidato del grupo.");
    return;
  }
  g->Candidatos.erase(g->Candidatos.begin() + i);
  RefrescarCandidatosGrupo();
}

// Moves the current candidate into another group named by a number that the user types.
void TFormRectificacionDP::MoverAGrupo() {
  TDPPCGrupo* g = GrupoElegido();
  const int i = lstCandidatosGrupo_->currentRow();
  if (g == nullptr || i < 0 || i >= static_cast<int>(g->Candidatos.size())) {
    Aviso("Seleccione un candidato del grupo.");
    return;
  }
  const std::optional<QString> texto =
      platform::ui::DialogosActuales().PedirTexto(this, "Mover a grupo", "Id de grupo destino:", "");
  if (!texto) return;
  bool ok = false;
  const int destino = texto->trimmed().toInt(&ok);
  // The number is read as a 1-based position in sesion_.Grupos, not matched against the groups' Id
  // fields, so entering 2 sends the candidate to sesion_.Grupos[1]. Anything other than an integer
  // from 1 to the group count is rejected.
  if (!ok || destino < 1 || destino > static_cast<int>(sesion_.Grupos.size())) {
    Aviso("Id de grupo destino invalido.");
    return;
  }
  // The candidate is copied before it is erased from its group, then appended at the end of the
  // destination, so choosing its own group moves it to last place. Erasing candidates does not
  // resize sesion_.Grupos, so the destination index stays valid.
  TDPPCCandidato k = g->Candidatos[static_cast<std::size_t>(i)];
  g->Candidatos.erase(g->Candidatos.begin() + i);
  k.Grupo = destino;
  sesion_.Grupos[static_cast<std::size_t>(destino - 1)].Candidatos.push_back(k);
  RefrescarCandidatosGrupo();
}

}  // namespace caelumetra::rectification::ui
