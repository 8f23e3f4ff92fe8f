#!/usr/bin/python3
"""Generates the three Pluto tables of engine/data/ from a JPL-grade ephemeris:

  pluton_chebyshev.inc  1550-1750: 2283 consecutive intervals of 32 days from
                        JD 2287184.5 (TT); per interval 18 values, the
                        Chebyshev coefficients of degrees 0..5 of x, then y,
                        then z: heliocentric rectangular coordinates referred
                        to the J2000 equator and equinox, in kilometres. Each
                        interval is the degree-5 truncation of the Chebyshev
                        series of the ephemeris sampled at 16 nodes.
  pluton_serie.inc      1700-2100 (JD 2341972.5 - 2488092.5): for x, y, z
                        (the same frame, units of 1e-10 AU) a cubic in the
                        normalised time x in [-1, 1], 82 frequencies with
                        cosine and sine amplitudes, 19 more whose amplitudes
                        are multiplied by x and 5 by x^2, the 106 frequencies
                        (rad/day, argument = frequency * days from JD
                        2415032.5) shared by the three coordinates: the form of
                        J. Chapront's 1995 representation (A&AS 109, 181),
                        with frequencies found here by frequency analysis of
                        the ephemeris and every amplitude fitted by least
                        squares.
  pluton_larga.inc      every other instant the ephemeris files cover,
                        5401 BC - 5399 AD: 3852 consecutive intervals of 1024
                        days from JD -251178.5 (TT); per interval 51 integers,
                        the Chebyshev coefficients of degrees 0..16 of x, then
                        y, then z (the same frame, kilometres, rounded). Each
                        interval is the degree-16 truncation of the Chebyshev
                        series of the ephemeris sampled at 40 nodes. Degree and
                        length are set by the Sun's reflex motion about the
                        barycentre, which heliocentric coordinates carry: its
                        yearly term (about 0.03" at Pluto's distance) needs
                        intervals of a few years to be followed.

Source: DE431 through the compressed files of the Swiss Ephemeris (Debian
packages libswe-dev and swe-standard-data, files in /usr/share/libswe/ephe),
geometric heliocentric positions (no light time, aberration or deflection)
referred to the mean equator and equinox J2000. Only this generator uses the
library; the program never links it.

Needs Debian's Python with numpy (as root):
    apt-get install libswe-dev swe-standard-data python3-numpy
Usage:
    /usr/bin/python3 tools/generar_pluton.py [chebyshev] [serie] [larga]
Without arguments all three tables (about a quarter of an hour, nearly all
of it the series; the long table alone takes a few minutes). Writes into
engine/data/ next to this tool's repository and prints each table's largest
error against the ephemeris; the series' over 1700-2100 (one that reaches
0.05" is not written) and the long table's over its whole span, checked
every 2 days, heliocentric and as seen from the Earth (one that reaches
0.01" is not written).
"""

import ctypes
import math
import os
import sys

import numpy as np

CARPETA_EFEMERIDES = b"/usr/share/libswe/ephe"
UA_KM = 149597870.7

# Chebyshev table.
CHEB_INICIO, CHEB_DIAS, CHEB_INTERVALOS, CHEB_GRADO, CHEB_NODOS = 2287184.5, 32.0, 2283, 5, 16

# Frequency series.
SERIE_INICIO, SERIE_FIN = 2341972.5, 2488092.5
SERIE_CENTRO = (SERIE_INICIO + SERIE_FIN) / 2  # 2415032.5
SERIE_SEMI = (SERIE_FIN - SERIE_INICIO) / 2    # 73060 days
GRADOS_POISSON = (82, 19, 5)
PASO_AJUSTE = 2.0      # days between the samples of the fit
PASO_CONTROL = 0.5     # days between the samples of the final check
ERROR_MAXIMO = 0.05    # arc seconds, heliocentric

