#!/usr/bin/python3
"""The Windows caelumetra-cli (cross-built, run under Wine) against the
Linux one on 20 charts: the twelve of the sample data file and eight given
by instant and place (antiquity, the far future, both hemispheres, the
tropics and the polar circle, the date line). Both JSON documents must have
the same fields, the same texts and every number within 1e-9 (degrees,
hours, days). Run by CTest:

  cli_linux_windows.py LINUX_CLI WINDOWS_CLI MUESTRA CARPETA

WINDOWS_CLI may be several words (the emulator, then the program).
"""
import json
import os
import subprocess
import sys

TOLERANCIA = 1e-9

INSTANTES = [
    ["--ut", "-0500-03-21T06:00:00", "--lat", "37.97", "--lon", "-23.72"],
    ["--ut", "2999-12-31T23:59:59", "--lat", "-33.87", "--lon", "-151.21"],
    ["--local", "1911-06-24T04:15:30", "--zona", "-3", "--lat", "-34.1953", "--lon", "60.7349"],
    ["--local", "1969-07-20T22:56:00", "--zona", "-4", "--lat", "28.57", "--lon", "80.65"],
    ["--ut", "2000-01-01T12:00:00", "--lat", "0", "--lon", "0"],
    ["--ut", "1987-06-21T10:00:00", "--lat", "66.5", "--lon", "-25.7"],
    ["--ut", "2024-03-20T03:06:00", "--lat", "-23.44", "--lon", "46.63"],
    ["--ut", "1850-07-04T12:00:00", "--lat", "-17.73", "--lon", "-179.99"],
]


def ejecutar(programa, argumentos, carpeta):
    entorno = dict(os.environ, CAELUMETRA_HOME=carpeta)
    r = subprocess.run(programa + argumentos, capture_output=True, env=entorno, check=False)
    if r.returncode != 0:
        sys.exit(f"{' '.join(programa + argumentos)} -> {r.returncode}: {r.stderr.decode(errors='replace')}")
    return json.loads(r.stdout.decode())


def diferencias(a, b, ruta):
    if isinstance(a, bool) or isinstance(b, bool) or isinstance(a, str) or a is None:
        return [] if a == b else [f"{ruta}: {a!r} / {b!r}"]
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return [] if abs(a - b) <= TOLERANCIA else [f"{ruta}: {a!r} / {b!r} (diferencia {a - b:.3g})"]
    if isinstance(a, dict) and isinstance(b, dict):
        if a.keys() != b.keys():
            return [f"{ruta}: campos {sorted(a.keys() ^ b.keys())}"]
        return [d for k in a for d in diferencias(a[k], b[k], f"{ruta}.{k}")]
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            return [f"{ruta}: {len(a)} / {len(b)} elementos"]
        return [d for i, (x, y) in enumerate(zip(a, b)) for d in diferencias(x, y, f"{ruta}[{i}]")]
    return [f"{ruta}: {a!r} / {b!r}"]


def main():
    linux, windows, muestra, carpeta = sys.argv[1], sys.argv[2].split(";"), sys.argv[3], sys.argv[4]
    os.makedirs(carpeta, exist_ok=True)
    cartas = ejecutar([linux], ["archivo", "cartas", muestra], carpeta)
    casos = [["carta", "--archivo", muestra, "--id", str(c["id"]), "--vectores"] for c in cartas]
    casos += [["carta", *i, "--vectores"] for i in INSTANTES]
    if len(casos) != 20:
        sys.exit(f"{len(casos)} cartas en lugar de 20")
    fallos = []
    for caso in casos:
        a = ejecutar([linux], caso, carpeta)
        b = ejecutar(windows, caso, carpeta)
        fallos += [f"{' '.join(caso[1:])}: {d}" for d in diferencias(a, b, "")]
    if fallos:
        sys.exit("Linux y Windows no coinciden:\n" + "\n".join(fallos[:40]))
    print(f"Linux y Windows coinciden en {len(casos)} cartas (tolerancia {TOLERANCIA})")


main()
