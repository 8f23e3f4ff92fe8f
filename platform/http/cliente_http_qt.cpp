/*
 * Implements the blocking client on Qt's network stack. Obtener, Consultar and Descargar each
 * build a body reader and, for downloads, a head check, then hand them to Transferir. Transferir
 * sends one request and runs a local event loop until the reply finishes. It turns timeouts,
 * cancellation, TLS, redirection, status and length problems into one Spanish message, and an
 * empty message means success. Inside it, timers and signal handlers share the flags agotada,
 * detenida and t.cancelada, and the order of the final checks decides which message wins.
 */
#include "platform/http/cliente_http_qt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QUrl>

#include <optional>
#include <system_error>

#include "platform/http/url_http.h"
#include "platform/rutas.h"

namespace caelumetra::platform::http {
namespace {

// How often a running transfer asks whether the user cancelled it.
constexpr int kIntervaloCancelacionMs = 50;

// The command-line program has no application object; Qt's network code
// needs one (and its event loop) on the calling thread.
void AsegurarAplicacion() {
  // Created once, on the first call that finds no application, and kept until the program ends;
  // argc and argv are static because QCoreApplication keeps references to them.
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char nombre[] = "caelumetra";
  static char* argv[] = {nombre, nullptr};
  static QCoreApplication aplicacion(argc, argv);
}

std::string Texto(const QString& q) { return q.toUtf8().toStdString(); }

enum class Metodo { Get, Head };

// Qt's own reasons are English: the kinds of network failure a transfer
// meets, in Spanish.
std::string MotivoRed(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
      return "el servidor rechazo la conexion";
    case QNetworkReply::RemoteHostClosedError:
      return "el servidor cerro la conexion antes de terminar";
    case QNetworkReply::HostNotFoundError:
      return "no se encontro el servidor (nombre desconocido)";
    case QNetworkReply::TimeoutError:
      return "el servidor no respondio a tiempo";
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
      return "la red no esta disponible";
    case QNetworkReply::SslHandshakeFailedError:
      return "no se pudo negociar la conexion cifrada";
    case QNetworkReply::TooManyRedirectsError:
      return "el servidor redirige demasiadas veces";
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return "el proxy de la red no dejo pasar la conexion";
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
      return "la respuesta del servidor no sigue el protocolo HTTP";
    default:
      // Codes with no case here are shown by their numeric value.
      return "error de red (codigo " + std::to_string(static_cast<int>(error)) + ")";
  }
}

// The certificate problems a user may meet, in Spanish.
std::string MotivoTls(QSslError::SslError error) {
  switch (error) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
      return "el certificado del servidor esta firmado por el mismo y no es de una autoridad de confianza";
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
      return "el certificado del servidor no es de una autoridad de confianza";
    case QSslError::CertificateExpired:
      return "el certificado del servidor ha caducado";
    case QSslError::CertificateNotYetValid:
      return "el certificado del servidor aun no es valido";
    case QSslError::HostNameMismatch:
      return "el certificado no es el de ese servidor";
    case QSslError::CertificateRevoked:
      return "el certificado del servidor fue revocado";
    default:
      return "el certificado del servidor no es valido (codigo " + std::to_string(static_cast<int>(error)) + ")";
  }
}

// What a transfer gives back before it is turned into one of the results.
struct Transferencia {
  // An empty mensaje is the success signal every caller tests. recibidos counts every body byte
  // read, whether or not the reader was given it.
  std::string mensaje;  // empty when it went well
  bool cancelada = false;
  int estado = 0;
  std::int64_t longitudContenido = -1;
  std::string tipoContenido;
  std::int64_t recibidos = 0;
};

// The user's extra authorities added to the system's; a message when a
// file holds none.
std::optional<std::string> ConfigurarTls(QNetworkRequest& peticion, const OpcionesHttp& opciones) {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  // Only TLS 1.2 or later is offered; the CA files are added to the default configuration's
  // authorities, not put in their place.
  tls.setProtocol(QSsl::TlsV1_2OrLater);
  for (const auto& ruta : opciones.certificadosCA) {
    const QString nombre = QString::fromStdString(TextoRuta(ruta));
    const QList<QSslCertificate> certificados = QSslCertificate::fromPath(nombre, QSsl::Pem);
    // A file with no readable PEM certificate stops the request before anything is sent, rather
    // than quietly trusting only the system's authorities.
    if (certificados.isEmpty()) {
      return "No se pudo leer ningun certificado de autoridad (PEM) en:\r\n" + TextoRuta(ruta);
    }
    tls.addCaCertificates(certificados);
  }
  peticion.setSslConfiguration(tls);
  return std::nullopt;
}