# Long-range table: whole intervals inside what the files cover
# (JD -251292.5 .. 3693385.3), centred.
LARGA_INICIO, LARGA_DIAS, LARGA_INTERVALOS, LARGA_GRADO, LARGA_NODOS = -251178.5, 1024.0, 3852, 16, 40
LARGA_PASO_CONTROL = 2.0   # days
LARGA_ERROR_MAXIMO = 0.01  # arc seconds, heliocentric and geocentric

SEG_RAD = 180 * 3600 / math.pi

swe = ctypes.CDLL("libswe.so.2")
swe.swe_set_ephe_path(CARPETA_EFEMERIDES)
swe.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int32,
                         ctypes.POINTER(ctypes.c_double), ctypes.c_char_p]
swe.swe_calc.restype = ctypes.c_int32
SE_PLUTO, SE_EARTH = 9, 14
SEFLG_SWIEPH, SEFLG_HELCTR, SEFLG_TRUEPOS, SEFLG_J2000 = 2, 8, 16, 32
SEFLG_NONUT, SEFLG_NOGDEFL, SEFLG_NOABERR, SEFLG_EQUATORIAL, SEFLG_XYZ = 64, 512, 1024, 2048, 4096
BANDERAS = (SEFLG_SWIEPH | SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_J2000 | SEFLG_NONUT |
            SEFLG_NOGDEFL | SEFLG_NOABERR | SEFLG_EQUATORIAL | SEFLG_XYZ)


def heliocentrico_ua(jd, cuerpo=SE_PLUTO):
    """Heliocentric J2000 equatorial position of a body in AU at a JD (TT)."""
    xx = (ctypes.c_double * 6)()
    err = ctypes.create_string_buffer(256)
    r = swe.swe_calc(float(jd), cuerpo, BANDERAS, xx, err)
    if r < 0 or not (r & SEFLG_SWIEPH):
        sys.exit("la efemeride no cubre JD %.1f: %s" % (jd, err.value.decode()))
    return np.array(xx[:3])


def posiciones(jds, cuerpo=SE_PLUTO):
    return np.array([heliocentrico_ua(t, cuerpo) for t in jds])


# ---------------------------------------------------------------- Chebyshev

def tabla_chebyshev():
    k = np.arange(CHEB_NODOS)
    nodos = np.cos(np.pi * (k + 0.5) / CHEB_NODOS)
    base = np.cos(np.outer(np.arange(CHEB_GRADO + 1), np.pi * (k + 0.5) / CHEB_NODOS))
    filas, error = [], 0.0
    prueba = np.linspace(-1, 1, 9)
    for n in range(CHEB_INTERVALOS):
        inicio = CHEB_INICIO + CHEB_DIAS * n
        valores = posiciones(inicio + (nodos + 1) * CHEB_DIAS / 2) * UA_KM  # km
        coef = 2.0 / CHEB_NODOS * base @ valores                          # (6, 3)
        coef[0] /= 2
        fila = np.concatenate([coef[:, 0], coef[:, 1], coef[:, 2]])
        filas.append(fila)
        # Largest heliocentric error of the truncation inside the interval.
        t = np.polynomial.chebyshev.chebvander(prueba, CHEB_GRADO)
        aprox = t @ coef
        exacto = posiciones(inicio + (prueba + 1) * CHEB_DIAS / 2) * UA_KM
        r = np.linalg.norm(exacto, axis=1)
        error = max(error, float(np.max(np.linalg.norm(aprox - exacto, axis=1) / r)) * SEG_RAD)
    return np.array(filas), error


def escribir_chebyshev(ruta, filas, error):
    with open(ruta, "w") as f:
        f.write("// Generated by tools/generar_pluton.py - do not edit.\n")
        f.write("// Source: DE431 (Swiss Ephemeris compressed files, Debian swe-standard-data),\n")
        f.write("// geometric heliocentric Pluto, mean equator and equinox J2000, km.\n")
        f.write("// %d intervals of %g days from JD %.1f (TT); per interval 18 values:\n"
                % (CHEB_INTERVALOS, CHEB_DIAS, CHEB_INICIO))
        f.write("// Chebyshev coefficients of degrees 0..5 of x, then y, then z.\n")
        f.write("// Largest heliocentric error against the ephemeris: %.2g\".\n\n" % error)
        f.write("inline constexpr double kPlutonChebyshev[%d][18] = {\n" % CHEB_INTERVALOS)
        for fila in filas:
            f.write("    {" + ", ".join("%.17g" % v for v in fila) + "},\n")
        f.write("};\n")


