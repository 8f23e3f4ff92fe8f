# Run by CTest: cmake -DCLI=... -DCARPETA=... -DSERVIDOR=... -DESCRITOR=... -P cli_descargas.cmake
# caelumetra-cli efemerides and actualizacion against an HTTPS and an HTTP
# server on 127.0.0.1 (the servidor_prueba wrapper), the HTTPS one with a
# self-signed certificate trusted through --certificado-ca. A good file is
# installed and then serves instants; every refused download leaves jpl/
# as it was and says why.

include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

set(WEB ${CARPETA}_web)
set(JPL ${CARPETA}/jpl)
set(ARCHIVO lnxp1999p2011.431)
file(REMOVE_RECURSE ${WEB})
file(MAKE_DIRECTORY ${WEB}/cortado)

execute_process(COMMAND openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1
                        -addext subjectAltName=IP:127.0.0.1 -keyout ${WEB}/clave.key -out ${WEB}/ca.pem
                RESULT_VARIABLE codigo OUTPUT_QUIET ERROR_QUIET)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "openssl no pudo generar el certificado de prueba")
endif()
# 1999-12-23 .. 2011-06-27 (TT): 131 blocks of 32 days, a little over 1 MB.
execute_process(COMMAND ${ESCRITOR} ${WEB}/${ARCHIVO} 2451536.5 131 RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "no se pudo escribir el archivo JPL de prueba")
endif()
file(COPY ${WEB}/${ARCHIVO} DESTINATION ${WEB}/cortado)
file(COPY ${WEB}/${ARCHIVO} DESTINATION ${WEB}/sin_fin)
# The same file with 3 MB of zeros after it.
file(MAKE_DIRECTORY ${WEB}/relleno)
execute_process(COMMAND ${ESCRITOR} ${WEB}/relleno/${ARCHIVO} 2451536.5 131 3145728 RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "no se pudo escribir el archivo JPL con ceros")
endif()
file(SIZE ${WEB}/${ARCHIVO} BYTES)
file(SHA256 ${WEB}/${ARCHIVO} SUMA)
file(WRITE ${WEB}/pagina.html "<!DOCTYPE html><html><body>Mantenimiento</body></html>")

function(manifiesto archivo nombre url suma)
  file(WRITE ${WEB}/${archivo}
       "{\"files\": [{\"name\": \"${nombre}\", \"url\": \"${url}\", \"bytes\": ${BYTES}, \"sha256\": \"${suma}\"}]}")