using AlLeer = std::function<std::optional<std::string>(const QByteArray&)>;
// The status and Content-Length (-1 when not given) of a 2xx answer.
using AlRecibirCabeceras = std::function<std::optional<std::string>(int estado, std::int64_t longitud)>;

// Sends one request and waits for its end. `alCabeceras` sees a successful
// answer's head before any of its body is taken, `alLeer` the body as it
// arrives; either returns a message to stop the transfer with it.
Transferencia Transferir(const OpcionesHttp& opciones, Metodo metodo, const std::string& url, const AlLeer& alLeer,
                         const AlRecibirCabeceras& alCabeceras, const AvisoProgreso& progreso,
                         const ConsultaCancelacion& cancelar) {
  Transferencia t;
  // The address is checked before any Qt object exists, so a refused address needs no application
  // setup.
  if (auto rechazo = RechazoUrl(url, opciones.soloHttps)) {
    t.mensaje = *rechazo;
    return t;
  }
  AsegurarAplicacion();
  // StrictMode makes Qt reject malformed addresses instead of repairing them; an address without a
  // host is refused as well.
  const QUrl direccion(QString::fromStdString(std::string(url)).trimmed(), QUrl::StrictMode);
  if (!direccion.isValid() || direccion.host().isEmpty()) {
    t.mensaje = "Direccion no valida:\r\n" + url;
    return t;
  }

  QNetworkRequest peticion(direccion);
  peticion.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(opciones.agenteUsuario));
  // The bytes as the server sends them, so that Content-Length counts them.
  peticion.setRawHeader("Accept-Encoding", "identity");
  // Nothing is read from or stored in a cache: every request goes to the network.
  peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  peticion.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // Qt follows at most five redirections and none from https to http; the redirected handler below
  // adds RechazoUrl's rule on each hop.
  peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  peticion.setMaximumRedirectsAllowed(5);
  if (auto error = ConfigurarTls(peticion, opciones)) {
    t.mensaje = *error;
    return t;
  }

  // The manager is local and is the parent of its reply, so both end with this call; every lambda
  // below captures this call's locals by reference.
  QNetworkAccessManager red;
  red.setCache(nullptr);
  QNetworkReply* respuesta = metodo == Metodo::Head ? red.head(peticion) : red.get(peticion);
  QEventLoop bucle;
  QTimer espera;
  espera.setSingleShot(true);
  // The single-shot timer restarts on every head, body chunk and progress report, so it measures
  // silence, not total time. With 30000 ms, a long download that gets data every few seconds never
  // times out, and a zero or negative setting becomes 1 ms.
  espera.setInterval(std::max(1, opciones.esperaMaximaMs));
  QTimer sondeo;
  sondeo.setInterval(kIntervaloCancelacionMs);

  bool agotada = false;
  std::string detenida;  // why we stopped the transfer ourselves
  std::optional<QSslError::SslError> errorTls;
  bool cabecerasVistas = false;
  // The first reason wins; after a timeout or a cancellation a later reason is dropped, so the
  // message names what ended the transfer.
  const auto detener = [&](std::string motivo) {
    if (!detenida.empty() || agotada || t.cancelada) return;
    detenida = std::move(motivo);
    respuesta->abort();
  };

  QObject::connect(&espera, &QTimer::timeout, &bucle, [&] {
    agotada = true;
    respuesta->abort();
  });
  QObject::connect(&sondeo, &QTimer::timeout, &bucle, [&] {
    // Polled every kIntervaloCancelacionMs, because the cancel query is a plain function that
    // cannot wake the loop by itself.
    if (cancelar && !t.cancelada && cancelar()) {
      t.cancelada = true;
      respuesta->abort();
    }
  });
  QObject::connect(respuesta, &QNetworkReply::sslErrors, &bucle, [&](const QList<QSslError>& errores) {
    // Only the first certificate error is kept. The errors are not ignored, so Qt fails the
    // handshake, and the kept one names the reason.
    if (!errores.isEmpty() && !errorTls) errorTls = errores.first().error();
  });
  // Once per answer, on its first head of a 2xx status: redirections and
  // errors are told apart at the end.
  const auto verCabeceras = [&] {
    // Non-2xx heads are skipped: a 3xx is followed by another head, and an error status is judged
    // at the end, not by the callback.
    if (cabecerasVistas || !alCabeceras) return;
    const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!estado.isValid() || estado.toInt() < 200 || estado.toInt() > 299) return;
    cabecerasVistas = true;
    const QVariant longitud = respuesta->header(QNetworkRequest::ContentLengthHeader);
    if (auto error = alCabeceras(estado.toInt(), longitud.isValid() ? longitud.toLongLong() : -1)) detener(*error);
  };
  QObject::connect(respuesta, &QNetworkReply::redirected, &bucle, [&](const QUrl& destino) {
    // Each hop is held to the same rule as the first address, so with soloHttps a redirection to
    // plain http stops the transfer.
    if (auto rechazo = RechazoUrl(Texto(destino.toString()), opciones.soloHttps)) {
      detener("El servidor redirige a una direccion no admitida:\r\n" + *rechazo);
    }
  });
  QObject::connect(respuesta, &QNetworkReply::metaDataChanged, &bucle, [&] {
    espera.start();
    verCabeceras();
  });
  // What has arrived of the body; only a successful answer's body is handed
  // on (an error page is not what was asked for).
  const auto tomarCuerpo = [&](bool terminada) {
    verCabeceras();
    if (!detenida.empty()) return;
    // readAll drains the reply even for an error answer, so recibidos counts every byte; only a
    // 2xx body reaches alLeer.
    const QByteArray trozo = respuesta->readAll();
    t.recibidos += trozo.size();
    const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!alLeer || !estado.isValid() || estado.toInt() < 200 || estado.toInt() > 299) return;
    if (auto error = alLeer(trozo)) {
      // The reply has already ended, so aborting it would serve no purpose; the reason is only
      // recorded.
      if (terminada) {
        detenida = *error;
      } else {
        detener(*error);
      }
    }
  };
  QObject::connect(respuesta, &QNetworkReply::readyRead, &bucle, [&] {
    espera.start();
    tomarCuerpo(false);
  });
  QObject::connect(respuesta, &QNetworkReply::downloadProgress, &bucle, [&](qint64 recibidos, qint64 total) {
    espera.start();
    if (progreso) progreso(recibidos, total > 0 ? total : -1);
  });
  QObject::connect(respuesta, &QNetworkReply::finished, &bucle, &QEventLoop::quit);

  espera.start();
  sondeo.start();
  // The loop runs only while the reply is unfinished, since quit is tied to finished, which an
  // ended reply does not emit again.
  if (!respuesta->isFinished()) bucle.exec(QEventLoop::AllEvents);
  espera.stop();
  sondeo.stop();

  // What is left when the reply ended between two reads.
  if (detenida.empty() && !agotada && !t.cancelada && respuesta->bytesAvailable() > 0) tomarCuerpo(true);

  const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  t.estado = estado.isValid() ? estado.toInt() : 0;
  const QVariant longitud = respuesta->header(QNetworkRequest::ContentLengthHeader);
  if (longitud.isValid()) t.longitudContenido = longitud.toLongLong();
  t.tipoContenido = Texto(respuesta->header(QNetworkRequest::ContentTypeHeader).toString());
  const QNetworkReply::NetworkError error = respuesta->error();

  const std::string direccionTexto = Texto(direccion.toString());
  // Where a redirection not followed pointed to.
  const QVariant redireccion = respuesta->attribute(QNetworkRequest::RedirectionTargetAttribute);
  // A redirection Qt did not follow is found in its attribute or in the raw Location header. It is
  // resolved against the request address, so a relative target becomes a full address in the
  // message.
  const QUrl destino =
      redireccion.isValid() ? redireccion.toUrl() : QUrl(QString::fromUtf8(respuesta->rawHeader("Location")));
  const std::string destinoRedireccion =
      destino.isEmpty() ? std::string() : Texto(direccion.resolved(destino).toString());
  // Checked in priority order: an abort after cancelling or a timeout also leaves a network error,
  // which these first branches keep out of the message.
  if (t.cancelada) {
    t.mensaje = "Descarga cancelada.";
  } else if (agotada) {
    t.mensaje = "Tiempo de espera agotado: el servidor no respondio en " +
                std::to_string(std::max(1, opciones.esperaMaximaMs / 1000)) + " s.\r\n" + direccionTexto;
  } else if (!detenida.empty()) {
    t.mensaje = detenida;
  } else if (errorTls || error == QNetworkReply::SslHandshakeFailedError) {
    t.mensaje = "No se pudo establecer una conexion segura (TLS) con el servidor:\r\n" + direccionTexto + "\r\n" +
                (errorTls ? MotivoTls(*errorTls) : MotivoRed(error));
  } else if (error == QNetworkReply::InsecureRedirectError ||
             (t.estado >= 300 && t.estado <= 399 && EsUrlHttp(destinoRedireccion))) {
    // A 3xx whose target is plain http counts as an insecure redirection too, whichever way Qt
    // reported it.
    t.mensaje = "El servidor redirige a una direccion no segura; solo se siguen direcciones seguras (https://):\r\n" +
                direccionTexto + "\r\n-> " + destinoRedireccion;
  } else if (t.estado == 404) {
    t.mensaje = "HTTP 404:\r\n" + direccionTexto;
  } else if (t.estado != 0 && (t.estado < 200 || t.estado > 299)) {
    t.mensaje = "HTTP " + std::to_string(t.estado) + " al descargar:\r\n" + direccionTexto;
  } else if (error != QNetworkReply::NoError && t.estado == 0) {
    // Status 0 with an error means no HTTP answer came at all; with a status, the next branch
    // reports a connection that broke during the body.
    t.mensaje = "No se pudo conectar con el servidor:\r\n" + direccionTexto + "\r\n" + MotivoRed(error) + ".";
  } else if (error != QNetworkReply::NoError) {
    const std::string recibidos =
        t.longitudContenido >= 0
            ? " (se recibieron " + std::to_string(t.recibidos) + " de " + std::to_string(t.longitudContenido) + " bytes)"
            : " (se recibieron " + std::to_string(t.recibidos) + " bytes)";
    t.mensaje = "La transferencia se interrumpio: " + MotivoRed(error) + recibidos + ".\r\n" + direccionTexto;
  } else if (t.estado == 0) {
    t.mensaje = "El servidor no dio una respuesta HTTP:\r\n" + direccionTexto;
  } else if (metodo == Metodo::Get && t.longitudContenido >= 0 && t.recibidos != t.longitudContenido) {
    // Only GET is held to Content-Length, because a HEAD answer announces the length without a
    // body. For example, 600 of 1000 bytes with no network error still fails here.
    t.mensaje = "Transferencia incompleta: se recibieron " + std::to_string(t.recibidos) + " de " +
                std::to_string(t.longitudContenido) + " bytes.\r\n" + direccionTexto;
  }
  return t;
}

}  // namespace