# ---------------------------------------------------------------- long range

def tabla_larga():
    """Rounded coefficients (intervals x 51, km) and the largest errors of
    the rounded table, heliocentric and geocentric, in arc seconds."""
    k = np.arange(LARGA_NODOS)
    angulos = np.pi * (k + 0.5) / LARGA_NODOS
    base = np.cos(np.outer(np.arange(LARGA_GRADO + 1), angulos))
    control = np.arange(0.0, LARGA_DIAS, LARGA_PASO_CONTROL)
    filas, error_helio, error_geo = [], 0.0, 0.0
    for n in range(LARGA_INTERVALOS):
        inicio = LARGA_INICIO + LARGA_DIAS * n
        valores = posiciones(inicio + (np.cos(angulos) + 1) * LARGA_DIAS / 2) * UA_KM
        coef = 2.0 / LARGA_NODOS * base @ valores      # (grado + 1, 3)
        coef[0] /= 2
        coef = np.rint(coef)
        filas.append(np.concatenate([coef[:, 0], coef[:, 1], coef[:, 2]]).astype(np.int64))
        # Every LARGA_PASO_CONTROL days of the interval, its end included.
        dias = np.append(control, LARGA_DIAS)
        u = 2 * dias / LARGA_DIAS - 1
        aprox = np.polynomial.chebyshev.chebvander(u, LARGA_GRADO) @ coef / UA_KM
        exacto = posiciones(inicio + dias)
        tierra = posiciones(inicio + dias, SE_EARTH)
        desvio = np.linalg.norm(aprox - exacto, axis=1)
        error_helio = max(error_helio, float(np.max(desvio / np.linalg.norm(exacto, axis=1))) * SEG_RAD)
        error_geo = max(error_geo, float(np.max(desvio / np.linalg.norm(exacto - tierra, axis=1))) * SEG_RAD)
        if n % 500 == 499:
            print("%d intervalos: error maximo %.5f\" heliocentrico, %.5f\" geocentrico"
                  % (n + 1, error_helio, error_geo), flush=True)
    return filas, error_helio, error_geo


def escribir_larga(ruta, filas, error_helio, error_geo):
    valores = 3 * (LARGA_GRADO + 1)
    with open(ruta, "w") as f:
        f.write("// Generated by tools/generar_pluton.py - do not edit.\n")
        f.write("// Source: DE431 (Swiss Ephemeris compressed files, Debian swe-standard-data),\n")
        f.write("// geometric heliocentric Pluto, mean equator and equinox J2000, km (rounded).\n")
        f.write("// %d intervals of %g days from JD %.1f (TT) to JD %.1f; per interval %d\n"
                % (len(filas), LARGA_DIAS, LARGA_INICIO, LARGA_INICIO + LARGA_DIAS * len(filas), valores))
        f.write("// values: Chebyshev coefficients of degrees 0..%d of x, then y, then z.\n" % LARGA_GRADO)
        f.write("// Largest error against the ephemeris (every %g days): %.5f\" heliocentric,\n"
                % (LARGA_PASO_CONTROL, error_helio))
        f.write("// %.5f\" geocentric.\n\n" % error_geo)
        f.write("inline constexpr std::int64_t kPlutonLarga[%d][%d] = {\n" % (len(filas), valores))
        for fila in filas:
            f.write("{" + ",".join("%d" % v for v in fila) + "},\n")
        f.write("};\n")


# ---------------------------------------------------------------- series

