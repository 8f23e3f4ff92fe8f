// caelumetra-cli informe: the tables and reports of a chart (speculum,
// dispositors, rulerships, vectors, progressions) or of a month (the
// monthly ephemeris), as JSON rows, a text table, or the program's PDF.

#include <memory>
#include <filesystem>
#include <optional>
#include <string>

#include "app/cli/comandos.h"
#include "app/cli/entrada_carta.h"
#include "app/cli/error_cli.h"
#include "app/cli/objetivo_cli.h"
#include "base/fecha_hora.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/nombres.h"
#include "chart/tipos_vector.h"
#include "reports/formato_texto.h"
#include "reports/informes_imprimibles.h"
#include "reports/persona_informe.h"
#include "timing/calcular_direcciones.h"

namespace caelumetra::cli {
namespace {

using namespace caelumetra::reports;

// Options for every report type; each report reads only the options that concern it, and the
// others are ignored.
struct OpcionesInforme {
  OpcionesEntradaCarta entrada;
  std::string tipo;
  std::optional<int> mes;
  std::optional<int> anio;
  std::string pdf;
  std::optional<int> idB;
  bool ascensional = false;
  std::string objetivo;
  std::string magnitud = "longitud";
};

// Short helpers that turn a sign number into its code and a body number into its name.
std::string Signo(int s) { return chart::CodigoSigno(s); }
std::string Cuerpo(int c) { return chart::NombreCuerpo(c); }

// A chart with its header texts.
struct CartaInforme {
  // The chart computed from the person's input.
  chart::TCartaData carta;
  // The report header built from the person's texts and the computed chart; the PDF pages use it.
  TReportPersonHeader encabezado;
  // The person's input and display texts, read from the data file or built from the command
  // options.
  PersonaInforme persona;
};

// An explicit id replaces the --id of the options; the vector table uses this to read chart B from
// the same file. Without a file, the chart input comes from the options.
CartaInforme CalcularCartaInforme(const OpcionesEntradaCarta& e, std::optional<int> id = std::nullopt) {
  CartaInforme c;
  if (!e.archivo.empty()) {
    std::string mensaje;
    if (!LeerPersonaInforme(e.archivo, id.value_or(*e.id), c.persona, mensaje)) throw EntradaRechazada(mensaje);
  } else {
    c.persona.entrada = EntradaDeCarta(e);
  }
  if (const chart::ResultadoCarta r = chart::CalcularCarta(c.persona.entrada, c.carta); !r.ok) {
    throw EntradaRechazada(r.mensaje);
  }
  // The header is built from the person's names and place, the chart computed above and the
  // current universal time.
  DatosPersonaInforme d{c.persona.nombreVisible, c.persona.nombre, false, &c.carta, c.persona.lugar, c.persona.pais,
                        {}, base::FechaHoraUniversalActual()};
  const auto h = ConstruirEncabezado(d);
  // An empty header is refused, because there would be no chart data for the report.
  if (!h) throw EntradaRechazada("La carta no tiene sus doce cuerpos calculados: no hay datos para el informe.");
  c.encabezado = *h;
  return c;
}

// One row per body 1..12. Columns 1 to kColumnasSpeculum-1 are keyed by their titles and read from
// the zero-based table, hence the n-1 and c-1.
Json JsonSpeculum(const TablaSpeculum& t) {
  Json filas = Json::array();
  for (int n = 1; n <= 12; ++n) {
    Json f;
    f["planeta"] = Cuerpo(n);
    for (int c = 1; c < kColumnasSpeculum; ++c) f[TituloColumnaSpeculum(c)] = t.filas[n - 1][c - 1];
    filas.push_back(f);
  }
  return filas;
}

// Type 1 is a house cusp written as "C" plus its number, for example "C10"; any other type is a
// body name. The degree text and sign code follow, and " Rx" is added when retrograde.
std::string TextoExtremo(int tipo, int numero, int signo, const std::string& grado, bool rx) {
  const std::string punto = tipo == 1 ? "C" + std::to_string(numero) : Cuerpo(numero);
  return punto + " " + grado + " " + Signo(signo) + (rx ? " Rx" : "");
}

// Writes the four keys of one half of a comparison row into f in place. An empty half leaves
// blanks, with "X" in the second extreme.
Json JsonMitad(const TMediaComp& m, const char* prefijo, Json& f) {
  const std::string p = prefijo;
  f[p + "_1"] = m.Lleno ? TextoExtremo(m.Tipo1, m.Numero1, m.Signo1, m.Grado1, m.Retrogrado1) : "";
  f[p + "_angulo"] = m.Lleno ? std::to_string(m.Angulo) + "°" : "";
  f[p + "_2"] = m.Lleno ? TextoExtremo(m.Tipo2, m.Numero2, m.Signo2, m.Grado2, m.Retrogrado2) : "X";
  f[p + "_desviacion"] = m.Lleno ? Formato("%.2f°", static_cast<double>(m.Desviacion)) : "";
  return f;
}

// Every vector kind is switched on, so the table filters none out.
chart::FiltroVector FiltroCompleto() {
  chart::FiltroVector f;
  f.fill(true);
  return f;
}

// The program's PDF of the report, when asked for (a build with the
// interface: the pages are painted with Qt).
void Exportar(const InformeImprimible& informe, const std::string& archivo, Json& r) {
  // Without --pdf the report is only returned as JSON.
  if (archivo.empty()) return;
#ifdef CAELUMETRA_CLI_PDF
  // The path is read as UTF-8 so names with accents reach the file system intact.
  const ResultadoInformePdf pdf = EscribirInformePdf(informe, std::filesystem::u8path(archivo));
  if (!pdf.ok) throw EntradaRechazada("Error al exportar PDF: " + pdf.mensaje);
  // The "pdf" key is added only after the file was written.
  r["pdf"] = archivo;
#else
  (void)informe;
  (void)r;
  throw EntradaRechazada("Esta version no escribe PDF (compilada sin interfaz Qt).");
#endif
}

Json Speculum(const OpcionesInforme& o) {
  const CartaInforme c = CalcularCartaInforme(o.entrada);
  const TablaSpeculum t = ContenidoSpeculum(c.carta);
  Json r;
  r["titulo"] = TituloSpeculum(c.persona.nombreVisible);
  r["filas"] = JsonSpeculum(t);
  r["bloques"] = t.bloques;
  Exportar(TSpeculumPrintInfo{c.encabezado, t}, o.pdf, r);
  return r;
}

// Two tables: each body's dispositor, and a comparison of the ecliptic and ascensional frames
// under the configured orbs.
Json Dispositores(const OpcionesInforme& o) {
  const CartaInforme c = CalcularCartaInforme(o.entrada);
  const chart::RecTolerancias orbes = ToleranciasConfiguradas();
  TDispositoresPrintInfo info{c.encabezado, FilasDispositores(c.carta), FilasControlDispositores(c.carta, orbes)};
  Json r;
  r["titulo"] = "Control por Dispositores";
  Json filas = Json::array();
  for (const TFilaDisp& f : info.filas) {
    // Empty rows are skipped. A body with two dispositors lists both, separated by a comma.
    if (!f.Lleno) continue;
    std::string disp = Cuerpo(f.Dispositor1);
    if (f.NumDispositores > 1) disp += ", " + Cuerpo(f.Dispositor2);
    filas.push_back({{"planeta", Cuerpo(f.Cuerpo)}, {"signo", Signo(f.Signo)}, {"grado_en_signo", f.Grado},
                     {"dispositor", disp}});
  }
  r["dispositores"] = filas;
  Json control = Json::array();
  for (const TFilaComp& f : info.comparacion) {
    Json j;
    JsonMitad(f.Ecliptica, "ecliptica", j);
    // "D" marks a row decided by dispositor. "=>" marks a row where both frames are filled.
    // Otherwise the mark is empty.
    j["marca"] = f.PorDispositor ? "D" : (f.Ecliptica.Lleno && f.Ascensional.Lleno ? "=>" : "");
    JsonMitad(f.Ascensional, "ascensional", j);
    control.push_back(j);
  }
  r["control"] = control;
  Exportar(info, o.pdf, r);
  return r;
}

Json Regencias(const OpcionesInforme& o) {
  const CartaInforme c = CalcularCartaInforme(o.entrada);
  const TablaRegencias t = ContenidoRegencias(c.carta, ToleranciasConfiguradas(), o.ascensional);
  // An incomplete table is refused instead of printing partial rows.
  if (!t.completa) throw EntradaRechazada("No hay datos de Regencias para imprimir.");
  Json r;
  r["titulo"] = "Regencias y Ocupancias";
  r["marco"] = t.marco;
  Json filas = Json::array();
  // Dignity codes 38 to 41 map in order to these four names; for example, code 40 gives
  // "exaltacion". Any other code gives an empty text.
  static constexpr const char* kDignidades[4] = {"domicilio", "exilio", "exaltacion", "caida"};
  for (const TRegenciasPrintRow& f : t.filas) {
    const int dig = f.Celdas[kRegDignidad];
    // This lambda named c shadows the chart c inside the loop only; after the loop, c.encabezado
    // is the chart's header again.
    auto c = [&](int col) { return f.Celdas[col]; };
    filas.push_back({{"planeta", Cuerpo(c(kRegPlaneta))}, {"signo", Signo(c(kRegSigno))},
                     {"dignidad", dig >= 38 && dig <= 41 ? kDignidades[dig - 38] : ""},
                     {"regencia", f.CasasRegidas}, {"ocupancia", f.CasaOcupada}, {"decanato", Signo(c(kRegDecanato))},
                     {"intencion", Cuerpo(c(kRegIntencion))}, {"ejecucion", Cuerpo(c(kRegEjecucion))},
                     {"casa", f.NumeroCasa}, {"signo_cuspide", Signo(c(kRegSignoCuspide))},
                     {"co_regente", Signo(c(kRegCoRegente))}, {"decanato_cuspide", Signo(c(kRegDecanatoCuspide))},
                     {"intencion_cuspide", Cuerpo(c(kRegIntencionCuspide))},
                     {"ejecucion_cuspide", Cuerpo(c(kRegEjecucionCuspide))}});
  }
  r["filas"] = filas;
  Exportar(TRegenciasPrintInfo{c.encabezado, t}, o.pdf, r);
  return r;
}

Json Vectores(const OpcionesInforme& o) {
  // Chart A comes from --id or the instant options; chart B is read from the same file only when
  // --id-b is given.
  const CartaInforme a = CalcularCartaInforme(o.entrada);
  std::optional<CartaInforme> b;
  if (o.idB) b = CalcularCartaInforme(o.entrada, *o.idB);
  EntradaTablaVectores e;
  e.A = &a.carta;
  e.B = b ? &b->carta : nullptr;
  // Both charts use the same frame: 1 with --ascensional, 0 (ecliptic) otherwise.
  e.tipoA = e.tipoB = o.ascensional ? 1 : 0;
  e.doble = b.has_value();
  e.orbes = ToleranciasConfiguradas();
  e.filtro = FiltroCompleto();
  const TablaVectores t = ConstruirTablaVectores(e);
  const std::string marco = o.ascensional ? "Natal Ascensional" : "Natal Ecliptica";
  TVectoresPrintInfo info{a.encabezado, "Tabla de vectores | " + a.persona.nombre, marco,
                              b ? b->persona.nombreVisible : "", t, kSinFiltroOrbe};
  // Without a person's name, the title drops the separator and the empty name.
  if (a.persona.nombre.empty()) info.titulo = "Tabla de vectores";
  Json r;
  r["titulo"] = info.titulo;
  r["modo"] = t.doble ? "Doble" : "Simple";
  r["vectores"] = ContarVectoresTabla(t, kSinFiltroOrbe);
  Json celdas = Json::array();
  for (int i = 1; i <= kNumPuntosTabla; ++i) {
    // A single table holds only the upper triangle (j > i): with i = 3 the columns start at 4. A
    // double table crosses every point of A with every point of B.
    for (int j = t.doble ? 1 : i + 1; j <= kNumPuntosTabla; ++j) {
      if (!CeldaVisible(t, i, j, kSinFiltroOrbe)) continue;
      const CeldaVector& c = t.celdas[i][j];
      // The angle is 15 degrees per type step: a type of 6 gives 90.
      celdas.push_back({{"fila", NombreCortoPunto(i)}, {"columna", NombreCortoPunto(j)},
                        {"angulo", 15 * c.Tipo}, {"desviacion", Formato("%.4f", static_cast<double>(c.Desviacion))}});
    }
  }
  r["celdas"] = celdas;
  Exportar(info, o.pdf, r);
  return r;
}

Json Efemerides(const OpcionesInforme& o) {
  // --mes and --anio are needed only by this report, so they are checked here rather than by
  // CLI11.
  if (!o.mes || !o.anio) throw EntradaRechazada("Indique --mes y --anio de las efemerides.");
  MagnitudEfemerides m = MagnitudEfemerides::Longitud;
  // The magnitude text must be exactly one of the three names, or the report is refused.
  if (o.magnitud == "latitud") m = MagnitudEfemerides::Latitud;
  else if (o.magnitud == "declinacion") m = MagnitudEfemerides::Declinacion;
  else if (o.magnitud != "longitud") throw EntradaRechazada("Magnitud desconocida: use longitud, latitud o declinacion.");
  const TEfemeridesPrintInfo info = CalcularEfemeridesMes(*o.anio, *o.mes, m);
  // Zero days means the month could not be computed; the message explains why.
  if (info.Dias == 0) throw EntradaRechazada(info.Mensaje);
  Json r;
  r["mes"] = info.Mes;
  r["anio"] = info.Anio;
  r["magnitud"] = o.magnitud;
  r["motor"] = info.Motor;
  r["titulo"] = info.Titulo;
  Json dias = Json::array();
  // Row d of the table is day d+1 of the month; "ut" is that civil date written in ISO form.
  for (int d = 0; d < info.Dias; ++d) {
    base::InstanteCivil dia;
    dia.anio = info.Anio;
    dia.mes = info.Mes;
    dia.dia = d + 1;
    Json cuerpos = Json::array();
    // Eleven bodies per day, read from cells 0 to 10.
    for (int i = 1; i <= 11; ++i) {
      const TEfemeridesPrintCell& c = info.Filas[d].Celdas[i - 1];
      Json cuerpo = {{"indice", i}, {"nombre", Cuerpo(i)}};
      cuerpo["valor"] = c.Valida ? Json(c.Valor) : Json(nullptr);
      // Retrogradation is written as the integer 1 or 0, not as a boolean.
      cuerpo["retrogrado"] = c.Retrogrado ? 1 : 0;
      // An invalid cell gives an empty text; a valid one adds the sign code when the cell has a
      // sign.
      cuerpo["texto"] = c.Valida ? c.Texto + (c.ConSigno ? " " + Signo(c.Signo) : "") : "";
      cuerpos.push_back(cuerpo);
    }
    dias.push_back({{"dia", d + 1}, {"etiqueta", info.Filas[d].Dia}, {"ut", base::TextoIso(dia)}, {"cuerpos", cuerpos}});
  }
  r["dias"] = dias;
  Exportar(info, o.pdf, r);
  return r;
}

Json Progresiones(const OpcionesInforme& o) {
  // The transit place is the natal place. The moment is now, unless --objetivo-ut gives another.
  const CartaInforme c = CalcularCartaInforme(o.entrada);
  timing::TCalculoCarta calculo;
  calculo.Natal = c.carta;
  calculo.LatitudTransito = c.carta.Latitud;
  calculo.LongitudTransito = c.carta.Longitud;
  calculo.MomentoTransito = base::FechaHoraUniversalActual();
  if (!o.objetivo.empty()) calculo.MomentoTransito = LeerObjetivo(o.objetivo).fechaHora;
  timing::CalcularDirecciones(calculo, false);
  if (const auto motivo = timing::MotivoSinDirecciones(calculo)) throw EntradaRechazada(*motivo);
  TListProgPrintInfo info{c.encabezado, timing::ContenidoListadoProgresiones(calculo, c.persona.nombreVisible)};
  // Only the header's chart class is replaced, so the PDF is titled as a list of progressions.
  info.encabezado[kClaseCarta] = "Listado de Progresiones";
  Json r;
  r["titulo"] = info.listado.Titulo;
  r["informacion"] = info.listado.Informacion;
  Json filas = Json::array();
  // Rows and columns are numbered from 1; the cells are zero-based.
  for (int f = 1; f <= timing::kFilasProgresiones; ++f) {
    Json j;
    j["punto"] = timing::EtiquetaFilaProgresiones(f);
    for (int col = 1; col <= timing::kColumnasProgresiones; ++col) {
      const timing::TListProgPrintCell& celda = info.listado.Celdas[f - 1][col - 1];
      j[timing::TituloColumnaProgresiones(col)] =
          celda.Lleno ? celda.Texto + (celda.Signo >= 0 ? " " + Signo(celda.Signo) : "") : "";
    }
    filas.push_back(j);
  }
  r["filas"] = filas;
  Exportar(info, o.pdf, r);
  return r;
}

// The type was already limited by CLI11 to six names, so anything not matched above is
// progresiones.
Json Ejecutar(const OpcionesInforme& o) {
  if (o.tipo == "speculum") return Speculum(o);
  if (o.tipo == "dispositores") return Dispositores(o);
  if (o.tipo == "regencias") return Regencias(o);
  if (o.tipo == "vectores") return Vectores(o);
  if (o.tipo == "efemerides") return Efemerides(o);
  return Progresiones(o);
}

}  // namespace

Comando RegistrarInforme(CLI::App& app) {
  auto* sub = app.add_subcommand("informe", "Tablas e informes: speculum, dispositores, regencias, vectores, "
                                            "efemerides del mes, progresiones; JSON, texto o PDF");
  auto o = std::make_shared<OpcionesInforme>();
  OpcionesEntradaCarta& e = o->entrada;
  sub->add_option("tipo", o->tipo, "speculum, dispositores, regencias, vectores, efemerides o progresiones")
      ->required()
      ->check(CLI::IsMember({"speculum", "dispositores", "regencias", "vectores", "efemerides", "progresiones"}));
  // The handles of the registered input options, used below to tie --id-b to --archivo.
  const auto registradas = e.Registrar(*sub, false);
  auto* idB = sub->add_option("--id-b", o->idB, "vectores: segunda carta (B) del archivo, tabla doble A-B");
  sub->add_option("--mes", o->mes, "efemerides: mes 1..12")->check(CLI::Range(1, 12));
  sub->add_option("--anio", o->anio, "efemerides: año 1..9999")->check(CLI::Range(1, 9999));
  sub->add_option("--magnitud", o->magnitud, "efemerides: longitud (por defecto), latitud o declinacion");
  sub->add_flag("--ascensional", o->ascensional, "regencias y vectores: marco ascensional");
  sub->add_option("--objetivo-ut", o->objetivo, "progresiones: momento objetivo en TU (por defecto, ahora)");
  sub->add_option("--pdf", o->pdf, "Escribe además el informe en este archivo PDF");
  // Chart B is read from the data file, so --id-b needs --archivo.
  idB->needs(registradas.archivo);
  return {sub, [o]() { return Ejecutar(*o); }};
}

}  // namespace caelumetra::cli