ClienteHttpQt::ClienteHttpQt(OpcionesHttp opciones) : opciones_(std::move(opciones)) {}

RespuestaHttp ClienteHttpQt::Obtener(const std::string& url) {
  RespuestaHttp r;
  const auto alLeer = [&](const QByteArray& trozo) -> std::optional<std::string> {
    // The size is checked before appending, so the body never passes limiteMemoria. With 8 MiB, a
    // body at 8,388,000 bytes followed by a 1,000-byte chunk stops the transfer.
    if (static_cast<std::int64_t>(r.cuerpo.size()) + trozo.size() > opciones_.limiteMemoria) {
      return "La respuesta del servidor es demasiado grande (mas de " + std::to_string(opciones_.limiteMemoria) +
             " bytes):\r\n" + url;
    }
    r.cuerpo.append(trozo.constData(), static_cast<std::size_t>(trozo.size()));
    return std::nullopt;
  };
  // No head check, progress or cancel query is passed; the memory bound and the timeout are this
  // transfer's limits.
  const Transferencia t = Transferir(opciones_, Metodo::Get, url, alLeer, {}, {}, {});
  r.ok = t.mensaje.empty();
  r.mensaje = t.mensaje;
  r.estado = t.estado;
  r.longitudContenido = t.longitudContenido;
  r.tipoContenido = t.tipoContenido;
  // A failed answer hands back no partial body.
  if (!r.ok) r.cuerpo.clear();
  return r;
}

