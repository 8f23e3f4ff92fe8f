/*
 * Runs a small HTTP or HTTPS server on its own Qt thread. The constructor starts a Hilo and blocks
 * until that thread reports the port its Escucha got, or 0 if listening failed. Each accepted
 * socket is wrapped in a Conexion, which waits for the blank line that ends the request head and
 * asks the shared Estado for a response. It then writes the headers, followed by the body in one
 * write, in timed pieces, or with zeros after it. Estado is shared through shared_ptr by the
 * test's thread and the server thread, and its mutex guards what Definir, ServirCarpeta, Sustituir
 * and the counters touch. The destructor stops the event loop and joins the thread.
 */
#include "tests/comun/red/servidor_prueba.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>

namespace caelumetra::pruebas {

// The certificate, key and `https` are set before the thread starts and are only read afterwards;
// the maps and the folder are read and written under `mutex`, which is mutable so the const
// queries can lock it.
struct ServidorPrueba::Estado {
  mutable std::mutex mutex;
  std::map<std::string, RespuestaPrueba> respuestas;
  std::map<std::string, int> peticiones;
  std::map<std::string, std::string> cabeceras;  // of the last request, by path
  std::filesystem::path carpeta;
  std::map<std::string, std::string> sustituciones;  // in the served *.json
  QSslCertificate certificado;
  QSslKey clave;
  bool https = false;

  // The request is counted and its head kept before a response is chosen, so 404s are counted too.
  // A response set with Definir wins over a file. Returns a copy, so the connection keeps it after
  // the lock is released.
  RespuestaPrueba Respuesta(const std::string& ruta, const std::string& cabeza) {
    std::lock_guard bloqueo(mutex);
    ++peticiones[ruta];
    cabeceras[ruta] = cabeza;
    if (auto it = respuestas.find(ruta); it != respuestas.end()) return it->second;
    RespuestaPrueba r;
    // The file is looked up without the leading "/" under the folder, and any path containing ".."
    // is refused.
    if (!carpeta.empty() && ruta.find("..") == std::string::npos) {
      std::ifstream archivo(carpeta / ruta.substr(1), std::ios::binary);
      if (archivo) {
        std::ostringstream bytes;
        bytes << archivo.rdbuf();
        r.cuerpo = bytes.str();
        // Only .json bodies get the replacements and the JSON type; other files keep
        // RespuestaPrueba's default type.
        if (ruta.ends_with(".json")) {
          r.tipo = "application/json";
          for (const auto& [marca, valor] : sustituciones) {
            // The search resumes after the inserted value, so a value is never rescanned: mark
            // "@PUERTO@" and value "8443" turn "a@PUERTO@b@PUERTO@" into "a8443b8443".
            for (auto p = r.cuerpo.find(marca); p != std::string::npos; p = r.cuerpo.find(marca, p + valor.size())) {
              r.cuerpo.replace(p, marca.size(), valor);
            }
          }
        }
        return r;
      }
    }
    // Reached when there is no definition, no folder, a "..", or a file that cannot be opened.
    r.estado = 404;
    r.tipo = "text/html";
    r.cuerpo = "<!DOCTYPE html><html><body>No encontrado</body></html>";
    return r;
  }
};

namespace {

// One connection: reads the request head, answers, closes.
class Conexion : public QObject {
 public:
  Conexion(QTcpSocket* socket, std::shared_ptr<ServidorPrueba::Estado> estado)
      : socket_(socket), estado_(std::move(estado)) {
    // The socket becomes a child of the connection, so both go together when disconnected triggers
    // deleteLater.
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, [this] { Leer(); });
    connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
  }