class Ajuste:
    """Least squares of the series' form on fixed samples."""

    def __init__(self, jds, xyz):
        self.d = jds - SERIE_CENTRO
        self.x = self.d / SERIE_SEMI
        self.xyz = xyz
        self.pesos = 1 / np.linalg.norm(xyz, axis=1)   # equal weight in angle

    def matriz(self, frecuencias, grados):
        cols = [self.x ** k for k in range(4)]
        for nu, g in zip(frecuencias, grados):
            arg = nu * self.d
            factor = self.x ** g
            cols += [factor * np.cos(arg), factor * np.sin(arg)]
        return np.column_stack(cols)

    def resolver(self, frecuencias, grados):
        a = self.matriz(frecuencias, grados)
        w = self.pesos[:, None]
        coef, *_ = np.linalg.lstsq(a * w, self.xyz * w, rcond=None)
        return coef, self.xyz - a @ coef


def error_angular(residuo, xyz):
    return np.linalg.norm(residuo, axis=1) / np.linalg.norm(xyz, axis=1) * SEG_RAD


def pico(ajuste, residuo, malla):
    """Frequency of the strongest line of the residual (Hann window)."""
    sub = slice(None, None, 4)
    d = ajuste.d[sub]
    ventana = 0.5 * (1 + np.cos(np.pi * ajuste.x[sub]))
    r = residuo[sub] * (ajuste.pesos[sub] * ventana)[:, None]

    def potencia(nu):
        c = np.cos(np.outer(nu, d))
        s = np.sin(np.outer(nu, d))
        return ((c @ r) ** 2 + (s @ r) ** 2).sum(axis=1)

    p = potencia(malla)
    i = int(np.argmax(p))
    a, b = malla[max(i - 1, 0)], malla[min(i + 1, len(malla) - 1)]
    for _ in range(40):                      # golden-section refinement
        m1, m2 = b - (b - a) * 0.618, a + (b - a) * 0.618
        if potencia(np.array([m1]))[0] > potencia(np.array([m2]))[0]:
            b = m2
        else:
            a = m1
    return (a + b) / 2


def serie_frecuencias():
    jds = np.arange(SERIE_INICIO, SERIE_FIN + 1e-9, PASO_AJUSTE)
    ajuste = Ajuste(jds, posiciones(jds))
    resolucion = 2 * np.pi / (SERIE_FIN - SERIE_INICIO)
    malla = np.arange(resolucion / 4, 0.006, resolucion / 4)
    frecuencias, grados = [], []
    coef, residuo = ajuste.resolver(frecuencias, grados)
    objetivo = list(GRADOS_POISSON)
    # Pure lines first, then the Poisson terms on the strongest lines of what
    # is left, each chosen as the one that lowers the residual most.
    while objetivo[0] > 0:
        frecuencias.append(pico(ajuste, residuo, malla))
        grados.append(0)
        objetivo[0] -= 1
        coef, residuo = ajuste.resolver(frecuencias, grados)
        if len(frecuencias) % 10 == 0:
            print("%d frecuencias: error maximo %.4f\"" % (len(frecuencias), float(np.max(error_angular(residuo, ajuste.xyz)))), flush=True)
    for g in (1, 2):
        while objetivo[g] > 0:
            amplitud = np.abs(coef[4::2]) + np.abs(coef[5::2])
            fuertes = np.argsort(-amplitud.sum(axis=1))[:12]
            candidatas = sorted(set([frecuencias[i] for i in fuertes] + [pico(ajuste, residuo, malla)]))
            mejor = None
            for nu in candidatas:
                _, r = ajuste.resolver(frecuencias + [nu], grados + [g])
                e = float(np.max(error_angular(r, ajuste.xyz)))
                if mejor is None or e < mejor[0]:
                    mejor = (e, nu)
            frecuencias.append(mejor[1])
            grados.append(g)
            objetivo[g] -= 1
            coef, residuo = ajuste.resolver(frecuencias, grados)
        print("grado %d: error maximo %.4f\"" % (g, float(np.max(error_angular(residuo, ajuste.xyz)))))
    return ajuste, np.array(frecuencias), np.array(grados), coef