endfunction()
manifiesto(bueno.json ${ARCHIVO} ${ARCHIVO} ${SUMA})
manifiesto(cortado.json ${ARCHIVO} cortado/${ARCHIVO} ${SUMA})
manifiesto(suma.json ${ARCHIVO} ${ARCHIVO} 0000000000000000000000000000000000000000000000000000000000000000)
manifiesto(html.json ${ARCHIVO} pagina.html ${SUMA})
manifiesto(ruta.json ../${ARCHIVO} ${ARCHIVO} ${SUMA})
manifiesto(http.json ${ARCHIVO} http://127.0.0.1:@PUERTO_HTTP@/${ARCHIVO} ${SUMA})
manifiesto(ausente.json ${ARCHIVO} no_esta/${ARCHIVO} ${SUMA})
manifiesto(redirige.json ${ARCHIVO} redirige/${ARCHIVO} ${SUMA})
manifiesto(sin_fin.json ${ARCHIVO} sin_fin/${ARCHIVO} ${SUMA})
# Entries with neither size nor digest: the server alone may tell the size.
file(WRITE ${WEB}/sin_tamano.json "{\"files\": [{\"name\": \"${ARCHIVO}\", \"url\": \"sin_fin/${ARCHIVO}\"}]}")
file(WRITE ${WEB}/relleno.json "{\"files\": [{\"name\": \"${ARCHIVO}\", \"url\": \"relleno/${ARCHIVO}\"}]}")
# A name with a zero byte: refused, and the reason is not cut at it.
file(WRITE ${WEB}/nulo.json "{\"files\": [{\"name\": \"lnxp1999\\u0000p2011.431\", \"url\": \"${ARCHIVO}\"}]}")
set(BASE https://127.0.0.1:@PUERTO@)
set(CA --certificado-ca ${WEB}/ca.pem)

# caelumetra-cli under the servers; the exit status, stdout and stderr.
function(servido codigo salida error)
  execute_process(COMMAND ${SERVIDOR} --raiz ${WEB} --certificado ${WEB}/ca.pem --clave ${WEB}/clave.key
                          --cortado /cortado/${ARCHIVO} --sin-fin /sin_fin/${ARCHIVO}
                          --redirige /redirige/${ARCHIVO}=http://127.0.0.1:@PUERTO_HTTP@/${ARCHIVO} -- ${CLI} ${ARGN}
                  OUTPUT_VARIABLE s ERROR_VARIABLE e RESULT_VARIABLE c)
  set(${codigo} ${c} PARENT_SCOPE)
  set(${salida} "${s}" PARENT_SCOPE)
  set(${error} "${e}" PARENT_SCOPE)
endfunction()

# The state of jpl/: its file names and their digests.
function(estado_jpl variable)
  set(texto "")
  if(EXISTS ${JPL})
    set(texto "carpeta")
    file(GLOB archivos LIST_DIRECTORIES true ${JPL}/*)
    foreach(a IN LISTS archivos)
      file(SHA256 ${a} h)
      string(APPEND texto " ${a}=${h}")
    endforeach()
  endif()
  set(${variable} "${texto}" PARENT_SCOPE)
endfunction()

# Refused with status 1, nothing on stdout, the message on stderr, and jpl/
# as it was.
function(rechazada mensaje)
  estado_jpl(antes)
  servido(c s e ${ARGN})
  estado_jpl(despues)
  if(NOT c EQUAL 1 OR NOT s STREQUAL "" OR NOT e MATCHES "${mensaje}")
    message(FATAL_ERROR "caelumetra-cli ${ARGN}: se esperaba el rechazo '${mensaje}': ${c} '${s}' '${e}'")
  endif()
  # The network library's own English never reaches the user.
  if(e MATCHES "Connection|closed|refused|not found|Error transferring|redirect")
    message(FATAL_ERROR "caelumetra-cli ${ARGN}: mensaje en inglés: ${e}")
  endif()
  if(NOT antes STREQUAL despues)
    message(FATAL_ERROR "caelumetra-cli ${ARGN} cambio jpl/:\n${antes}\n${despues}")
  endif()
endfunction()

function(motor esperado)
  cli(r posiciones --jd-tt 2451545)
  string(JSON valor GET "${r}" motor)
  if(NOT valor STREQUAL esperado)
    message(FATAL_ERROR "motor '${valor}' en lugar de '${esperado}'")
  endif()
endfunction()

function(todas_rechazadas)
  set(D efemerides descargar ${CA} --manifiesto)
  set(N --nombre ${ARCHIVO})
  rechazada("La transferencia se interrumpio: el servidor cerro la conexion antes de terminar \\(se recibieron [0-9]+ de ${BYTES} bytes\\)"
            ${D} ${BASE}/cortado.json ${N})
  # No download without a bound: a size known before the body (the
  # catalogue's, else the server's), a longer body cut, and a file whose
  # length is not what its JPL header announces refused.
  rechazada("El servidor no anuncia el tamano del archivo \\(Content-Length\\) y no se conoce de antemano"
            ${D} ${BASE}/sin_tamano.json ${N})
  rechazada("El servidor envio mas de los [0-9]+ bytes que puede tener el archivo; la descarga se corta y se rechaza"
            ${D} ${BASE}/sin_fin.json ${N})
  rechazada("El archivo ${ARCHIVO} no es un archivo de efemerides JPL utilizable" ${D} ${BASE}/relleno.json ${N})
  rechazada("El servidor redirige a una direccion no segura; solo se siguen direcciones seguras \\(https://\\):\n"
            ${D} ${BASE}/redirige.json ${N})
  rechazada("lnxp1999\\\\x00p2011\\.431: nombre no admitido \\(debe ser un archivo JPL" ${D} ${BASE}/nulo.json)
  rechazada("La suma SHA-256 de ${ARCHIVO} no coincide" ${D} ${BASE}/suma.json ${N})
  rechazada("El servidor no devolvio el archivo binario esperado" ${D} ${BASE}/html.json ${N})
  rechazada("\\.\\./${ARCHIVO}: nombre no admitido" ${D} ${BASE}/ruta.json)
  rechazada("\\.\\./${ARCHIVO}: nombre no admitido" ${D} ${BASE}/ruta.json --nombre ../${ARCHIVO})
  rechazada("Solo se admiten direcciones seguras" ${D} ${BASE}/http.json)
  rechazada("Solo se admiten direcciones seguras" ${D} ${BASE}/http.json ${N})
  rechazada("Solo se admiten direcciones seguras" ${D} http://127.0.0.1:@PUERTO_HTTP@/bueno.json)
  rechazada("HTTP 404:\nhttps://127.0.0.1:[0-9]+/no_esta/${ARCHIVO}" ${D} ${BASE}/ausente.json ${N})
  rechazada("HTTP 404" ${D} ${BASE}/no_existe.json)
  rechazada("conexion segura \\(TLS\\)" efemerides descargar --manifiesto ${BASE}/bueno.json ${N})
  rechazada("no esta en el catalogo" ${D} ${BASE}/bueno.json --nombre lnxp2000p2001.431)
endfunction()

motor(VSOP87)
# Before anything is installed: not even jpl/ appears.
todas_rechazadas()
if(EXISTS ${JPL})
  message(FATAL_ERROR "una descarga rechazada dejo la carpeta jpl/")
endif()

servido(c s e efemerides listar ${CA} --manifiesto ${BASE}/bueno.json)
if(NOT c EQUAL 0)
  message(FATAL_ERROR "efemerides listar: ${c} ${e}")
endif()
igual("${s}" ${ARCHIVO} archivos 0 nombre)
igual("${s}" ${BYTES} archivos 0 bytes)
igual("${s}" "1999 d.C. - 2011 d.C." archivos 0 anios)
igual("${s}" 1999 archivos 0 desde)
igual("${s}" 2011 archivos 0 hasta)
igual("${s}" OFF archivos 0 instalado)

servido(c s e efemerides descargar ${CA} --manifiesto ${BASE}/bueno.json --nombre ${ARCHIVO})
if(NOT c EQUAL 0 OR NOT e MATCHES "Archivo: ${ARCHIVO}")
  message(FATAL_ERROR "efemerides descargar: ${c} ${e}")
endif()
igual("${s}" ${ARCHIVO} instalados 0)
string(JSON mensaje GET "${s}" mensaje)
if(NOT mensaje MATCHES "^Descarga completada\\.\n\nCarpeta: .*/jpl\nRango permitido: 1999 d\\.C\\. - 2011 d\\.C\\.$")
  message(FATAL_ERROR "mensaje: ${mensaje}")
endif()
file(SHA256 ${JPL}/${ARCHIVO} instalado)
file(GLOB en_jpl RELATIVE ${JPL} ${JPL}/*)
if(NOT instalado STREQUAL SUMA OR NOT en_jpl STREQUAL ARCHIVO)
  message(FATAL_ERROR "jpl/ tras la descarga: ${en_jpl}")
endif()
motor(JPL)

servido(c s e efemerides listar ${CA} --manifiesto ${BASE}/bueno.json)
igual("${s}" ON archivos 0 instalado)
# Nothing missing: a plain descargar has nothing to do.
rechazada("ya estan instalados" efemerides descargar ${CA} --manifiesto ${BASE}/bueno.json)
# With a file installed, every refusal keeps it as it is.
todas_rechazadas()
motor(JPL)

# The update check: a newer build, the same build, a manifest without url.
file(WRITE ${WEB}/nueva.json [=[{"version": "2.1", "build_date": "01/01/2999 00:00:00", "url": "https://127.0.0.1/CaelumetraSetup.exe", "notes": "Efemerides DE440.", "page": "https://127.0.0.1/version"}]=])
file(WRITE ${WEB}/vieja.json [=[{"version": "1.0", "build_date": "01/01/2000 00:00:00", "url": "https://127.0.0.1/CaelumetraSetup.exe"}]=])
file(WRITE ${WEB}/sin_url.json [=[{"version": "2.1", "build_date": "01/01/2999 00:00:00"}]=])
servido(c s e actualizacion ${CA} --manifiesto ${BASE}/nueva.json)
igual("${s}" nueva estado)
igual("${s}" "Efemerides DE440." notas)
igual("${s}" "https://127.0.0.1/version" pagina)
servido(c s e actualizacion ${CA} --manifiesto ${BASE}/vieja.json)
igual("${s}" al_dia estado)
string(JSON mensaje GET "${s}" mensaje)
if(NOT mensaje MATCHES "^Ya tiene la ultima version instalada \\(build [0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9] ")
  message(FATAL_ERROR "actualizacion: ${mensaje}")
endif()
rechazada("No se pudo comprobar actualizaciones:\nEl manifest de actualizacion no tiene \"build_date\"/\"url\" validos\\."
          actualizacion ${CA} --manifiesto ${BASE}/sin_url.json)
rechazada("Solo se admiten direcciones seguras" actualizacion --manifiesto http://127.0.0.1:@PUERTO_HTTP@/nueva.json)