 private:
  void Leer() {
    pedido_ += socket_->readAll();
    // Bytes accumulate until the head is complete; data arriving after the answer is read and
    // ignored.
    if (respondido_ || !pedido_.contains("\r\n\r\n")) return;
    respondido_ = true;
    const QList<QByteArray> linea = pedido_.left(pedido_.indexOf("\r\n")).split(' ');
    const bool cabeza = !linea.isEmpty() && linea[0] == "HEAD";
    std::string ruta = linea.size() > 1 ? linea[1].toStdString() : "/";
    // The query is stripped, so "/a.json?x=1" is looked up as "/a.json".
    ruta = ruta.substr(0, ruta.find('?'));
    respuesta_ = estado_->Respuesta(ruta, pedido_.left(pedido_.indexOf("\r\n\r\n")).toStdString());
    // With longitudAnunciada 1000 and a 500-byte body, the header says 1000 but only 500 bytes
    // follow before the close.
    const std::int64_t longitud = respuesta_.longitudAnunciada >= 0
                                      ? respuesta_.longitudAnunciada
                                      : static_cast<std::int64_t>(respuesta_.cuerpo.size());
    QByteArray cabeceras = "HTTP/1.1 " + QByteArray::number(respuesta_.estado) + " Prueba\r\n";
    cabeceras += "Content-Type: " + QByteArray::fromStdString(respuesta_.tipo) + "\r\n";
    // sinFin also drops the header, since the zeros have no known end.
    if (!respuesta_.sinLongitud && !respuesta_.sinFin) {
      cabeceras += "Content-Length: " + QByteArray::number(static_cast<qint64>(longitud)) + "\r\n";
    }
    if (!respuesta_.ubicacion.empty()) cabeceras += "Location: " + QByteArray::fromStdString(respuesta_.ubicacion) + "\r\n";
    cabeceras += "Connection: close\r\n\r\n";
    socket_->write(cabeceras);
    if (cabeza) {
      socket_->disconnectFromHost();
    } else if (!respuesta_.callar) {
      Enviar();
    }
  }

  // Without a pause, the piece is the whole body, so one write sends it. With a pause, the piece
  // is at least 1 byte even when `trozo` is 0. For example, a 10-byte body with trozo 4 and
  // pausaMs 100 goes out as 4, 4 and 2 bytes, 100 ms apart. An empty body finishes at once.
  void Enviar() {
    // The client may have hung up while the timer waited.
    if (socket_->state() != QAbstractSocket::ConnectedState) return;
    const std::size_t trozo = respuesta_.pausaMs > 0 ? std::max<std::size_t>(1, respuesta_.trozo)
                                                     : respuesta_.cuerpo.size();
    const std::size_t n = std::min(trozo, respuesta_.cuerpo.size() - enviados_);
    socket_->write(respuesta_.cuerpo.data() + enviados_, static_cast<qint64>(n));
    enviados_ += n;
    if (enviados_ < respuesta_.cuerpo.size()) {
      QTimer::singleShot(respuesta_.pausaMs, this, [this] { Enviar(); });
    } else if (respuesta_.sinFin) {
      EnviarCeros();
    } else {
      socket_->disconnectFromHost();
    }
  }

  // Zeros while the client keeps reading, a little ahead of it.
  void EnviarCeros() {
    // New zeros are written only while fewer than four pieces (256 KiB) are still queued, so a
    // slow reader does not make the buffer grow. The check repeats every millisecond, and the
    // connection is closed after 8192 pieces (512 MiB).
    constexpr qint64 kTrozo = 65536;
    constexpr qint64 kLimite = 512LL * 1024 * 1024;
    if (socket_->state() != QAbstractSocket::ConnectedState) return;
    if (ceros_ >= kLimite) {
      socket_->disconnectFromHost();
      return;
    }
    if (socket_->bytesToWrite() < 4 * kTrozo) {
      socket_->write(QByteArray(kTrozo, '\0'));
      ceros_ += kTrozo;
    }
    QTimer::singleShot(1, this, [this] { EnviarCeros(); });
  }

  QTcpSocket* socket_;
  std::shared_ptr<ServidorPrueba::Estado> estado_;
  QByteArray pedido_;
  bool respondido_ = false;
  RespuestaPrueba respuesta_;
  std::size_t enviados_ = 0;
  qint64 ceros_ = 0;
};

class Escucha : public QTcpServer {
 public:
  explicit Escucha(std::shared_ptr<ServidorPrueba::Estado> estado) : estado_(std::move(estado)) {}

 protected:
  // Builds the socket itself to choose TLS or plain TCP. Each Conexion is a child of the listener,
  // so any still open are destroyed with it.
  void incomingConnection(qintptr descriptor) override {
    if (estado_->https) {
      auto* socket = new QSslSocket;
      socket->setSocketDescriptor(descriptor);
      socket->setLocalCertificate(estado_->certificado);
      socket->setPrivateKey(estado_->clave);
      // No certificate is requested from the client.
      socket->setPeerVerifyMode(QSslSocket::VerifyNone);
      (new Conexion(socket, estado_))->setParent(this);
      socket->startServerEncryption();
    } else {
      auto* socket = new QTcpSocket;
      socket->setSocketDescriptor(descriptor);
      (new Conexion(socket, estado_))->setParent(this);
    }
  }

 private:
  std::shared_ptr<ServidorPrueba::Estado> estado_;
};

}  // namespace