def control_serie(frecuencias, grados, coef):
    jds = np.arange(SERIE_INICIO, SERIE_FIN + 1e-9, PASO_CONTROL)
    control = Ajuste(jds, posiciones(jds))
    r = control.xyz - control.matriz(frecuencias, grados) @ coef
    return float(np.max(error_angular(r, control.xyz)))


def escribir_serie(ruta, frecuencias, grados, coef, error):
    c = coef * 1e10  # AU -> 1e-10 AU
    nombres = ("x", "y", "z")
    with open(ruta, "w") as f:
        f.write("// Generated by tools/generar_pluton.py - do not edit.\n")
        f.write("// Source: DE431 (Swiss Ephemeris compressed files, Debian swe-standard-data),\n")
        f.write("// geometric heliocentric Pluto, mean equator and equinox J2000, fitted by\n")
        f.write("// least squares over JD %.1f-%.1f in the form of J. Chapront (1995).\n"
                % (SERIE_INICIO, SERIE_FIN))
        f.write("// Units 1e-10 AU; frequencies in rad/day. Terms per coordinate: cubic 4,\n")
        f.write("// Poisson degree 0: %d, degree 1: %d, degree 2: %d (106 frequencies).\n" % GRADOS_POISSON)
        f.write("// Largest heliocentric error against the ephemeris (every %g day): %.4f\".\n\n"
                % (PASO_CONTROL, error))
        f.write("inline constexpr double kPlutonFrecuencias[106] = {\n")
        for nu in frecuencias:
            f.write("    %.17g,\n" % nu)
        f.write("};\n\n")
        for k, nombre in enumerate(nombres):
            f.write("// %s: cubic coefficients of x^0..x^3.\n" % nombre)
            f.write("inline constexpr double kPlutonPolinomio%s[4] = {%s};\n"
                    % (nombre.upper(), ", ".join("%.17g" % v for v in c[:4, k])))
            f.write("// %s: {cosine, sine} amplitude per frequency.\n" % nombre)
            f.write("inline constexpr double kPlutonAmplitudes%s[106][2] = {\n" % nombre.upper())
            for i in range(106):
                f.write("    {%.17g, %.17g},\n" % (c[4 + 2 * i, k], c[5 + 2 * i, k]))
            f.write("};\n\n")


def main():
    datos = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "engine", "data")
    tablas = sys.argv[1:] or ["chebyshev", "serie", "larga"]
    desconocidas = set(tablas) - {"chebyshev", "serie", "larga"}
    if desconocidas:
        sys.exit("tablas desconocidas: %s (son chebyshev, serie, larga)" % ", ".join(sorted(desconocidas)))
    if "chebyshev" in tablas:
        filas, error_cheb = tabla_chebyshev()
        escribir_chebyshev(os.path.join(datos, "pluton_chebyshev.inc"), filas, error_cheb)
        print("pluton_chebyshev.inc: %d x 18, error maximo %.2g\"" % (len(filas), error_cheb))
    if "serie" in tablas:
        _, frecuencias, grados, coef = serie_frecuencias()
        error = control_serie(frecuencias, grados, coef)
        print("pluton_serie.inc: error maximo %.4f\"" % error)
        if error >= ERROR_MAXIMO:
            sys.exit("la serie no alcanza %.2f\"" % ERROR_MAXIMO)
        escribir_serie(os.path.join(datos, "pluton_serie.inc"), frecuencias, grados, coef, error)
    if "larga" in tablas:
        filas, error_helio, error_geo = tabla_larga()
        print("pluton_larga.inc: %d x %d, error maximo %.5f\" heliocentrico, %.5f\" geocentrico"
              % (len(filas), 3 * (LARGA_GRADO + 1), error_helio, error_geo))
        if max(error_helio, error_geo) >= LARGA_ERROR_MAXIMO:
            sys.exit("la tabla larga no alcanza %.2f\"" % LARGA_ERROR_MAXIMO)
        escribir_larga(os.path.join(datos, "pluton_larga.inc"), filas, error_helio, error_geo)


if __name__ == "__main__":
    main()