RespuestaHttp ClienteHttpQt::Consultar(const std::string& url) {
  // HEAD passes no readers; only the status and headers come back.
  const Transferencia t = Transferir(opciones_, Metodo::Head, url, {}, {}, {}, {});
  RespuestaHttp r;
  r.ok = t.mensaje.empty();
  r.mensaje = t.mensaje;
  r.estado = t.estado;
  r.longitudContenido = t.longitudContenido;
  r.tipoContenido = t.tipoContenido;
  return r;
}

ResultadoDescarga ClienteHttpQt::Descargar(const std::string& url, const std::filesystem::path& destino,
                                           std::int64_t maximoBytes, const AvisoProgreso& progreso,
                                           const ConsultaCancelacion& cancelar) {
  ResultadoDescarga r;
  // Checked before the file is opened, so a refused address leaves any existing file at the
  // destination untouched.
  if (auto rechazo = RechazoUrl(url, opciones_.soloHttps)) {
    r.mensaje = *rechazo;
    return r;
  }
  QFile archivo(QString::fromStdString(TextoRuta(destino)));
  // Truncate empties an existing file; from here on, any failure removes it.
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    r.mensaje = "No se pudo crear el archivo:\r\n" + TextoRuta(destino);
    return r;
  }
  // The bound is known before the body is taken: the caller's, else the
  // server's Content-Length.
  std::int64_t limite = maximoBytes;
  const auto alCabeceras = [&](int, std::int64_t longitud) -> std::optional<std::string> {
    // With a caller bound, a missing Content-Length (-1) passes because -1 <= maximoBytes, and
    // limite stays the caller's. For example, maximoBytes 5000 with 6000 announced is refused
    // before the body.
    if (maximoBytes > 0) {
      if (longitud <= maximoBytes) return std::nullopt;
      return "El servidor anuncia " + std::to_string(longitud) + " bytes, mas de los " + std::to_string(maximoBytes) +
             " que puede tener el archivo; no se descarga:\r\n" + url;
    }
    if (longitud < 0) {
      return "El servidor no anuncia el tamano del archivo (Content-Length) y no se conoce de antemano; no se "
             "descarga un archivo de tamano desconocido:\r\n" + url;
    }
    // Without a caller bound, the announced length becomes the bound: with maximoBytes 0 and
    // Content-Length 5000, a chunk that brings the total to 5001 stops the transfer.
    limite = longitud;
    return std::nullopt;
  };
  std::int64_t escritos = 0;
  const auto alLeer = [&](const QByteArray& trozo) -> std::optional<std::string> {
    if (escritos + trozo.size() > limite) {
      return "El servidor envio mas de los " + std::to_string(limite) +
             " bytes que puede tener el archivo; la descarga se corta y se rechaza:\r\n" + url;
    }
    // A short write stops the transfer rather than leave a gap in the file.
    if (archivo.write(trozo) != trozo.size()) return "No se pudo escribir en:\r\n" + TextoRuta(destino);
    escritos += trozo.size();
    return std::nullopt;
  };
  const Transferencia t = Transferir(opciones_, Metodo::Get, url, alLeer, alCabeceras, progreso, cancelar);
  // Flushing before closing lets a write error show here; a transfer that succeeded still fails if
  // the file could not be completed.
  const bool vaciado = archivo.flush();
  archivo.close();
  const bool cerrado = vaciado && archivo.error() == QFileDevice::NoError;
  r.cancelada = t.cancelada;
  r.estado = t.estado;
  // These are the bytes received; on success they are exactly the bytes written.
  r.bytes = t.recibidos;
  r.tipoContenido = t.tipoContenido;
  r.mensaje = t.mensaje;
  if (r.mensaje.empty() && !cerrado) r.mensaje = "No se pudo escribir en:\r\n" + TextoRuta(destino);
  r.ok = r.mensaje.empty();
  if (!r.ok) {
    std::error_code ignorado;
    // This also happens on cancellation; a removal error is ignored.
    std::filesystem::remove(destino, ignorado);
  }
  return r;
}

}  // namespace caelumetra::platform::http