class ServidorPrueba::Hilo : public QThread {
 public:
  Hilo(std::shared_ptr<Estado> estado, std::promise<int> puerto)
      : estado_(std::move(estado)), puerto_(std::move(puerto)) {}

 protected:
  // Escucha is created inside run, so it and its sockets belong to this thread. Port 0 lets the
  // system choose a free port. The promise carries that port, or 0 on failure, back to the
  // constructor, and exec runs until quit.
  void run() override {
    Escucha escucha(estado_);
    if (!escucha.listen(QHostAddress::LocalHost, 0)) {
      puerto_.set_value(0);
      return;
    }
    puerto_.set_value(escucha.serverPort());
    exec();
  }

 private:
  std::shared_ptr<Estado> estado_;
  std::promise<int> puerto_;
};

CertificadoPrueba GenerarCertificadoPrueba(const std::filesystem::path& carpeta) {
  CertificadoPrueba c{carpeta / "servidor_prueba.pem", carpeta / "servidor_prueba.key"};
  QProcess openssl;
  openssl.setStandardOutputFile(QProcess::nullDevice());
  openssl.setStandardErrorFile(QProcess::nullDevice());
  openssl.start(
      "openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                  "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", QString::fromStdString(c.clave.string()),
                  "-out", QString::fromStdString(c.certificado.string())});
  if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) throw std::runtime_error("openssl no pudo generar el certificado de prueba");
  return c;
}

ServidorPrueba::ServidorPrueba(const CertificadoPrueba& certificado) : estado_(std::make_shared<Estado>()) {
  // An empty certificate path means plain HTTP; otherwise both files are read as PEM, with the key
  // as RSA.
  if (!certificado.certificado.empty()) {
    QFile cert(QString::fromStdString(certificado.certificado.string()));
    QFile clave(QString::fromStdString(certificado.clave.string()));
    if (!cert.open(QIODevice::ReadOnly) || !clave.open(QIODevice::ReadOnly)) {
      throw std::runtime_error("no se pudo leer el certificado de prueba");
    }
    estado_->certificado = QSslCertificate(&cert, QSsl::Pem);
    estado_->clave = QSslKey(&clave, QSsl::Rsa, QSsl::Pem);
    estado_->https = true;
  }
  std::promise<int> promesa;
  auto futuro = promesa.get_future();
  hilo_ = std::make_unique<Hilo>(estado_, std::move(promesa));
  hilo_->start();
  // Blocks until run has tried to listen.
  puerto_ = futuro.get();
  if (puerto_ == 0) throw std::runtime_error("el servidor de prueba no pudo escuchar");
  // A later Sustituir with the same mark replaces this value, because the map entry is
  // overwritten.
  Sustituir("@PUERTO@", std::to_string(puerto_));
}

ServidorPrueba::~ServidorPrueba() {
  // quit ends exec; wait joins, so the listener and its connections are destroyed on the server
  // thread before this object goes.
  hilo_->quit();
  hilo_->wait();
}

void ServidorPrueba::Definir(const std::string& ruta, RespuestaPrueba respuesta) {
  std::lock_guard bloqueo(estado_->mutex);
  // The path must match exactly, query excluded, and a second call replaces the first response.
  estado_->respuestas[ruta] = std::move(respuesta);
}

void ServidorPrueba::ServirCarpeta(const std::filesystem::path& carpeta) {
  std::lock_guard bloqueo(estado_->mutex);
  estado_->carpeta = carpeta;
}

void ServidorPrueba::Sustituir(const std::string& marca, const std::string& valor) {
  std::lock_guard bloqueo(estado_->mutex);
  estado_->sustituciones[marca] = valor;
}

std::string ServidorPrueba::Url(std::string_view ruta) const {
  return std::string(estado_->https ? "https" : "http") + "://127.0.0.1:" + std::to_string(puerto_) +
         std::string(ruta);
}

std::string ServidorPrueba::Cabeceras(const std::string& ruta) const {
  std::lock_guard bloqueo(estado_->mutex);
  auto it = estado_->cabeceras.find(ruta);
  // A path never requested gives an empty string.
  return it == estado_->cabeceras.end() ? std::string() : it->second;
}

int ServidorPrueba::Peticiones(const std::string& ruta) const {
  std::lock_guard bloqueo(estado_->mutex);
  auto it = estado_->peticiones.find(ruta);
  // A path never requested gives 0.
  return it == estado_->peticiones.end() ? 0 : it->second;
}

}  // namespace caelumetra::pruebas
