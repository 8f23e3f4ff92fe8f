#pragma once
// "Rev. Solar Geométrica": the solar return of a year at the events panel's
// place, its ARMC and last difference, the natal points to activate, and the
// favourable places where the return's ascensional houses put them on a
// cusp, listed and shown on the map picker; a point picked on the map (or a
// listed place, by double-click) relocates the return there. The searches
// run on workers with their progress and "Detener".

#include <QWidget>
#include <array>
#include <functional>

#include "returns/lugar_favorable.h"
#include "returns/revolucion_solar.h"
#include "returns/ui/contexto_retorno.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace caelumetra::returns::ui {

class BarraBusqueda;
class TareaSegundoPlano;

// The map beside the window ("Relocalizacion de Precision - Mapa
// Interactivo"): shown beside `ventana`, or moved when already open, with
// its marker at the point; every point the user picks there comes back
// through `elegido`. Left empty there is no map and the list still works.
struct MapaRelocalizacion {
  std::function<void(QWidget* ventana, double lat, double lonOeste,
                     const std::function<void(double lat, double lonOeste)>& elegido)>
      Mostrar;
};

class TRevSolarGeoForm : public QWidget {
  Q_OBJECT
 public:
  explicit TRevSolarGeoForm(QWidget* padre = nullptr);
  // Stops a search still running before the result slots it writes go.
  ~TRevSolarGeoForm() override;

  // The chart, person and place of the next calculation; the caption names
  // the person. The reference latitude starts at the place's.
  void FijarContexto(const ContextoRetorno& contexto);
  const ContextoRetorno& Contexto() const { return contexto_; }
  void FijarMapa(MapaRelocalizacion mapa) { mapa_ = std::move(mapa); }

  // "Calcular" (ignored while a search runs).
  void Calcular();
  // "Buscar lugar favorable": the ticked objectives of the stored return.
  void BuscarLugaresFavorables();
  // The stored return cast for another place (the map, a listed place, the
  // events panel); false with the warning shown when it cannot be.
  bool Relocalizar(const LugarRetorno& lugar);
  bool Ocupada() const;

  // The return as shown now (relocated or not); ok false before the first.
  const ResultadoRevolucionSolar& Revolucion() const { return revolucion_; }
  const ResultadoLugaresFavorables& Lugares() const { return lugares_; }
  // The objectives ticked, 1..24 in list order.
  std::vector<int> ObjetivosMarcados() const;

  QSpinBox* Anio() const { return seAnio_; }
  QPushButton* BotonCalcular() const { return btnIterar_; }
  QPushButton* BotonLugarFavorable() const { return btnLugarFavorable_; }
  QListWidget* Objetivos() const { return clbObjetivos_; }
  QTableWidget* Resultados() const { return sgResultados_; }
  QLineEdit* LatitudReferencia() const { return edtLatRef_; }
  QLineEdit* PasoLatitud() const { return edtPasoLatGrados_; }
  QPushButton* BotonNorte() const { return btnNorte_; }
  QPushButton* BotonSur() const { return btnSur_; }
  QLabel* ARMC() const { return lblArmcRsDmsValor_; }
  QLabel* Diferencia() const { return lblDiferencia_; }
  QLabel* Instante() const { return lblInstante_; }
  QLabel* NombreMarcado(int i) const { return lblObjMarcNombre_[i]; }
  QLabel* PosicionMarcada(int i) const { return lblObjMarcPos_[i]; }
  BarraBusqueda* Barra() const { return barra_; }
  TareaSegundoPlano& Tarea() const { return *tarea_; }

 signals:
  // The return shown changed: a new calculation or a relocation.
  void Calculado();

 private:
  void Construir();
  void Terminado(ResultadoRevolucionSolar resultado);
  void LugaresTerminados(ResultadoLugaresFavorables resultado);
  void MostrarRevolucion();
  void ActualizarMarcados();
  void LeerLatitud();
  void LeerPaso();
  void MoverLatitud(int sentido);
  // The map's marker at the reference latitude and the selected row.
  void MostrarEnMapa();

  ContextoRetorno contexto_;
  MapaRelocalizacion mapa_;
  ResultadoRevolucionSolar revolucion_;
  ResultadoRevolucionSolar revolucionEnCurso_;  // written by the search only
  ResultadoLugaresFavorables lugares_;
  ResultadoLugaresFavorables lugaresEnCurso_;   // written by the search only
  double latitudReferencia_ = 0;
  double pasoLatitud_ = 1.0;
  TareaSegundoPlano* tarea_;

  QSpinBox* seAnio_ = nullptr;
  QPushButton* btnIterar_ = nullptr;
  QLabel* lblArmcRsDmsValor_ = nullptr;
  QLabel* lblDiferencia_ = nullptr;
  QLabel* lblInstante_ = nullptr;
  QListWidget* clbObjetivos_ = nullptr;
  std::array<QLabel*, 5> lblObjMarcNombre_{};
  std::array<QLabel*, 5> lblObjMarcPos_{};
  QLineEdit* edtLatRef_ = nullptr;
  QLineEdit* edtPasoLatGrados_ = nullptr;
  QPushButton* btnNorte_ = nullptr;
  QPushButton* btnSur_ = nullptr;
  QPushButton* btnLugarFavorable_ = nullptr;
  QTableWidget* sgResultados_ = nullptr;
  BarraBusqueda* barra_ = nullptr;
};

// The name of objective 1..24 in the list: the body's, or "Casa n".
QString NombreObjetivo(int objetivo);

}  // namespace caelumetra::returns::ui
