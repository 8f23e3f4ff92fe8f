// servidor_prueba --raiz DIR --certificado PEM --clave KEY [--cortado RUTA]... [--sin-longitud RUTA]...
//                 [--sin-fin RUTA]... [--redirige RUTA=DESTINO]... -- PROGRAMA ARGS...
// For the command-line scripts, which cannot keep a server running beside
// the program they test: serves DIR over HTTPS and over plain HTTP on
// 127.0.0.1, runs PROGRAMA with "@PUERTO@" (HTTPS) and "@PUERTO_HTTP@"
// replaced in its arguments (and in the *.json files served), passes its
// output through and ends with its exit status. Over HTTPS, a --cortado
// path answers with its file's first half while announcing the whole
// length; a --sin-longitud path with its file and no Content-Length; a
// --sin-fin path with its file followed by zeros without end; a --redirige
// path with a 302 to DESTINO (the marks replaced).

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/comun/red/servidor_prueba.h"

namespace {

std::string Reemplazar(std::string texto, const std::string& marca, const std::string& valor) {
  for (auto p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + valor.size())) {
    texto.replace(p, marca.size(), valor);
  }
  return texto;
}

}  // namespace

int Servir(int argc, char** argv) {
  using namespace caelumetra::pruebas;
  QCoreApplication aplicacion(argc, argv);
  std::filesystem::path raiz;
  CertificadoPrueba certificado;
  std::vector<std::string> cortados;
  std::vector<std::string> sinLongitud;
  std::vector<std::string> sinFin;
  std::vector<std::string> redirecciones;
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; ++i) {
    const std::string opcion = argv[i];
    if (i + 1 >= argc) break;
    if (opcion == "--raiz") raiz = argv[++i];
    else if (opcion == "--certificado") certificado.certificado = argv[++i];
    else if (opcion == "--clave") certificado.clave = argv[++i];
    else if (opcion == "--cortado") cortados.push_back(argv[++i]);
    else if (opcion == "--sin-longitud") sinLongitud.push_back(argv[++i]);
    else if (opcion == "--sin-fin") sinFin.push_back(argv[++i]);
    else if (opcion == "--redirige") redirecciones.push_back(argv[++i]);
  }
  if (i + 1 >= argc || raiz.empty() || certificado.certificado.empty()) {
    std::cerr << "uso: servidor_prueba --raiz DIR --certificado PEM --clave KEY [--cortado RUTA]... [--sin-longitud RUTA]... "
                 "[--sin-fin RUTA]... [--redirige RUTA=DESTINO]... -- PROGRAMA ARGS...\n";
    return 2;
  }
  try {
    ServidorPrueba https(certificado);
    ServidorPrueba http;
    for (ServidorPrueba* s : {&https, &http}) {
      s->ServirCarpeta(raiz);
      s->Sustituir("@PUERTO@", std::to_string(https.Puerto()));
      s->Sustituir("@PUERTO_HTTP@", std::to_string(http.Puerto()));
    }
    const auto archivo = [&](const std::string& ruta) {
      std::ifstream f(raiz / ruta.substr(1), std::ios::binary);
      std::ostringstream bytes;
      bytes << f.rdbuf();
      return bytes.str();
    };
    for (const std::string& ruta : cortados) {
      const std::string bytes = archivo(ruta);
      RespuestaPrueba r;
      r.longitudAnunciada = static_cast<std::int64_t>(bytes.size());
      r.cuerpo = bytes.substr(0, bytes.size() / 2);
      https.Definir(ruta, r);
    }
    for (const std::string& ruta : sinLongitud) {
      RespuestaPrueba r;
      r.cuerpo = archivo(ruta);
      r.sinLongitud = true;
      https.Definir(ruta, r);
    }
    for (const std::string& ruta : sinFin) {
      RespuestaPrueba r;
      r.cuerpo = archivo(ruta);
      r.sinFin = true;
      https.Definir(ruta, r);
    }
    for (const std::string& par : redirecciones) {
      const auto igual = par.find('=');
      RespuestaPrueba r;
      r.estado = 302;
      r.tipo = "text/html";
      r.ubicacion = Reemplazar(Reemplazar(par.substr(igual + 1), "@PUERTO_HTTP@", std::to_string(http.Puerto())),
                               "@PUERTO@", std::to_string(https.Puerto()));
      https.Definir(par.substr(0, igual), r);
    }
    QStringList argumentos;
    for (int a = i + 2; a < argc; ++a) {
      std::string arg = Reemplazar(argv[a], "@PUERTO_HTTP@", std::to_string(http.Puerto()));
      argumentos << QString::fromStdString(Reemplazar(arg, "@PUERTO@", std::to_string(https.Puerto())));
    }
    QProcess programa;
    programa.setProcessChannelMode(QProcess::ForwardedChannels);
    programa.start(QString::fromLocal8Bit(argv[i + 1]), argumentos);
    if (!programa.waitForStarted(-1) || !programa.waitForFinished(-1)) {
      std::cerr << "servidor_prueba: no se pudo ejecutar " << argv[i + 1] << '\n';
      return 2;
    }
    return programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : 3;
  } catch (const std::exception& e) {
    std::cerr << "servidor_prueba: " << e.what() << '\n';
    return 2;
  }
}

int main(int argc, char** argv) {
  const int codigo = Servir(argc, argv);
  // The servers are closed and their threads joined. libcrypto's own exit
  // handler, run after the TLS server's thread has ended, now and then frees
  // that thread's state a second time (AddressSanitizer aborts on it), so the
  // helper leaves without running the exit handlers.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(codigo);
}
