"""Reads numeric tables out of swephlib.c, the file of the Swiss Ephemeris
source package of Debian (package "libswe") where several published series
are tabulated. Only the numbers are taken; none of that code is used.

Getting the file (Debian 12, as root):
    sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
    apt-get update && cd /tmp && apt-get source libswe
    # or, if the Debian diff is unavailable, unpack libswe_*.orig.tar.gz
The generators take the path of swephlib.c as their argument.
"""

import re
import sys

NUMERO = r"[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?"


def leer_fuente(ruta):
    with open(ruta, encoding="latin-1") as f:
        texto = f.read()
    # Comments go first: they hold stale values of corrected coefficients.
    texto = re.sub(r"/\*.*?\*/", " ", texto, flags=re.S)
    texto = re.sub(r"//[^\n]*", " ", texto)
    return texto


def inicializador(texto, declaracion):
    """The numbers of the brace initializer that follows `declaracion`
    (a regular expression matching the array's declaration)."""
    m = re.search(declaracion + r"[^=]*=\s*\{", texto)
    if not m:
        sys.exit("no se encontro la tabla: " + declaracion)
    nivel, i = 1, m.end()
    while nivel:
        if texto[i] == "{":
            nivel += 1
        elif texto[i] == "}":
            nivel -= 1
        i += 1
    return [float(x) for x in re.findall(NUMERO, texto[m.end():i - 1])]


def version_paquete(ruta):
    m = re.search(r"libswe[-_](\d[\w.\-+]*)", ruta)
    return m.group(1).rstrip("/") if m else "desconocida"
